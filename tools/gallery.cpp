// heirloom-gallery DIR: writes a 1280 x 720 picture of every screen, in each language, through the game's own renderer,
// as <room>[-<state>].<en|pt|es>.png.
#include <SDL.h>
#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "support/driver.h"
#include "support/saves.h"

namespace {

using hfc::Vec2;
using hfc::test::Driver;

struct Screen {
    const char* name;
    std::function<void(Driver&)> reach;                           // from the title, in the chosen language
    std::vector<std::pair<std::string, std::string>> files = {};  // the folder's files before the game starts
};

// The files of a folder whose first slot holds a founded club.
std::vector<std::pair<std::string, std::string>> founded() { return {{"save1.ini", hfc::test::founded_save()}}; }

void open_first_slot(Driver& d) {
    d.click({500, 320});
    d.click({500, 170});
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> list = {
        {"room_inicial", [](Driver&) {}},
        {"room_inicial-muted",
         [](Driver& d) {
             d.click({950, 42});
         }},
        {"room_escolha_save",
         [](Driver& d) {
             d.click({500, 320});
         }},
        {"room_escolha_save-saved",
         [](Driver& d) {
             d.click({500, 320});
         },
         founded()},
        {"room_escolha_save-reset",
         [](Driver& d) {
             d.click({500, 320});
             d.click({760, 170});
         },
         founded()},
        {"room_controle_time", open_first_slot, founded()},
        {"room_controle_time-saved",
         [](Driver& d) {
             open_first_slot(d);
             d.click({130, 42});
         },
         founded()},
        {"room_configuracoes",
         [](Driver& d) {
             open_first_slot(d);
             d.click({50, 42});
         },
         founded()},
    };
    return list;
}

bool save_png(SDL_Surface* surface, const std::string& path) {
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch);
    const bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: heirloom-gallery DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    int width = 1280, height = 720;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "heirloom-gallery: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    static const char* kLanguages[] = {"en", "pt", "es"};
    int written = 0;
    for (int idioma = 0; idioma < 3; ++idioma) {
        for (const Screen& screen : screens()) {
            auto files = screen.files;
            files.emplace_back("save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n");
            Driver d(1, files);
            screen.reach(d);
            d.wait(2);
            hfc::Renderer renderer(sdl);
            renderer.render(d.frame());
            const std::string path = dir + "/" + screen.name + "." + kLanguages[idioma] + ".png";
            if (!save_png(surface, path)) {
                std::fprintf(stderr, "heirloom-gallery: cannot write %s\n", path.c_str());
                return 1;
            }
            written += 1;
        }
    }
    std::printf("%d pictures in %s\n", written, dir.c_str());
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return 0;
}

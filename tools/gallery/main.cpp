// heirloom-gallery DIR [WIDTHxHEIGHT [NAME...]]: writes a picture of every screen, in each language, through the game's
// own renderer, as DIR/<room>[-<state>].<en|pt|es>.png; the size defaults to 1280x720. With names, only the screens
// whose picture name begins with one of them.
// heirloom-gallery --sounds DIR: writes every sound as DIR/sounds/<name>.wav, for listening to and measuring.
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gallery/screens.h"
#include "gallery/wav.h"
#include "platform/renderer.h"

namespace {

// Cairo reads the surface's pixel buffer in place, with the pitch as its stride, so the surface
// has to outlive the image. RGB24 ignores the top byte of each pixel, so whatever alpha the
// drawing left there does not reach the picture.
bool save_png(SDL_Surface* surface, const std::string& path) {
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch);
    // An image cairo could not create is an error surface, and writing it fails too, so creation
    // needs no check of its own.
    const bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}

// "WIDTHxHEIGHT" with each side from 320 to 7680 pixels.
bool parse_size(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char tail = 0;
    // The %c catches anything after the height: 1280x720 fills two fields and passes, 1280x720p
    // fills three and 1280 only one, so both fail. On failure the caller's width and height stay
    // as they were.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2) return false;
    // Width may be 320 to 7680 and height 240 to 4320, ends included.
    if (w < 320 || w > 7680 || h < 240 || h > 4320) return false;
    width = w;
    height = h;
    return true;
}

// Matches at the start of the name only: room_falta also picks room_falta-aim, but aim does not.
bool wanted(const std::string& name, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) return true;
    for (const std::string& prefix : prefixes)
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

int write_pictures(const std::string& dir, int width, int height, const std::vector<std::string>& only) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::fprintf(stderr, "heirloom-gallery: no surface to draw on: %s\n", SDL_GetError());
        return 1;
    }
    // The index is both the idioma value written to the settings file and the picture's suffix, so
    // a changed order would mislabel the pictures.
    static const char* kLanguages[] = {"en", "pt", "es"};
    int written = 0;
    bool failed = false;
    for (int idioma = 0; idioma < 3 && !failed; ++idioma) {
        for (const gallery::Screen& screen : gallery::all_screens()) {
            if (!wanted(screen.name, only)) continue;
            gallery::Files files = screen.files;
            files.emplace_back("save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n");
            // A new Driver with its own copy of the files for each picture keeps one screen's
            // steps out of the next.
            hfc::test::Driver d(1, files);
            screen.reach(d);
            // The name screens count on these two frames: plate_shown stops where the plate stays
            // lit through them.
            d.wait(2);
            hfc::Renderer renderer(surface);
            renderer.render(d.frame());
            const std::string path = dir + "/" + screen.name + "." + kLanguages[idioma] + ".png";
            if (!save_png(surface, path)) {
                std::fprintf(stderr, "heirloom-gallery: cannot write %s\n", path.c_str());
                failed = true;
                break;
            }
            written += 1;
        }
    }
    SDL_FreeSurface(surface);
    if (failed) return 1;
    std::printf("%d pictures of %d x %d in %s\n", written, width, height, dir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 3 && first == "--sounds") return gallery::write_sounds(argv[2]) ? 0 : 1;
    int width = 1280, height = 720;
    if (argc < 2 || first == "--sounds" || (argc >= 3 && !parse_size(argv[2], width, height))) {
        std::fprintf(stderr,
                     "usage: heirloom-gallery DIR [WIDTHxHEIGHT [NAME...]]\n       heirloom-gallery --sounds DIR\n");
        return 2;
    }
    // With DIR alone, min makes both ends argv + 2, and the empty list means every screen to
    // wanted.
    return write_pictures(first, width, height, std::vector<std::string>(argv + std::min(argc, 3), argv + argc));
}

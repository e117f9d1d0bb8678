// The window, its events and the frame clock.
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/front/title_art.h"
#include "art/paint/raster.h"
#include "platform/quiet.h"
#include "platform/window_size.h"

namespace hfc {

namespace {

constexpr int kDisplay = 0;     // the window opens centred on the first display
constexpr int kMaxCatchUp = 4;  // frames run back to back after a short stall; a longer one is skipped

void set_icon(SDL_Window* window) {
    Raster r = paint_picture(pictures::app_icon(), 0, 1);
    unpremultiply(r);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(r.pixels.data(), r.width, r.height, 32, r.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

// Display libraries print their own complaints while SDL probes them; the game says what matters in one line.
bool init_video() {
    return quietly([] { return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; });
}

}  // namespace

std::unique_ptr<Window> Window::open(std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The game draws in software into the window's own surface. Left to itself SDL would show that surface through
    // OpenGL, which without a GPU is a software rasteriser too: it costs a tenth of a second at start, some 90 MB and
    // more time each frame than the drawing. The surface is shown directly instead.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!init_video()) {
        error = std::string("Heirloom FC needs a display to run: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drawing nowhere when it finds no display; a window nobody sees is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        error = "Heirloom FC needs a display to run, and found none.";
        SDL_Quit();
        return nullptr;
    }
    WindowSize size = kBaseWindowSize;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(kDisplay, &usable) == 0) {
        SDL_Rect whole;
        const int display_width = SDL_GetDisplayBounds(kDisplay, &whole) == 0 ? whole.w : usable.w;
        size = opening_window_size(display_width, {usable.w, usable.h});
    }
    SDL_Window* window = SDL_CreateWindow("Heirloom FC", SDL_WINDOWPOS_CENTERED_DISPLAY(kDisplay),
                                          SDL_WINDOWPOS_CENTERED_DISPLAY(kDisplay), size.w, size.h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("Heirloom FC could not open its window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    if (!SDL_GetWindowSurface(window)) {
        error = std::string("Heirloom FC could not draw in its window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    set_icon(window);
    SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(window));
}

Window::Window(SDL_Window* window) : window_(window), renderer_(window) { mixer_.emplace(); }

Window::~Window() {
    mixer_.reset();  // before SDL_Quit, which would close the sound device under it
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Vec2 Window::to_view(double window_x, double window_y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 out = renderer_.output_size();
    const Vec2 px{window_x * out.x / ww, window_y * out.y / wh};
    return renderer_.mapping(view_size_).to_view(px);
}

void Window::handle(const SDL_Event& e) {
    using Kind = PointerEvent::Kind;
    auto finger_slot = [&](SDL_FingerID id, bool claim) -> int {
        for (int i = 0; i < 2; ++i)
            if (fingers_[i] && *fingers_[i] == id) return i;
        if (!claim) return -1;
        for (int i = 0; i < 2; ++i)
            if (!fingers_[i]) {
                fingers_[i] = id;
                return i;
            }
        return -1;
    };
    switch (e.type) {
        case SDL_QUIT:
            queue_.quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                queue_.release_all();
                fingers_[0].reset();  // a finger lifted while away would hold its touch for ever
                fingers_[1].reset();
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                needs_redraw_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 p = to_view(e.motion.x, e.motion.y);
                queue_.push({Kind::move, 0, p});
                queue_.push({Kind::move, 1, p});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int touch = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
            if (touch < 0) break;
            queue_.push(
                {e.type == SDL_MOUSEBUTTONDOWN ? Kind::press : Kind::release, touch, to_view(e.button.x, e.button.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            const Vec2 p = to_view(e.tfinger.x * ww, e.tfinger.y * wh);
            const Kind kind = e.type == SDL_FINGERDOWN ? Kind::press
                              : e.type == SDL_FINGERUP ? Kind::release
                                                       : Kind::move;
            queue_.push({kind, slot, p});
            if (e.type == SDL_FINGERUP) fingers_[slot].reset();
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_SPACE && !e.key.repeat && !text_entry_) {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                queue_.push({e.type == SDL_KEYDOWN ? Kind::press : Kind::release, 1, to_view(mx, my)});
            }
            if (e.type == SDL_KEYDOWN && key == SDLK_BACKSPACE) queue_.backspace();
            break;
        }
        case SDL_TEXTINPUT:
            // Outside text entry the space bar is the second touch, not a character.
            if (text_entry_ || std::string(e.text.text) != " ") queue_.type(e.text.text);
            break;
        default:
            break;
    }
}

int Window::run(const Step& step) {
    const double ticks_per_frame = static_cast<double>(SDL_GetPerformanceFrequency()) / kFrameRate;
    double next = static_cast<double>(SDL_GetPerformanceCounter());
    DrawList last;
    Box last_view{};
    for (;;) {
        // Sleep until the frame is due or an event comes, waking at the millisecond after it rather than spinning
        // before it; frames are counted from `next`, so a late wake-up does not slow the game.
        SDL_Event e;
        const double early = next - static_cast<double>(SDL_GetPerformanceCounter());
        if (early > 0) {
            const int ms = std::max(1, static_cast<int>(std::ceil(early / ticks_per_frame * (1000.0 / kFrameRate))));
            if (SDL_WaitEventTimeout(&e, ms)) handle(e);
        }
        while (SDL_PollEvent(&e)) handle(e);
        if (static_cast<double>(SDL_GetPerformanceCounter()) < next) continue;
        int due = 0;
        bool release = false;
        std::optional<FrameOutput> shown;
        std::vector<DrawCommand> named_ahead;  // by frames caught up and not shown
        while (static_cast<double>(SDL_GetPerformanceCounter()) >= next && due < kMaxCatchUp) {
            FrameOutput frame = step(queue_.next());
            mixer_->apply(frame.sounds, frame.master_gain);
            if (frame.quit) return 0;
            release |= frame.release_textures;
            if (shown)
                for (DrawCommand& c : shown->draw.commands)
                    if (std::holds_alternative<DrawAhead>(c) || std::holds_alternative<DrawTextAhead>(c))
                        named_ahead.push_back(std::move(c));
            view_size_ = frame.view.max - frame.view.min;
            text_entry_ = frame.text_entry;
            shown = std::move(frame);
            next += ticks_per_frame;
            due += 1;
        }
        if (static_cast<double>(SDL_GetPerformanceCounter()) - next > ticks_per_frame * kMaxCatchUp)
            next = static_cast<double>(SDL_GetPerformanceCounter());
        shown->release_textures = release;
        for (DrawCommand& c : named_ahead) shown->draw.commands.push_back(std::move(c));
        const bool moved = !(shown->view.min == last_view.min) || !(shown->view.max == last_view.max);
        if (needs_redraw_ || release || moved || !(shown->draw == last)) {
            if (needs_redraw_) renderer_.show_whole();
            renderer_.render(*shown);
            last = std::move(shown->draw);
            last_view = shown->view;
            needs_redraw_ = false;
        }
    }
}

}  // namespace hfc

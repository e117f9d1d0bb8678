// The game's window: events in, frames out, sixty times a second, without busy-waiting.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>

#include "runtime/world.h"
#include "platform/input_queue.h"
#include "platform/mixer.h"
#include "platform/renderer.h"

namespace hfc {

class Window {
  public:
    using Step = std::function<FrameOutput(const Input&)>;

    // Nothing when there is no display; `error` then says why.
    static std::unique_ptr<Window> open(std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Runs frames until the program ends; returns the exit code.
    int run(const Step& step);

  private:
    explicit Window(SDL_Window* window);
    void handle(const SDL_Event& e);
    [[nodiscard]] Vec2 to_view(double window_x, double window_y) const;

    SDL_Window* window_;
    Renderer renderer_;
    std::optional<Mixer> mixer_;
    InputQueue queue_;
    Vec2 view_size_{1000, 562};
    bool needs_redraw_ = true;
    bool text_entry_ = false;  // the last frame asked for typing
    std::optional<SDL_FingerID> fingers_[2];
};

}  // namespace hfc

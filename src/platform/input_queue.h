// Pointer events gathered between frames and handed out one frame at a time, so that no tap is lost: a press and a
// release that arrive within one frame reach the game on consecutive frames, each at its own position.
#pragma once

#include <deque>
#include <string>

#include "runtime/input.h"

namespace hfc {

struct PointerEvent {
    enum class Kind { press, release, move };
    Kind kind = Kind::move;
    int touch = 0;
    Vec2 pos;  // view units
};

class InputQueue {
  public:
    void push(const PointerEvent& e) { events_.push_back(e); }
    void type(const std::string& text) { typed_ += text; }
    void backspace() { typed_ += '\b'; }
    void quit() { quit_ = true; }
    // Releases whatever is held, where it is: the window lost the focus.
    void release_all();

    // The next frame's input: events in order, until one that follows a press or release of the same touch. So a
    // touch changes at most once a frame, and the frame sees it where it went down or up.
    Input next();
    [[nodiscard]] bool pending() const { return !events_.empty(); }
    [[nodiscard]] bool held(int touch) const { return state_[static_cast<std::size_t>(touch)].down; }

  private:
    std::deque<PointerEvent> events_;
    std::array<Touch, 2> state_{};
    std::string typed_;
    bool quit_ = false;
};

}  // namespace hfc

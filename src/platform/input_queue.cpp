// Handing events out frame by frame.
#include "platform/input_queue.h"

#include <utility>

namespace hfc {

// Works by queueing releases rather than changing state_, so events still waiting are played first
// and the game sees the release through next(). A queued press with no release after it counts as
// held.
void InputQueue::release_all() {
    for (int t = 0; t < 2; ++t) {
        // Judge by what is held once the queue has been played out.
        bool down = state_[static_cast<std::size_t>(t)].down;
        Vec2 pos = state_[static_cast<std::size_t>(t)].pos;
        for (const PointerEvent& e : events_) {
            if (e.touch != t) continue;
            pos = e.pos;
            if (e.kind == PointerEvent::Kind::press) down = true;
            if (e.kind == PointerEvent::Kind::release) down = false;
        }
        if (down) push({PointerEvent::Kind::release, t, pos});
    }
}

Input InputQueue::next() {
    Input in;
    // These two flags last one frame, while down and pos carry over.
    for (Touch& t : state_) t.pressed = t.released = false;
    std::array<bool, 2> changed{false, false};
    while (!events_.empty()) {
        const PointerEvent& e = events_.front();
        // The event stays queued for the next call. Press, move, release of one touch gives the
        // press now, then the move and release together.
        if (changed[static_cast<std::size_t>(e.touch)]) break;
        Touch& t = state_[static_cast<std::size_t>(e.touch)];
        t.pos = e.pos;
        // A press while already down only moves the touch.
        if (e.kind == PointerEvent::Kind::press && !t.down) {
            t.down = t.pressed = true;
            changed[static_cast<std::size_t>(e.touch)] = true;
        } else if (e.kind == PointerEvent::Kind::release && t.down) {
            t.down = false;
            t.released = true;
            changed[static_cast<std::size_t>(e.touch)] = true;
        }
        // Popped last, because e refers to the front element.
        events_.pop_front();
    }
    in.touches = state_;
    in.typed = std::move(typed_);
    typed_.clear();
    in.quit = std::exchange(quit_, false);
    return in;
}

}  // namespace hfc

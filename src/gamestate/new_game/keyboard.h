// The on-screen keyboard: its modes, its size and the place its keys follow. Built for touch, it works the same
// with a mouse; the keys type into the runtime's typed-text buffer, where a hardware keyboard types too.
#pragma once

#include "runtime/instance.h"

namespace hfc {

class Keyboard : public Instance {
  public:
    Keyboard();
    // Takes its size from the view's width and creates its keys.
    void on_create(World& world) override;
    // Before any other update: moves its bottom edge onto the view's and counts the frames a button is held.
    void on_begin_frame(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    // A length of the 830 x 600 design space, scaled to the keyboard and rounded (halves away from zero).
    [[nodiscard]] int sx(double v) const;
    [[nodiscard]] int sy(double v) const;

    int capsLock = 0;        // 1 while capitals are armed for the next letter
    int altLock = 0;         // 0 letters, 1 digits
    int keyboardWidth = 0;   // W: the view's port width, in view units
    int keyboardHeight = 0;  // H: W x 281 / 500
    int holdTimer = 0;       // consecutive frames in which any pointer button is held, anywhere

    static constexpr double kDesignWidth = 830;
    static constexpr double kDesignHeight = 600;

  private:
    void anchor(const World& world);
};

// True while any pointer button is held, and in the frame any is let go.
[[nodiscard]] bool any_held(const World& world);
[[nodiscard]] bool any_released(const World& world);

}  // namespace hfc

// Pictures of the club's money and match-day screens: the events screen and its three icon buttons, the bank
// counter with its displays and banknotes, and the prize wheel with its pointer, SPIN button and countdown.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// Backdrops, 1000 x 562, origin at the top-left.
const Picture& events_backdrop();
const Picture& bank_backdrop();
const Picture& wheel_backdrop();

// The events screen's icon buttons, 150 x 150, origin at the centre. The bank has one frame; the wheel shows
// frame 1 while a spin is available; the letters show frame 1 while a new letter waits.
const Picture& bank_icon_button();
const Picture& wheel_icon_button();

// A banknote of the bank counter, 200 x 84, origin at the centre. Frame 0 up, 1 pressed.
const Picture& banknote();
// A brass-framed readout of the counter, 360 x 72, origin at the centre.
const Picture& bank_display();

// The prize wheel, 380 x 380, origin at its hub, with eight 45-degree sectors.
const Picture& prize_wheel();
// The prize printed on the wheel at `direction` degrees from its hub, in the wheel's own frame (counter-clockwise
// from its right-hand side). A wheel turned by a puts the direction 90 - a under a pointer above the hub.
[[nodiscard]] int wheel_prize_at(double direction);
// The pointer, 74 x 46, pointing to the right, with its origin at the tip; the screen turns it by 270 degrees.
const Picture& wheel_pointer();
// The SPIN button, 250 x 110, origin at the centre; drawn at 0.7. Frame 0 up, 1 pressed.
const Picture& spin_button();
// The countdown plate, 300 x 110, origin at the centre; drawn at 0.35 of its width and 0.7 of its height.
const Picture& spin_countdown();

}  // namespace hfc::pictures

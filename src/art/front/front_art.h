// Pictures of the save-slot screen, the club hub and the settings screen.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// A save slot, 460 x 90, origin at the centre; drawn at 70% x 80%. Frame 0 up, 1 pressed.
const Picture& slot_button();
// The round reset button beside a slot, 64 x 64. Frame 0 up, 1 pressed.
const Picture& reset_button();
// Backdrops, 1000 x 562 at the top-left.
const Picture& slots_backdrop();
const Picture& hub_backdrop();
const Picture& settings_backdrop();
// The hub's title plate behind the club's name, 420 x 84, origin at the centre.
const Picture& hub_title_plate();
// The two side panels that hold the hub's buttons, 226 x 376, origin at the top-left.
const Picture& hub_side_panel();

}  // namespace hfc::pictures

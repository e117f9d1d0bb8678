// The club hub: the shops, the squad, the stadium, the uniform, the calendar, the trophies, PLAY, the division and cup
// badges, the settings, the manual save and the way back to the title.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_hub_screen(World& world);

}  // namespace hfc

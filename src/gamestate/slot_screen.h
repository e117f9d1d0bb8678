// The save-slot screen: three slots with the club name stored in each, and a reset button beside each saved one.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_slot_screen(World& world);

}  // namespace hfc

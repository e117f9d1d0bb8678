// The tutorial menu: five topic buttons on the chalkboard, and the way back to the title.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_tutorial_menu(World& world);

}  // namespace hfc

// The table from a room's name to the function that builds it.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_room(World& world, int room);

}  // namespace hfc

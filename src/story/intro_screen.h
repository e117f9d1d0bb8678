// The intro story screen, between the club-name screen and the club hub.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_historia(World& world);

}  // namespace hfc

// The letters screen, reached from the events screen: the rack of eight letters and the open letter.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_carta(World& world);

}  // namespace hfc

// The events screen, between the club hub and the match day: NEXT MATCH, the bank, the prize wheel, the letters
// and the tips of the first weeks.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_eventos(World& world);

}  // namespace hfc

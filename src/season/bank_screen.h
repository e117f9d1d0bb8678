// The bank counter: two displays, the loan and repay buttons of its two modes, and the way back to the events.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_banco(World& world);

}  // namespace hfc

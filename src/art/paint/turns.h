// A whole turn in radians, beside the half turn the lower layers already use.
#pragma once

#include "runtime/vec2.h"

namespace hfc {

inline constexpr double kTau = 2 * kPi;

}  // namespace hfc

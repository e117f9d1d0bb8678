// The trophy cabinet: ten trophies, four league titles and six cups, bright once won and faint until then.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_trofeus(World& world);

}  // namespace hfc

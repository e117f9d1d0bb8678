// The title screen: START, TUTORIAL, sound and the three languages.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_title_screen(World& world);

}  // namespace hfc

// The settings screen: sound, language and the match clock's speed. Leaving it requests a save.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_settings_screen(World& world);

}  // namespace hfc

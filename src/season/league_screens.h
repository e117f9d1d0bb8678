// The two league screens: the pre-match screen with the coming round and PLAY, and the league table screen.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_times(World& world);
void build_classificacao(World& world);

}  // namespace hfc

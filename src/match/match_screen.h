// The league and cup match screens: the scoreboard, the clock, the commentary panel and the stance buttons. A
// screen entered again after a scene keeps the clock that left it.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_jogo(World& world);
void build_jogoCOPA(World& world);

}  // namespace hfc

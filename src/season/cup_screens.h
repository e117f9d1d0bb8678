// The cup screens of the six levels: the pre-match screen with PLAY, and the bracket screen. Both show the cup's
// title, the match-up, the bracket and the club's tie.
#pragma once

#include "gamestate/rooms.h"
#include "runtime/world.h"

namespace hfc {

void build_cup_screen(World& world, int nivel, bool chave);

template <int Nivel>
void build_copa(World& world) {
    build_cup_screen(world, Nivel, false);
}

template <int Nivel>
void build_copa_class(World& world) {
    build_cup_screen(world, Nivel, true);
}

}  // namespace hfc

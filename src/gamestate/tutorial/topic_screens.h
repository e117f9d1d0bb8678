// The five topic screens of the tutorial: the topic's board, its drawer and the button back to the menu.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_tutorial_jogadores(World& world);
void build_tutorial_estadios(World& world);
void build_tutorial_treinadores(World& world);
void build_tutorial_geral(World& world);
void build_tutorial_jogo(World& world);

}  // namespace hfc

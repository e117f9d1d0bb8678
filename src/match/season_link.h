// What the match takes from the season and hands back to it: the next opponent's name and the post-match panel.
#pragma once

#include <string>

#include "runtime/world.h"

namespace hfc {

class Cronometro;

// The name of the club that the game value time names, as its club record holds it.
[[nodiscard]] std::string nome_adversario(const World& world);

// Shows the post-match panel of the match the clock has just ended.
void criar_painel_final(World& world, const Cronometro& relogio);

}  // namespace hfc

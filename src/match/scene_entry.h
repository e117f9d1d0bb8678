// Where a chance of the match goes: the room of each action scene, and the one call by which the clock opens one.
#pragma once

#include "match/clock.h"
#include "gamestate/rooms.h"

namespace hfc {

// The room that plays a scene.
[[nodiscard]] Room sala_da_cena(Cena cena);

// Opens the scene that a chance calls for. The clock has already written the chance's row and set the scene's mode
// (the free-kick room's mode, the shot scene's first ball carrier).
void abrir_cena(World& world, Cronometro& relogio, Cena cena);

}  // namespace hfc

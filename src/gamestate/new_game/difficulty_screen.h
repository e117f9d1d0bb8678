// The first screen of a new game: EASY or MEDIUM.
#pragma once

#include "runtime/world.h"

namespace hfc {

// Builds the difficulty screen; each card's release sets `dificuldade` and opens the country screen.
void build_difficulty_screen(World& world);

}  // namespace hfc

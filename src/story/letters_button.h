// The events screen's letters button: it lights up while a new letter waits and opens the letters screen.
#pragma once

#include "runtime/world.h"

namespace hfc {

inline constexpr Vec2 kPosicaoBotaoCartas{750, 200};

// Creates the button at its fixed place on the events screen.
void create_letters_button(World& world);

}  // namespace hfc

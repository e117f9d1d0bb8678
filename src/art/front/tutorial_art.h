// Pictures of the tutorial and the tips: the chalkboard with each topic's own chalk drawings, the sample player and
// coach cards, the framed stadium, and the dark plate of the tips box.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// The chalkboard that fills the tutorial's screens, 1000 x 562 at the top-left, one frame per screen.
enum class Quadro : int { menu, jogadores, estadios, treinadores, geral, jogo };
inline constexpr int kQuadros = 6;
const Picture& chalkboard();

// A player's card as the shops show it, with every value a card has, 184 x 212, origin at the centre.
const Picture& tutorial_player_card();
// A coach's card, the same size; its style and temper are words, so frame 0, 1, 2 is English, Portuguese, Spanish.
const Picture& tutorial_coach_card();
// Stadium 9 as a photograph pinned to the board, 350 x 196, origin at the centre.
const Picture& tutorial_stadium();

// The tips box's plate: a black rounded rectangle, 367 x 90 at the top-left, drawn part clear.
const Picture& tips_plate();

}  // namespace hfc::pictures

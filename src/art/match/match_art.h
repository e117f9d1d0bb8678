// Pictures of the match screen: the floodlit backdrop with the scoreboard and commentary panel, the commentary row
// plates, the goal icon and the stance buttons.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// 1000 x 562 at the top-left: the stadium, the scoreboard bar with its name and score plates and the clock's
// readout, and the commentary panel.
const Picture& match_backdrop();
// The scoreboard's two name plates; each name starts kRecuoNome inside its plate's left end.
inline constexpr Box kPlacaNomeTime{{36, 10}, {290, 52}};
inline constexpr Box kPlacaNomeAdversario{{725, 10}, {975, 52}};
inline constexpr double kRecuoNome = 15;
// The plate of one commentary row, 840 x 56, origin at the row's minute stamp (its left end, middle height): the
// plate runs from 62 to 826 to the right of it. Frame 0 dark, under white text; frame 1 light, under dark text.
const Picture& commentary_row();
// The ball that marks a goal on a row, 32 x 32, origin at the centre.
const Picture& goal_icon();
// A stance button, 190 x 56, origin at the centre. Frame 0 off, 1 the stance in force.
const Picture& stance_button();

}  // namespace hfc::pictures

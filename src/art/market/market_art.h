// The transfer market's pictures: catalogue and place cards, faces, stadium cards, the message box and its
// buttons, page buttons, position tabs, the shop and squad backdrops and the status bar.
#pragma once

#include "runtime/draw_list.h"
#include "runtime/picture.h"

namespace hfc::pictures {

// The gold of headings on the market's dark panels.
inline constexpr Colour kOuro = 0xe2a81b;

// A catalogue card, 168 x 204 units, origin at its centre; the marks of its values are part of the picture and
// the values are printed over them. Frames 0 to 3: the cards of goalkeepers, defenders, midfielders and
// forwards; frame 4: the goalkeeper's place, which shows neither attack nor kick.
const Picture& player_card();
inline constexpr int kCartaLugarGoleiro = 4;
// The coach card: attack and defence, then style and temper.
const Picture& coach_card();
// A face, 84 x 84, origin at its centre: frame n is face picture number n (112 to 229).
const Picture& face();
inline constexpr int kRostos = 230;
// Stadium cards, 330 x 196, origin 165 units from the left and 88 from the top: frame k is stadium k (1 to 10),
// frame 0 the empty stadium place.
const Picture& stadium_card();
// The recess a place card stands in, and the empty place drawn over it: 168 x 204, origin at the centre.
const Picture& place_slot();
const Picture& empty_place();

// The message box, 460 x 260, origin at its centre. Frame 0 a question, 1 a notice, 2 a prize.
const Picture& message_box();
inline constexpr int kCaixaPergunta = 0;
inline constexpr int kCaixaAviso = 1;
inline constexpr int kCaixaPremio = 2;
// YES and NO of a question, 180 x 70 (shown at 0.65), origin at the centre; frame 0 up, 1 pressed.
const Picture& dialog_button(bool yes);

// A page button, 76 x 56, origin at the centre, its arrow pointing right; the previous-page button mirrors it.
const Picture& page_button();
// A position tab of the squad screen, 100 x 56, origin at the centre: frame 0 at rest, 1 pressed, 2 shown.
const Picture& position_tab();

// Backdrops, 1000 x 562, origin at the top-left: the shops (with the squad panel at the right) and the squad
// screen (a tactics board at the left, the tabbed place panel at the right).
const Picture& shop_backdrop();
const Picture& squad_backdrop();
// Where the squad screen's tactics board stands, in the view, and its ten places on it.
inline constexpr double kQuadroEsquerda = 36;
inline constexpr double kQuadroTopo = 92;
inline constexpr double kQuadroLargura = 490;
inline constexpr double kQuadroAltura = 400;

// The status bar, 1000 x 66, origin at the top-left, to stand at y 496: paper pills whose caps mark the values.
// Frame 0 cash, attack and defence (pills centred on x 88, 272, 452 at y 536); frame 1 cash, fans and
// capacity (x 280, 514, 798 at y 532), for the stadium shop.
const Picture& status_bar();
inline constexpr double kBarraTopo = 496;

// A marker of one squad place on the tactics board, 44 x 44, origin at the centre: frame 0 an empty place,
// 1 a filled one, 2 a filled one of the position shown, 3 an empty one of the position shown.
const Picture& place_marker();

}  // namespace hfc::pictures

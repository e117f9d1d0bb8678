// Pictures of the league and the cups: the league screens' chalkboard and pre-match sheet, the season-end and
// post-match panels, the calendar, the cup brackets with their trophies, the trophy cabinet, and the division and
// cup badges. Layout constants that a picture and the objects standing on it share live here too.
#pragma once

#include <array>

#include "runtime/draw_list.h"
#include "runtime/picture.h"

namespace hfc::pictures {

// Division badges, 84 x 100, origin at the centre; frame = division - 1 (0 the top division).
const Picture& division_badge();
// Cup badges, 88 x 88, origin at the centre; frame = cup level - 1.
const Picture& cup_badge();

// The league screens, 1000 x 562 at the top-left: frame 0 the pre-match screen (sheet and chalkboard), frame 1 the
// table screen (chalkboard and the division's heading).
const Picture& league_backdrop();
// The pre-match sheet's plates, in view units: the next match's club and opponent, and the two sides of the other
// fixtures' first row, a ball between them; row i stands kEntreJogos * i lower. Each name is centred on its plate.
inline constexpr Box kPlacaClube{{91, 267}, {229, 297}};
inline constexpr Box kPlacaAdversario{{256, 267}, {394, 297}};
inline constexpr Box kJogoCasa{{88, 126}, {232, 154}};
inline constexpr Box kJogoFora{{252, 126}, {398, 154}};
inline constexpr double kEntreJogos = 35;
inline constexpr double kMargemPlaca = 6;  // a name stays this far inside its plate's ends
// The light strip under the club's own name in the table, 166 x 31 from kFaixaTabela left of and above the name;
// the name stays within kLarguraNomeTabela of its start.
const Picture& table_row_plate();
// It starts close to the name, so that it stays clear of the row number "10" before it.
inline constexpr Vec2 kFaixaTabela{4, 3};
inline constexpr double kLarguraNomeTabela = 166 - 4 - 4;
// The season-end panel, 380 x 470, origin at its centre.
const Picture& season_end_panel();

// Trophies, 130 x 160, origin at the middle of the base. League: frame = division - 1. Cups: frame = level - 1.
const Picture& league_trophy();
const Picture& cup_trophy();
// The wooden cabinet, 1000 x 562 at the top-left, with a brass plate under every trophy.
const Picture& cabinet_backdrop();
[[nodiscard]] Vec2 posicao_trofeu_liga(int divisao);
[[nodiscard]] Vec2 posicao_trofeu_copa(int nivel);
inline constexpr Vec2 kPlacaTrofeu{0, 18};  // the plate's middle, from the trophy's position
inline constexpr double kLarguraPlaca = 124;
inline constexpr Colour kTintaPlaca = 0x2b1a09;  // letters engraved on the brass

// The calendar: the wall and its paper, a date mark (frame 2 to come, 1 today, 0 played) and the two date labels
// (frame 0 English, 1 Portuguese and Spanish).
const Picture& calendar_backdrop();
const Picture& calendar_mark();
const Picture& league_label();
const Picture& cup_label();
[[nodiscard]] Vec2 posicao_marca(int data);
inline constexpr Vec2 kNumeroMarca{-30, -22};  // the date's number, from the mark's position

// The cup screens of level 1 .. 6 (frame = level - 1): the bracket's lines and empty places, the match-up sheet.
const Picture& cup_backdrop();
// A tie box, 118 x 72, origin 22 below its top; frame 0 another tie (white names on dark), frame 1 one of the club's
// own (on paper), with a strip of colour kFaixaCaixa wide at its left end.
const Picture& tie_box();
inline constexpr double kFaixaCaixa = 6;
// The cup's match-up sheet: the club's and the opponent's plates, each name centred on its own.
inline constexpr Box kPlacaClubeCopa{{346, 346}, {486, 378}};
inline constexpr Box kPlacaAdversarioCopa{{504, 346}, {642, 378}};
// The fifteen boxes' positions; each box's top name stands 13 units above, its bottom name 22 below.
inline constexpr std::array<Vec2, 15> kCaixasChave = {{
    {70, 110},   // the club's round of 16
    {70, 200},   // a fixed club v the quarter-final opponent
    {70, 290},   // a fixed club v the semi-final opponent
    {70, 380},   // fixed pair 1
    {210, 155},  // the club's quarter-final
    {210, 335},  // the semi-final opponent's quarter-final
    {346, 190},  // the club's semi-final
    {500, 96},   // the final
    {654, 190},  // the other semi-final
    {790, 155},  // the winners of pairs 2 and 3
    {790, 335},  // pair 4's winner v the final opponent
    {930, 110},  // fixed pair 2
    {930, 200},  // fixed pair 3
    {930, 290},  // fixed pair 4
    {930, 380},  // a fixed club v the final opponent
}};
// Where the cup's trophy stands between the final and the match-up, and its scale there.
inline constexpr Vec2 kTrofeuChave{500, 250};
inline constexpr double kEscalaTrofeuChave = 0.64;

// The post-match panel, 460 x 456; its origin is the panel's position, 200 below its top.
const Picture& post_match_panel();
// Its ticket, fans and money rows carry an icon at the left; a line centred on the panel stays clear of the icons
// within kLarguraLinhaFinal.
inline constexpr double kIconeFinalX = -178;   // the icons' centre, from the panel's position
inline constexpr double kIconeFinalMeio = 17;  // half the widest icon
inline constexpr double kLarguraLinhaFinal = 2 * (-kIconeFinalX - kIconeFinalMeio - 8);
// The cup-won panel, 520 x 440, origin at the centre; frame = level - 1, with that cup's trophy.
const Picture& cup_won_panel();

}  // namespace hfc::pictures

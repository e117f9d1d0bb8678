// The pitches of the action scenes, painted where their zones lie: the open-play pitch with both goals, the corner's
// end of the pitch, and the goal seen from the front (header and keeper save) with its rippling net. The geometry
// below is what the scenes' zones are built from, so the lines and goals on the grass are the ones the ball meets.
#pragma once

#include "runtime/picture.h"

namespace hfc {

// A goal seen from the side at a slant. Its goal line is x = x0 + inclinacao (y - y0); the posts stand on it at
// y_cima and y_baixo; the net reaches `fundo` units beyond the line on the goal's side (lado +1: the goal lies to
// the right of its line, -1 to the left); the bar stands `altura` units above the ground.
struct LinhaDeGol {
    double x0;
    double y0;
    double inclinacao;
    double y_cima;
    double y_baixo;
    int lado;
    double fundo = 42;
    double altura = 67;

    [[nodiscard]] constexpr double x_em(double y) const { return x0 + inclinacao * (y - y0); }
};

namespace campo {

// The open-play scene: a pitch 1840 x 764 seen at a slant, the opponent's goal on the right, the club's on the
// left (the mirror about x 919), touchlines at y 125 and 645.
inline constexpr Vec2 kPartida{1840, 764};
inline constexpr double kPartidaEspelho = 919;
inline constexpr double kPartidaTopo = 125;
inline constexpr double kPartidaBase = 645;
inline constexpr LinhaDeGol kGolAdversario{1570, 300, 0.54, 285, 380, 1};
inline constexpr LinhaDeGol kGolTime{2 * kPartidaEspelho - 1570, 300, -0.54, 285, 380, -1};

// The corner scene: 1200 x 676, the goal on the right, touchline at y 55, the far one at 660.
inline constexpr Vec2 kEscanteio{1200, 676};
inline constexpr double kEscanteioTopo = 55;
inline constexpr double kEscanteioBase = 660;
inline constexpr LinhaDeGol kGolEscanteio{860, 75, 0.47, 245, 365, 1};
inline constexpr Vec2 kMarcaEscanteio{850, 80};
// The heading area: the box in front of the goal where a low cross met by an own player is a header chance.
inline constexpr double kCabeceioEsquerda = 600, kCabeceioDireita = 900, kCabeceioTopo = 170, kCabeceioBase = 430;

// The front view of the header and the keeper save: 1000 x 562, the mouth from x 160 to 845 and y 75 to 370.
inline constexpr double kRedeEsquerda = 160, kRedeDireita = 845, kRedeTopo = 75, kRedeBase = 370;
inline constexpr double kLarguraPoste = 15;
inline constexpr double kChao = 380;  // the goal's floor starts here

}  // namespace campo

namespace pictures {

// The open-play pitch, 1840 x 764, origin at the top-left, and its stands, each standing at (0, 0) over it and over
// what lies on the grass (the range circles): the far stand with its boards, and the near boards and stand.
[[nodiscard]] const Picture& campo_partida();
[[nodiscard]] const Picture& arquibancada_partida();
[[nodiscard]] const Picture& arquibancada_partida_perto();
// The opponent's goal frame and net; origin at the foot of its upper post. The club's goal is the same picture
// mirrored (horizontal scale -1) at the foot of its own upper post.
[[nodiscard]] const Picture& gol_partida();
inline constexpr int kQuadrosRedeLateral = 6;  // frame 0 at rest, then the back of the net swells and settles
// The corner's end of the pitch, 1200 x 676, origin at the top-left; its stands, standing at (0, 0) as the open-play
// ones do: along the far touchline (with the corner flag) and behind the goal line; its goal, origin at its upper
// post's foot.
[[nodiscard]] const Picture& campo_escanteio();
[[nodiscard]] const Picture& arquibancada_escanteio();
[[nodiscard]] const Picture& arquibancada_escanteio_fundo();
[[nodiscard]] const Picture& gol_escanteio();
// The front view: stands, pitch and goal frame, 1000 x 562; the net (origin at the top-left, 8 frames of ripple,
// frame 0 at rest) drawn over the back of the goal and under the ball.
[[nodiscard]] const Picture& campo_frontal();
[[nodiscard]] const Picture& rede_frontal();
inline constexpr int kQuadrosRede = 8;

}  // namespace pictures

}  // namespace hfc

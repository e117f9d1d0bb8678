// The goal seen from the pitch, the one goal mouth of the free-kick room, the shoot-out, the defending run and the
// attacking run: the pitch behind the kicker with its stands and boards, the goal frame with its net, the roof of the
// net, the landing marker; the keepers' dive shadows; the shoot-out's score boxes, marks, dive area and dive mark.
// The zones the ball meets are built from the geometry below, so the posts on the grass are the posts it hits.
#pragma once

#include "art/footballer/figure.h"
#include "runtime/picture.h"
#include "runtime/shape.h"

namespace hfc {

namespace boca {

// Room units of the 1000 x 562 rooms (the attacking run's 1000 x 700 room keeps the same goal).
inline constexpr Box kPosteEsquerdo{{382, 70}, {390, 124}};
inline constexpr Box kPosteDireito{{598, 70}, {606, 124}};
inline constexpr Box kLinhaGol{{390, 105}, {598, 120}};
inline constexpr Box kRede{{390, 65}, {598, 100}};
inline constexpr Box kLinhaGoleiro{{380, 120}, {608, 135}};
inline constexpr Vec2 kGoleiro{492, 127};
inline constexpr double kLinha = 120;     // the goal line's ground y
inline constexpr double kTravessao = 69;  // the bar's height above the line, as it is drawn
inline constexpr Vec2 kPosteEsquerdoNaLinha{390, 120};
inline constexpr Vec2 kPosteDireitoNaLinha{598, 120};

}  // namespace boca

namespace pictures {

// The pitch seen from behind the kicker: the penalty box and the goal's back net, 1000 x 562 at the
// top-left. The attacking run's is 1000 x 700 and reaches 200 units past either side (origin at (200, 0)).
[[nodiscard]] const Picture& campo_falta();
[[nodiscard]] const Picture& campo_atacante();
// Their stands and boards along the top, over what lies on the grass, with the same origins.
[[nodiscard]] const Picture& arquibancada_falta();
[[nodiscard]] const Picture& arquibancada_atacante();
// The goal frame with its net, origin on the goal line's middle (494, 120).
[[nodiscard]] const Picture& trave_falta();
// The roof of the net, drawn over a ball inside the goal; the same origin.
[[nodiscard]] const Picture& rede_cima_falta();
// Where a kick will first come down; 30 x 16, centred.
[[nodiscard]] const Picture& mira_bola_falta();
// The ground shadow of a keeper's side dive, frame by frame, origin at his feet; for keeper_dive_low, _medium and
// _high (any other anim gives the low one).
[[nodiscard]] const Picture& sombra_mergulho(Anim anim);
// A shoot-out score box, 340 x 100, origin on the club name's middle; the five marks stand 38 units below it. The
// name is centred in its band, kFaixaNomePlacar about the origin.
[[nodiscard]] const Picture& caixa_placar();
inline constexpr Box kFaixaNomePlacar{{-152, -14}, {152, 14}};
[[nodiscard]] const Picture& marca_gol();    // a kick that scored, 40 x 40, centred
[[nodiscard]] const Picture& marca_errou();  // a kick that missed
// The dive area over the goal, 300 x 140, centred; and the player's mark on it, 40 x 40, centred.
inline constexpr Vec2 kAreaMergulho{300, 140};
[[nodiscard]] const Picture& area_mergulho();
[[nodiscard]] const Picture& marca_mergulho();

}  // namespace pictures

}  // namespace hfc

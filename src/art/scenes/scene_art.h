// The pictures of the action scenes that are not the pitch: the jointed footballer as pictures (every animation,
// sector and face), the ball and its shadow, the kick input's arrow, marker and pickers, the click ripple, range
// circles and name plates, the camera arrows, the automatic-play switch, the three banners, the glove and the
// keeper-save target.
#pragma once

#include "art/footballer/figure.h"
#include "runtime/picture.h"

namespace hfc::pictures {

// Faces per side: a figure picture holds kHomens men of each side, each in eight sectors.
inline constexpr int kHomens = 6;

// Builds the figure tables, every animation's bounds and every frame's shape, that the first scene would otherwise
// build as it opens. Any thread may call it: each table is built once, however many ask at once.
void preparar_figuras();
// One picture per side and animation; its frame is quadro_figura(). Origin at the feet.
[[nodiscard]] const Picture& figura(Shirt camisa, Anim anim);
[[nodiscard]] int quadro_figura(Anim anim, int homem, int setor, int quadro);
// The shape of a figure frame, as figure_shape() gives it, kept for the whole run.
[[nodiscard]] const Shape& forma_figura(Anim anim, int quadro, int setor);

// The ball of the pitch scenes: radius 7 (drawn at 0.7 and up, so 5 on the ground), centred; frame k spun by
// 36 k degrees. Its shadow is a soft disc of the same radius.
inline constexpr double kRaioBola = 7;
[[nodiscard]] const Picture& bola();
[[nodiscard]] const Picture& sombra_bola();
// The ball of the front views (header and keeper save): radius 40 at scale 1, the same spin frames.
inline constexpr double kRaioBolaGrande = 40;
[[nodiscard]] const Picture& bola_grande();
[[nodiscard]] const Picture& sombra_bola_grande();

// The power arrow, pointing right from its origin at the ball; frame 0 nothing, 1 to 10 growing power, 11 full.
inline constexpr int kQuadrosSeta = 12;
[[nodiscard]] const Picture& seta_forca();
// Where the aim drag began.
[[nodiscard]] const Picture& marca_mira();
// The height-and-curve pickers, 266 x 266 with the origin at the centre: a press farther above or below the
// centre line flies higher, farther left or right of the centre bends more.
inline constexpr double kLadoSeletor = 266;
[[nodiscard]] const Picture& seletor_altura();        // heights from 20
[[nodiscard]] const Picture& seletor_altura_falta();  // heights from 30
// A ring that spreads where the player pressed; 8 frames.
[[nodiscard]] const Picture& onda_clique();
// A player's planned spot.
[[nodiscard]] const Picture& marca_movimento();
// Range circle of radius 100, white at the centre to black at the rim; scale it to the range.
[[nodiscard]] const Picture& circulo_alcance();
// The plate under a player's name, origin at its left middle.
[[nodiscard]] const Picture& placa_nome();
// The panel of the player on the ball, 190 x 82, origin at the centre.
[[nodiscard]] const Picture& painel_stats();
// A ring under the player who has the ball or may take it.
[[nodiscard]] const Picture& anel_posse();
// Where a press begins the aim: a dashed ring of radius 80 with an arrow pointing in; origin at the centre.
[[nodiscard]] const Picture& dica_toque();

// Camera arrows: an arrow pointing right, and the centring button; 64 x 64, origin at the centre.
[[nodiscard]] const Picture& seta_camera();
[[nodiscard]] const Picture& centro_camera();
// The automatic-play switch: frame 0 off, 1 on; 70 x 70, origin at the centre.
[[nodiscard]] const Picture& botao_chute_auto();

// The outcome banners, 6 frames arriving, the last one standing; 660 x 210, origin at the centre.
[[nodiscard]] const Picture& banner_goal();
[[nodiscard]] const Picture& banner_miss();
[[nodiscard]] const Picture& banner_goal_contra();

// The keeper-save glove, radius 45, and its target mark, radius 20; both centred.
inline constexpr double kRaioLuva = 45;
inline constexpr double kRaioAlvo = 20;
[[nodiscard]] const Picture& luva();
[[nodiscard]] const Picture& alvo_defesa();

}  // namespace hfc::pictures

// Face pictures of the players and coaches, painted from their picture number alone.
#pragma once

#include <cairo.h>

namespace hfc {

// Picture numbers of the three kinds of face: goalkeepers wear their own kit, outfielders the club's blue,
// coaches are older and wear jackets. Any other number paints an outfielder.
inline constexpr int kPrimeiroRostoGoleiro = 112;
inline constexpr int kUltimoRostoGoleiro = 128;
inline constexpr int kUltimoRostoJogador = 213;
inline constexpr int kPrimeiroRostoTecnico = 214;
inline constexpr int kUltimoRostoTecnico = 229;

// Paints face number `spr` into the square (0, 0) to (size, size): a soft plate, the head and the shoulders.
// The same number always gives the same face.
void paint_portrait(cairo_t* cr, int spr, double size);

// Paints the faint outline of a head on a dim plate, for a squad place that nobody fills.
void paint_empty_portrait(cairo_t* cr, double size);

}  // namespace hfc

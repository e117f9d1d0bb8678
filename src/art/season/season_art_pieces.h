// Painting pieces shared by the season's pictures: metals, the ten trophies, chalkboards, paper, and small icons.
#pragma once

#include <cairo.h>

#include "runtime/draw_list.h"

namespace hfc::season_art {

enum class Metal { ouro, prata, bronze, cobre };

// A horizontal metallic source across x0 .. x1: shade, highlight, body, shade.
void metal(cairo_t* cr, double x0, double x1, Metal m, double light = 1);

// The trophies in a 130 x 160 box, base centre at (65, 160). League frame = division - 1; cup frame = level - 1.
void league_trophy(cairo_t* cr, int frame);
void cup_trophy(cairo_t* cr, int frame);

// A chalkboard in a wooden frame, (x, y) its outer top-left.
void chalkboard(cairo_t* cr, double x, double y, double w, double h);
// A sheet of paper with a soft shadow and faint fibres.
void paper(cairo_t* cr, double x, double y, double w, double h, double r = 6, unsigned seed = 1);
// The dimmed night stadium that stands behind the season's screens.
void dim_stadium(cairo_t* cr, unsigned seed, double dark = 0.55);

// A paper ribbon across cx - half .. cx + half from y, h high, framed in gold, with a swallow-tailed end of `tail`
// units on each side, notched `notch` in, standing `drop` units inside the ribbon's top and bottom.
void paper_ribbon(cairo_t* cr, double cx, double half, double y, double h, double tail, double notch, double drop,
                  Colour tails);
// A five-pointed star.
void star(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha = 1);
// A laurel branch curving up from (cx, cy), mirrored when `side` is -1.
void laurel(cairo_t* cr, double cx, double cy, double size, int side, Colour c);
// Icons in a square of `size` centred on (cx, cy).
void icon_ticket(cairo_t* cr, double cx, double cy, double size, Colour c);
void icon_fans(cairo_t* cr, double cx, double cy, double size, Colour c);
void icon_coins(cairo_t* cr, double cx, double cy, double size);
void icon_ball(cairo_t* cr, double cx, double cy, double r);
// Confetti scattered over a box, deterministic from `seed`.
void confetti(cairo_t* cr, double x0, double y0, double x1, double y1, int count, unsigned seed);

}  // namespace hfc::season_art

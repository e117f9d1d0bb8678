// The painting vocabulary shared by every picture: colours, plates, gradients, outlines, crowds, icons and text.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "art/paint/turns.h"
#include "runtime/draw_list.h"

namespace hfc::kit {

// The palette of the floodlit night.
inline constexpr Colour kNavy = 0x0b1729;
inline constexpr Colour kPanel = 0x14294a;
inline constexpr Colour kSteel = 0x27466f;
inline constexpr Colour kPaper = 0xf4efe2;
inline constexpr Colour kGold = 0xe2a81b;
inline constexpr Colour kClubBlue = 0x1f64aa;
inline constexpr Colour kOpponentRed = 0x981d1d;
inline constexpr Colour kGrass = 0x3f9d4c;
inline constexpr Colour kGrassDark = 0x389145;
inline constexpr Colour kLeadGreen = 0x2f9e4a;  // the one button that leads on
inline constexpr Colour kInk = 0x101826;

// A colour as three channels from 0 to 1, for colours worked out by lighting and mixing.
struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(Colour c) { return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0}; }
// Lightened or darkened by `light` (1 as it is), each channel at most 1.
constexpr Rgb lit(Rgb c, double light) {
    return {std::min(1.0, c.r * light), std::min(1.0, c.g * light), std::min(1.0, c.b * light)};
}
// `t` of the way from `a` to `b`.
constexpr Rgb blend(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Sets the source to a colour, lightened or darkened by `light` (1 as it is).
void ink(cairo_t* cr, Colour c, double alpha = 1, double light = 1);
void ink(cairo_t* cr, Rgb c, double alpha = 1);
void fill(cairo_t* cr, Colour c, double alpha = 1, double light = 1);
void fill(cairo_t* cr, Rgb c, double alpha = 1);
void stroke(cairo_t* cr, Colour c, double width, double alpha = 1, double light = 1);
void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1);

void rounded(cairo_t* cr, double x, double y, double w, double h, double r);
// An ellipse, or the arc of it from angle `from` to `to` (radians, clockwise from the right).
void oval(cairo_t* cr, double cx, double cy, double rx, double ry, double from = 0, double to = kTau);
// A five-pointed star's path, a point upward, its inner corners at `inner` of its radius.
void star_path(cairo_t* cr, double cx, double cy, double r, double inner = 0.42);
// A vertical gradient source from `top` to `bottom` between y0 and y1.
void fade(cairo_t* cr, double y0, double y1, Colour top, Colour bottom, double light_top = 1, double light_bottom = 1);
void fade(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// One colour stop of a gradient: where along it (0 to 1), which colour, how opaque.
struct Stop {
    double at;
    Colour c;
    double alpha = 1;
};
// Fills the current path with a linear gradient from (x0, y0) to (x1, y1) through `stops`.
void fill_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// Paints a smooth gradient over the clip, or over the part of it in the rectangle (x, y, w, h): worked out at a
// quarter of the output's resolution and stretched, which so soft a gradient does not show, since a radial gradient
// costs a square root at every pixel. Keeps the current path.
void paint_soft(cairo_t* cr, cairo_pattern_t* gradient);
// Paints `paint` into the box (0, 0) to (w, h) of user space as on an upright context, at the output's pixels, and
// places the result with the context's turn: a crowd is painted from a repeated block only upright, fan by fan
// otherwise.
void paint_upright(cairo_t* cr, double w, double h, const std::function<void(cairo_t*)>& paint);
void paint_soft(cairo_t* cr, cairo_pattern_t* gradient, double x, double y, double w, double h);
// A soft round light painted over everything. A wide one is worked out coarsely (see `paint_soft`); a `sharp` one
// at every pixel, as a light a few pixels across needs.
void glow(cairo_t* cr, double cx, double cy, double radius, Colour c, double alpha, bool sharp = false);
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha, bool sharp = false);

// A raised surface: soft shadow, darker lip, lit face and a hairline. (x, y) is its top-left.
void plate(cairo_t* cr, double x, double y, double w, double h, Colour c, double r = 10, double lip = 0,
           double light = 1);
// A raised plate with a gold hairline on a blue band with swallow-tailed ends, centred on (cx, cy): under a heading.
void heading_banner(cairo_t* cr, double cx, double cy, double w, double h);
// A pill of paper with a round coloured cap: the status bar's look.
void pill(cairo_t* cr, double x, double y, double w, double h, Colour cap);

// Seated fans in rows, deterministic from `seed`.
void crowd(cairo_t* cr, double x0, double y0, double x1, double y1, double step, double light, unsigned seed);
// The night stadium backdrop over the full 1000 x 562 view: sky, stands, floodlights, pitch.
void night_stadium(cairo_t* cr, unsigned seed = 4);

// Text inside a picture, set with Pango. (x, y) is the anchor: `align` reads x, the text's vertical middle stands at y.
void text(cairo_t* cr, std::string_view s, int font, double size, double x, double y, Colour c,
          Align align = Align::centre, bool shadow = false, double max_width = 0);

// Icons in a square of `size` centred on (cx, cy), drawn in `c`.
void icon_gear(cairo_t* cr, double cx, double cy, double size, Colour c);
void icon_save(cairo_t* cr, double cx, double cy, double size, Colour c);
void icon_back(cairo_t* cr, double cx, double cy, double size, Colour c);
void icon_speaker(cairo_t* cr, double cx, double cy, double size, Colour c, bool on);

// Flags filling the rectangle (x, y, w, h), with rounded corners.
void flag_england(cairo_t* cr, double x, double y, double w, double h);
void flag_brazil(cairo_t* cr, double x, double y, double w, double h);
void flag_spain(cairo_t* cr, double x, double y, double w, double h);

}  // namespace hfc::kit

// The season's painting pieces. The ten trophies are built from a few pieces (bowls, handles, stems, plinths) in
// four metals, each trophy with its own outline.
#include "art/season/season_art_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "art/paint/kit.h"
#include "art/paint/turns.h"

namespace hfc::season_art {

namespace {

using namespace kit;

// Draws the season's trophies and small ornaments with Cairo, from plain shapes shaded to look
// like metal, paper or wood. league_trophy and cup_trophy choose a trophy by frame, and the
// trophies are put together from shared parts in one space, with the base centred on (65, 160);
// callers move and scale the context to place them. metal only sets the source, so a path, a call
// to it and a fill belong together. Paths, sources and line settings live in the Cairo context and
// carry over between steps. Random detail comes from seeded generators.
Colour tom(Metal m) {
    switch (m) {
        case Metal::ouro:
            return 0xe2a81b;
        case Metal::prata:
            return 0xb9c3cf;
        case Metal::bronze:
            return 0xb8763a;
        case Metal::cobre:
            return 0xa5582f;
    }
    // A value outside the four cases falls back to gold.
    return 0xe2a81b;
}

void stop(cairo_pattern_t* g, double at, Colour c, double light) {
    // Takes one 8-bit channel out of the colour, scales it to 0..1, multiplies by the light and
    // caps it at 1. Gold 0xe2a81b at light 1.5 has red 226 / 255 * 1.5 = 1.33, cut to 1, while
    // green reaches 0.99 and blue 0.16, so strong light shifts the tint as well as the brightness.
    auto ch = [&](int shift) { return std::min(1.0, ((c >> shift) & 0xff) / 255.0 * light); };
    cairo_pattern_add_color_stop_rgb(g, at, ch(16), ch(8), ch(0));
}

// A cup's bowl from its rim at `top` down to its foot at `bottom`, bulging out by `bulge` on the way.
void bowl(cairo_t* cr, double cx, double top, double bottom, double half_top, double half_bottom, double bulge,
          Metal m) {
    const double h = bottom - top;
    // The outline goes down the left side, across the foot and up the right side. The straight
    // line that closes it at the rim is hidden by the ellipse drawn there next.
    cairo_move_to(cr, cx - half_top, top);
    cairo_curve_to(cr, cx - half_top - bulge, top + h * 0.45, cx - half_bottom - bulge * 0.3, top + h * 0.85,
                   cx - half_bottom, bottom);
    cairo_line_to(cr, cx + half_bottom, bottom);
    cairo_curve_to(cr, cx + half_bottom + bulge * 0.3, top + h * 0.85, cx + half_top + bulge, top + h * 0.45,
                   cx + half_top, top);
    cairo_close_path(cr);
    // The gradient is widened by the bulge because the sides can swell past the rim. The same path
    // is kept after the fill for its dark outline.
    metal(cr, cx - half_top - bulge, cx + half_top + bulge, m);
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 1, 0.35);
    // The rim and the dark inside of the cup.
    oval(cr, cx, top, half_top, std::max(2.0, half_top * 0.16));
    // At 0.55 light the ellipse reads as the shaded inside of the cup. Its height is 0.16 of the
    // half-width with a floor of 2: a half-width of 38 gives 6.08, and the floor takes over below
    // 12.5.
    metal(cr, cx - half_top, cx + half_top, m, 0.55);
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1.2, 0.5);
    // A long soft highlight down the left of the bowl.
    cairo_move_to(cr, cx - half_top * 0.55, top + h * 0.12);
    cairo_curve_to(cr, cx - half_top * 0.7, top + h * 0.45, cx - half_bottom * 0.8, top + h * 0.75,
                   cx - half_bottom * 0.5, top + h * 0.92);
    stroke(cr, 0xffffff, 2.2, 0.45);
}

// A handle from (x0, y0) on the bowl out to `out` and back to (x1, y1).
void handle(cairo_t* cr, double x0, double y0, double x1, double y1, double out, double lift, double width, Metal m) {
    cairo_move_to(cr, x0, y0);
    // `out` is where the curve is pulled, not where it arrives. The left handle of liga1 goes from
    // x 30 to x 40 with `out` at 6, and halfway along it is at (30 + 6 * 6 + 40) / 8 = 13.25. The
    // second control point is level with the end, so the handle comes back into the cup
    // horizontally.
    cairo_curve_to(cr, out, y0 - lift, out, y1, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One path is stroked three times, each narrower than the last: a dark edge one unit wider on
    // both sides, the metal, then a thin shine. The first two strokes preserve the path and the
    // last one clears it.
    cairo_set_line_width(cr, width + 2);
    ink(cr, 0x000000, 0.3);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    // min and max let the same code serve a left handle, where `out` is smaller than x0, and a
    // right one, where it is larger.
    metal(cr, std::min(x0, out) - width, std::max(x0, out) + width, m);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 0.25);
    ink(cr, 0xffffff, 0.45);
    cairo_stroke(cr);
}

// A pair of handles mirrored about x = cx: each leaves the cup dx0 from the middle at y0, swings out to `reach` and
// comes back dx1 from the middle at y1.
void handles(cairo_t* cr, double cx, double dx0, double y0, double dx1, double y1, double reach, double lift,
             double width, Metal m) {
    handle(cr, cx - dx0, y0, cx - dx1, y1, cx - reach, lift, width, m);
    handle(cr, cx + dx0, y0, cx + dx1, y1, cx + reach, lift, width, m);
}

// A domed lid from x0 to x1 on the rim at y, its curve pulled `inset` in and `rise` up.
void lid(cairo_t* cr, double x0, double x1, double y, double inset, double rise, Metal m) {
    cairo_move_to(cr, x0, y);
    // A curve with both control points `rise` above its ends climbs only three quarters of that: a
    // rise of 14 gives a dome 10.5 high. Whatever stands on the lid has to be placed by that
    // height.
    cairo_curve_to(cr, x0 + inset, y - rise, x1 - inset, y - rise, x1, y);
    cairo_close_path(cr);
    metal(cr, x0, x1, m, 0.9);
    cairo_fill(cr);
}

// A stem narrowing from half-width w0 at y0 to w1 at y1.
void stem(cairo_t* cr, double cx, double y0, double y1, double w0, double w1, Metal m) {
    // The callers give y0 as the lower end, standing on the plinth or foot, and y1 as the upper
    // end under the bowl. The gradient uses the larger half-width, so it covers the stem whichever
    // way it tapers.
    cairo_move_to(cr, cx - w0, y0);
    cairo_line_to(cr, cx + w0, y0);
    cairo_line_to(cr, cx + w1, y1);
    cairo_line_to(cr, cx - w1, y1);
    cairo_close_path(cr);
    metal(cr, cx - std::max(w0, w1), cx + std::max(w0, w1), m);
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 0.8, 0.3);
}

void knot(cairo_t* cr, double cx, double cy, double rx, double ry, Metal m) {
    // The radii are free, so the same piece serves as a flat ring on a stem or, with equal radii,
    // as a ball on top of a cup.
    oval(cr, cx, cy, rx, ry);
    metal(cr, cx - rx, cx + rx, m);
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 0.8, 0.3);
}

// A plinth block with a bevelled top, standing on y = bottom.
void plinth(cairo_t* cr, double cx, double bottom, double w, double h, Colour c) {
    // Built upwards from `bottom`, so blocks stack by subtraction: one at 160 that is 18 high
    // carries the next at 142.
    rounded(cr, cx - w / 2, bottom - h, w, h, 3);
    fade(cr, bottom - h, bottom, c, c, 1.4, 0.7);
    cairo_fill(cr);
    // The light line stops 2 units short of each side to stay inside the rounded corners.
    cairo_rectangle(cr, cx - w / 2 + 2, bottom - h + 1, w - 4, 2);
    fill(cr, 0xffffff, 0.22);
}

// A band of metal across a plinth.
void band(cairo_t* cr, double cx, double y, double w, double h, Metal m) {
    // Here y is the top edge, unlike plinth, which takes its bottom.
    cairo_rectangle(cr, cx - w / 2, y, w, h);
    metal(cr, cx - w / 2, cx + w / 2, m);
    cairo_fill(cr);
}

// A round foot: a flat disc seen from the side.
void foot(cairo_t* cr, double cx, double y, double rx, double h, Metal m) {
    // The flat top is 0.55 of the bottom's width and lies h above y, which is where the stem
    // should start.
    cairo_move_to(cr, cx - rx * 0.55, y - h);
    cairo_line_to(cr, cx + rx * 0.55, y - h);
    cairo_curve_to(cr, cx + rx * 0.8, y - h * 0.5, cx + rx, y - h * 0.3, cx + rx, y);
    cairo_line_to(cr, cx - rx, y);
    cairo_curve_to(cr, cx - rx, y - h * 0.3, cx - rx * 0.8, y - h * 0.5, cx - rx * 0.55, y - h);
    cairo_close_path(cr);
    metal(cr, cx - rx, cx + rx, m);
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 0.8, 0.3);
}

void shadow_under(cairo_t* cr, double cx, double y, double rx) {
    // Called before the other parts, so that the base covers the upper part of the ellipse. What
    // remains shows down to y + 3, and a picture that holds a trophy needs that much room below
    // the base line.
    oval(cr, cx, y - 1, rx, 4);
    fill(cr, 0x000000, 0.35);
}

// Division 1: the great gold cup with a starred lid on a black two-step plinth.
void liga1(cairo_t* cr) {
    shadow_under(cr, 65, 160, 46);
    // The heights follow on from each other: 160 - 18 = 142 for the second step, then 142 - 14 =
    // 128 for the start of the stem. Changing one block means moving everything above it.
    plinth(cr, 65, 160, 84, 18, 0x1c1c22);
    band(cr, 65, 147, 84, 3, Metal::ouro);
    plinth(cr, 65, 142, 62, 14, 0x23232b);
    stem(cr, 65, 128, 100, 13, 6, Metal::ouro);
    knot(cr, 65, 104, 12, 5, Metal::ouro);
    // The handles go in before the bowl, so the bowl covers the ends where they join.
    handles(cr, 65, 35, 34, 25, 78, 59, 8, 6, Metal::ouro);
    bowl(cr, 65, 30, 96, 38, 8, 6, Metal::ouro);
    // The lid with its star.
    lid(cr, 36, 94, 30, 8, 14, Metal::ouro);
    star(cr, 65, 12, 10, 0xffd75a);
    // Leaves no path behind to be joined to the caller's next shape.
    cairo_new_path(cr);
}

// Division 2: a tall silver cup with a ball on its lid.
void liga2(cairo_t* cr) {
    shadow_under(cr, 65, 160, 34);
    foot(cr, 65, 160, 34, 16, Metal::prata);
    // The stem runs up to 88, just past the bowl's foot at 90, so no gap opens between them. The
    // upper knot, from 89 to 99, sits at the joint.
    stem(cr, 65, 144, 88, 5, 4, Metal::prata);
    knot(cr, 65, 118, 9, 4, Metal::prata);
    knot(cr, 65, 94, 11, 5, Metal::prata);
    handles(cr, 65, 25, 44, 15, 78, 43, 2, 4, Metal::prata);
    bowl(cr, 65, 38, 90, 26, 7, 10, Metal::prata);
    lid(cr, 42, 88, 38, 6, 12, Metal::prata);
    // The lid's curve peaks at 38 - 0.75 * 12 = 29, exactly the bottom of this ball of radius 7
    // centred at 22.
    knot(cr, 65, 22, 7, 7, Metal::prata);
}

// Division 3: a bronze shield on a wooden stand.
void liga3(cairo_t* cr) {
    shadow_under(cr, 65, 160, 44);
    plinth(cr, 65, 160, 80, 22, 0x5a3418);
    cairo_rectangle(cr, 45, 146, 40, 6);
    metal(cr, 45, 85, Metal::ouro, 0.9);
    cairo_fill(cr);
    stem(cr, 65, 138, 116, 8, 5, Metal::bronze);
    // `inset` draws all four sides in by the same amount, so one outline gives both the rim and
    // the inner face.
    auto shield = [&](double inset) {
        const double l = 24 + inset, r = 106 - inset, t = 18 + inset, b = 124 - inset;
        cairo_move_to(cr, l, t);
        cairo_curve_to(cr, 50, t + 8, 80, t + 8, r, t);
        cairo_line_to(cr, r, t + (b - t) * 0.5);
        cairo_curve_to(cr, r, t + (b - t) * 0.8, 80, b - 6, 65, b);
        cairo_curve_to(cr, 50, b - 6, l, t + (b - t) * 0.8, l, t + (b - t) * 0.5);
        cairo_close_path(cr);
    };
    // Uninset, the shield spans x 24 to 106, the range given to metal. Its point at y 124 hides
    // the top of the stem, which ends at 116.
    shield(0);
    metal(cr, 24, 106, Metal::bronze);
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 1, 0.4);
    // An inset of 8 moves the sides to 32 and 98. The gradient range moves with them, and the
    // lower light makes the face look sunk inside the rim.
    shield(8);
    metal(cr, 32, 98, Metal::bronze, 0.75);
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1, 0.35);
    icon_ball(cr, 65, 66, 16);
    for (int i = 0; i < 3; ++i) star(cr, 47 + i * 18, 100, 5, 0xf3c98a);
}

// Division 4: a small copper cup on a wooden block.
void liga4(cairo_t* cr) {
    shadow_under(cr, 65, 160, 34);
    plinth(cr, 65, 160, 62, 26, 0x6b3f1d);
    cairo_rectangle(cr, 47, 144, 36, 7);
    metal(cr, 47, 83, Metal::ouro, 0.85);
    cairo_fill(cr);
    stem(cr, 65, 134, 112, 10, 5, Metal::cobre);
    // Spans 108 to 116, over the joint between the stem's top at 112 and the bowl's foot at 110.
    knot(cr, 65, 112, 8, 4, Metal::cobre);
    handles(cr, 65, 23, 66, 15, 96, 39, 4, 5, Metal::cobre);
    bowl(cr, 65, 60, 110, 26, 6, 4, Metal::cobre);
}

// Level 1: a silver goblet with a blue and white ribbon.
void copa1(cairo_t* cr) {
    shadow_under(cr, 65, 160, 30);
    foot(cr, 65, 160, 30, 12, Metal::prata);
    stem(cr, 65, 148, 96, 5, 4, Metal::prata);
    bowl(cr, 65, 50, 98, 30, 6, 2, Metal::prata);
    // The ribbon tied round the stem.
    for (int side : {-1, 1}) {
        // `side` mirrors the ribbon about x = 65. The loop and the tail swap colours between the
        // two sides, so blue and white cross at the knot.
        cairo_move_to(cr, 65, 116);
        cairo_curve_to(cr, 65 + side * 22, 104, 65 + side * 26, 128, 65 + side * 8, 122);
        cairo_close_path(cr);
        fill(cr, side < 0 ? 0x1f64aa : 0xf4efe2);
        cairo_move_to(cr, 65 + side * 2, 118);
        cairo_line_to(cr, 65 + side * 14, 146);
        // This point is higher than its neighbours at 146 and 148 and cuts the notch in the
        // ribbon's end.
        cairo_line_to(cr, 65 + side * 6, 142);
        cairo_line_to(cr, 65 + side * 4, 148);
        cairo_close_path(cr);
        fill(cr, side < 0 ? 0xf4efe2 : 0x1f64aa);
    }
    // The dot hides the place where the loops and tails come together.
    oval(cr, 65, 117, 4, 4);
    fill(cr, 0x14294a);
}

// Level 2: an upright silver salver on a short stand.
void copa2(cairo_t* cr) {
    shadow_under(cr, 65, 160, 36);
    plinth(cr, 65, 160, 70, 14, 0x1b2a44);
    stem(cr, 65, 146, 122, 14, 8, Metal::prata);
    // The disc's lower edge is at 70 + 56 = 126, so it overlaps the stem, which ends at 122.
    oval(cr, 65, 70, 54, 56);
    metal(cr, 11, 119, Metal::prata);
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 1, 0.4);
    oval(cr, 65, 70, 44, 46);
    metal(cr, 21, 109, Metal::prata, 0.8);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = kTau * i / 12;
        // The radii of 49 and 51 lie midway between the inner disc (44 by 46) and the outer one
        // (54 by 56), which centres the stars on the rim. The first is at (114, 70) and the fourth
        // at (65, 121).
        star(cr, 65 + std::cos(a) * 49, 70 + std::sin(a) * 51, 2.6, 0xffffff, 0.8);
    }
    oval(cr, 65, 70, 26, 27);
    metal(cr, 39, 91, Metal::ouro);
    cairo_fill(cr);
    star(cr, 65, 71, 16, 0xfff2c0);
    cairo_move_to(cr, 30, 38);
    cairo_curve_to(cr, 40, 26, 56, 20, 70, 20);
    stroke(cr, 0xffffff, 3, 0.5);
}

// Level 3: a tall, slender gold cup with long handles.
void copa3(cairo_t* cr) {
    shadow_under(cr, 65, 160, 36);
    plinth(cr, 65, 160, 66, 20, 0x2a1d12);
    band(cr, 65, 148, 66, 3, Metal::ouro);
    foot(cr, 65, 140, 24, 10, Metal::ouro);
    stem(cr, 65, 130, 84, 4, 3, Metal::ouro);
    knot(cr, 65, 106, 7, 3, Metal::ouro);
    handles(cr, 65, 21, 20, 9, 80, 45, 14, 4, Metal::ouro);
    bowl(cr, 65, 16, 86, 22, 6, 9, Metal::ouro);
    // The ball's lower edge, at y 13, meets the back of the rim, whose ellipse rises to about
    // 12.5.
    knot(cr, 65, 8, 5, 5, Metal::ouro);
}

// Level 4: a column crowned with a ball, silver and gold.
void copa4(cairo_t* cr) {
    shadow_under(cr, 65, 160, 38);
    plinth(cr, 65, 160, 76, 16, 0x102040);
    plinth(cr, 65, 144, 58, 12, 0x173060);
    cairo_move_to(cr, 48, 132);
    cairo_line_to(cr, 82, 132);
    cairo_line_to(cr, 76, 52);
    cairo_line_to(cr, 54, 52);
    cairo_close_path(cr);
    metal(cr, 48, 82, Metal::prata);
    cairo_fill(cr);
    for (double y : {62.0, 92.0, 122.0}) band(cr, 65, y, 30 - (y - 52) * 0.08, 4, Metal::ouro);
    for (int i = -1; i <= 1; ++i) {
        // The grooves spread from 7 to 8.5 units apart on the way down, following the column as it
        // widens.
        cairo_move_to(cr, 65 + i * 7, 56);
        cairo_line_to(cr, 65 + i * 8.5, 128);
        stroke(cr, 0x000000, 1, 0.18);
    }
    knot(cr, 65, 48, 20, 6, Metal::ouro);
    // Drawn after the ring at y 48 and reaching down to that height, so the ball appears to rest
    // in it.
    oval(cr, 65, 26, 22, 22);
    metal(cr, 43, 87, Metal::ouro);
    cairo_fill(cr);
    star(cr, 65, 27, 12, 0xfff2c0, 0.9);
    cairo_move_to(cr, 52, 16);
    cairo_curve_to(cr, 56, 10, 62, 8, 66, 8);
    stroke(cr, 0xffffff, 2.5, 0.6);
}

// Level 5: the big silver cup with its great rounded handles.
void copa5(cairo_t* cr) {
    shadow_under(cr, 65, 160, 40);
    plinth(cr, 65, 160, 70, 16, 0x1b1b28);
    foot(cr, 65, 144, 32, 14, Metal::prata);
    stem(cr, 65, 130, 98, 7, 5, Metal::prata);
    knot(cr, 65, 102, 12, 5, Metal::prata);
    for (int side : {-1, 1}) {
        const double x = 65 + side * 28;
        cairo_move_to(cr, x, 34);
        // These handles swing above and below their ends more than handle() allows, so they have
        // their own curve, with the same three strokes of dark edge, metal and shine.
        cairo_curve_to(cr, 65 + side * 72, 6, 65 + side * 74, 92, 65 + side * 20, 86);
        cairo_set_line_width(cr, 9);
        ink(cr, 0x000000, 0.3);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 7);
        // On the left the range runs from 37 back to -5, and on the right from 77 to 135, so the
        // shading goes outwards from the cup on both sides.
        metal(cr, 65 + side * 20 - 8, 65 + side * 70, Metal::prata);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2);
        ink(cr, 0xffffff, 0.5);
        cairo_stroke(cr);
    }
    bowl(cr, 65, 28, 100, 32, 8, 8, Metal::prata);
    for (int i = 0; i < 5; ++i) star(cr, 47 + i * 9, 60 + (i % 2) * 4, 3.2, 0x14294a, 0.7);
}

// Level 6: two golden bands rising from a ringed base to hold up the globe.
void copa6(cairo_t* cr) {
    shadow_under(cr, 65, 160, 32);
    cairo_rectangle(cr, 38, 132, 54, 28);
    metal(cr, 38, 92, Metal::ouro);
    cairo_fill(cr);
    for (double y : {138.0, 148.0}) {
        cairo_rectangle(cr, 38, y, 54, 5);
        fill(cr, 0x2f7d3a);
    }
    for (int side : {-1, 1}) {
        // Each band starts on the far side of the base and ends on its own side at the top, so the
        // two cross. The second is painted over the first, and its lower light keeps them apart.
        cairo_move_to(cr, 65 - side * 20, 132);
        cairo_curve_to(cr, 65 - side * 26, 100, 65 + side * 34, 86, 65 + side * 24, 52);
        cairo_line_to(cr, 65 + side * 10, 50);
        cairo_curve_to(cr, 65 + side * 18, 80, 65 - side * 12, 100, 65 - side * 4, 132);
        cairo_close_path(cr);
        metal(cr, 30, 100, Metal::ouro, side < 0 ? 1 : 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x6a4700, 1, 0.5);
    }
    // The globe reaches down to y 61 and covers the upper ends of the bands at 50 and 52.
    oval(cr, 65, 34, 27, 27);
    metal(cr, 38, 92, Metal::ouro);
    cairo_fill(cr);
    cairo_save(cr);
    // cairo_fill has cleared the circle, so it is laid again for the clip. The upper and lower
    // parallels need that clip: they are 27 wide each way, but the globe is only about 23.7 there.
    oval(cr, 65, 34, 27, 27);
    cairo_clip(cr);
    // Meridians and parallels, and two continents raised on the globe.
    for (double dy : {-13.0, 0.0, 13.0}) {
        oval(cr, 65, 34 + dy, 27, 3.5);
        stroke(cr, 0x7a5200, 0.7, 0.35);
    }
    for (double rx : {9.0, 19.0}) {
        oval(cr, 65, 34, rx, 27);
        stroke(cr, 0x7a5200, 0.7, 0.35);
    }
    cairo_move_to(cr, 44, 22);
    cairo_curve_to(cr, 52, 14, 64, 18, 62, 26);
    cairo_curve_to(cr, 60, 32, 68, 36, 62, 44);
    cairo_curve_to(cr, 56, 52, 50, 44, 52, 36);
    cairo_curve_to(cr, 50, 30, 42, 30, 44, 22);
    cairo_close_path(cr);
    cairo_move_to(cr, 72, 18);
    cairo_curve_to(cr, 82, 16, 90, 24, 88, 32);
    cairo_curve_to(cr, 84, 38, 86, 48, 78, 54);
    cairo_curve_to(cr, 72, 50, 76, 40, 70, 34);
    cairo_curve_to(cr, 66, 28, 66, 20, 72, 18);
    cairo_close_path(cr);
    fill(cr, 0x9a6c00, 0.5);
    // Lifts the clip before the highlight is drawn.
    cairo_restore(cr);
    cairo_move_to(cr, 48, 22);
    cairo_curve_to(cr, 52, 14, 58, 11, 64, 10);
    stroke(cr, 0xffffff, 3, 0.6);
}

}  // namespace

void metal(cairo_t* cr, double x0, double x1, Metal m, double light) {
    const Colour c = tom(m);
    // The gradient runs across from x0 to x1 and ignores height. It is dark at both edges and
    // brightest a fifth of the way in: for 4 to 84 the shine falls at x 20. Beyond the two ends
    // Cairo carries on the edge colours, so a range that is too narrow shows as flat sides.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    stop(g, 0, c, 0.55 * light);
    stop(g, 0.2, c, 1.5 * light);
    stop(g, 0.38, c, 1.15 * light);
    stop(g, 0.7, c, 0.82 * light);
    stop(g, 1, c, 0.5 * light);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so this one can be dropped at once.
    cairo_pattern_destroy(g);
}

void league_trophy(cairo_t* cr, int frame) {
    // Frame 0 is the first division. Any frame outside 0 to 2, negative ones included, gives the
    // fourth.
    switch (frame) {
        case 0:
            return liga1(cr);
        case 1:
            return liga2(cr);
        case 2:
            return liga3(cr);
        default:
            return liga4(cr);
    }
}

void cup_trophy(cairo_t* cr, int frame) {
    // Frames 0 to 4 are levels 1 to 5, and any other value gives level 6. Callers that want -1 to
    // mean the first cup must clamp it themselves.
    switch (frame) {
        case 0:
            return copa1(cr);
        case 1:
            return copa2(cr);
        case 2:
            return copa3(cr);
        case 3:
            return copa4(cr);
        case 4:
            return copa5(cr);
        default:
            return copa6(cr);
    }
}

void chalkboard(cairo_t* cr, double x, double y, double w, double h) {
    rounded(cr, x - 4, y + 2, w + 8, h + 8, 10);
    fill(cr, 0x000000, 0.35);
    rounded(cr, x, y, w, h, 8);
    fade(cr, y, y + h, 0x8a5a2b, 0x5e3a18);
    cairo_fill(cr);
    // The grain runs across the whole frame, but the board painted next leaves it showing only in
    // the 14-unit border.
    for (int i = 0; i < 14; ++i) {
        cairo_move_to(cr, x + 4, y + 6 + i * (h - 12) / 14.0);
        cairo_line_to(cr, x + w - 4, y + 10 + i * (h - 12) / 14.0);
        stroke(cr, 0x3a2410, 0.6, 0.18);
    }
    const double b = 14;
    rounded(cr, x + b, y + b, w - 2 * b, h - 2 * b, 3);
    fade(cr, y + b, y + h - b, 0x2f4a3a, 0x1f3529);
    cairo_fill(cr);
    // Smudges of old chalk.
    std::mt19937 dice(static_cast<unsigned>(w * 7 + h));
    // The seed comes from the size, so a board keeps its smudges at every repaint: 302 by 424
    // gives 302 * 7 + 424 = 2538.
    auto u = [&](double a, double bb) { return std::uniform_real_distribution<double>(a, bb)(dice); };
    for (int i = 0; i < 18; ++i) {
        cairo_save(cr);
        // A smudge can be 70 units wide each way from its middle, so the clip keeps it off the
        // wooden frame. A Cairo clip can only shrink until a restore, which is why each turn saves
        // and restores.
        cairo_rectangle(cr, x + b, y + b, w - 2 * b, h - 2 * b);
        cairo_clip(cr);
        oval(cr, x + u(b, w - b), y + u(b, h - b), u(20, 70), u(6, 16));
        fill(cr, 0xffffff, 0.025);
        cairo_restore(cr);
    }
    rounded(cr, x + b, y + b, w - 2 * b, h - 2 * b, 3);
    stroke(cr, 0x000000, 2, 0.35);
    // The chalk ledge.
    rounded(cr, x + 10, y + h - 10, w - 20, 8, 3);
    fill(cr, 0x4a2d12);
    rounded(cr, x + w * 0.7, y + h - 13, 22, 5, 2);
    fill(cr, 0xf4efe2, 0.9);
}

void paper(cairo_t* cr, double x, double y, double w, double h, double r, unsigned seed) {
    for (double s : {5.0, 3.0}) {
        // Two overlapping layers make the shadow denser close to the sheet. The offsets of 2 and 5
        // push it right and down: the larger one reaches 7 past the right edge and 10 past the
        // bottom, but does not rise above the top.
        rounded(cr, x - s + 2, y - s + 5, w + 2 * s, h + 2 * s, r + s);
        fill(cr, 0x000000, 0.12);
    }
    rounded(cr, x, y, w, h, r);
    fade(cr, y, y + h, 0xfbf7ec, 0xece4d0);
    cairo_fill(cr);
    std::mt19937 dice(seed);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(dice); };
    cairo_save(cr);
    rounded(cr, x, y, w, h, r);
    cairo_clip(cr);
    // One fibre for every 900 square units: a sheet of 816 by 440 gets 398, and one smaller than
    // 900 gets none.
    for (int i = 0; i < static_cast<int>(w * h / 900); ++i) {
        const double px = x + u(0, w), py = y + u(0, h);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + u(-6, 6), py + u(-2, 2));
        stroke(cr, 0x8a7a5a, 0.4, 0.12);
    }
    cairo_restore(cr);
}

void dim_stadium(cairo_t* cr, unsigned seed, double dark) {
    night_stadium(cr, seed);
    // Covers the fixed 1000 by 562 of the backdrops, so this has to come before anything else on
    // the screen. `dark` is the veil's opacity: 0.6 lets 40 per cent of the stadium through.
    cairo_rectangle(cr, 0, 0, 1000, 562);
    fill(cr, kNavy, dark);
}

void paper_ribbon(cairo_t* cr, double cx, double half, double y, double h, double tail, double notch, double drop,
                  Colour tails) {
    for (int side : {-1, 1}) {
        // The tails go first, so the ribbon's body covers their inner ends. With a middle of 230
        // and a half-width of 170 the right tail starts at x 400; a tail of 28 and a notch of 18
        // put its tips at 428 and the cut at 418. The notch must stay smaller than the tail for a
        // forked end.
        const double x = cx + side * half;
        cairo_move_to(cr, x, y + drop);
        cairo_line_to(cr, x + side * tail, y + drop);
        cairo_line_to(cr, x + side * notch, y + h / 2);
        cairo_line_to(cr, x + side * tail, y + h - drop);
        cairo_line_to(cr, x, y + h - drop);
        cairo_close_path(cr);
        fill(cr, tails);
    }
    rounded(cr, cx - half, y, 2 * half, h, 6);
    fade(cr, y, y + h, 0xfbf7ec, 0xe6dcc2);
    cairo_fill(cr);
    rounded(cr, cx - half + 6, y + 6, 2 * half - 12, h - 12, 4);
    stroke(cr, kGold, 1.2, 0.8);
}

void star(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha) {
    // Drops any path still open in the context, which would otherwise be filled along with the
    // star.
    cairo_new_path(cr);
    star_path(cr, cx, cy, r, 0.45);
    fill(cr, c, alpha);
}

void laurel(cairo_t* cr, double cx, double cy, double size, int side, Colour c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The branch is drawn 100 units tall from its foot at the origin. A side of 1 bends it to the
    // left, and -1 mirrors it through the negative scale. `side` is also a factor of the width, so
    // 0 would flatten the drawing and break the transform.
    cairo_scale(cr, side * size / 100.0, size / 100.0);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -30, -20, -40, -60, -20, -100);
    stroke(cr, c, 3);
    for (int i = 0; i < 7; ++i) {
        const double t = i / 7.0;
        // Follows the stem's curve roughly, to place a pair of leaves at each of seven steps. t
        // stops at 6/7, so the tip stays bare.
        const double px = -30 * t * (1 - t) * 3 - 20 * t * t * t, py = -100 * t;
        cairo_save(cr);
        cairo_translate(cr, px - 4, py);
        cairo_rotate(cr, -0.9 + t * 0.6);
        oval(cr, -8, 0, 10, 4.5);
        fill(cr, c);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, px + 5, py - 6);
        cairo_rotate(cr, 0.9 - t * 0.4);
        oval(cr, 8, 0, 9, 4);
        fill(cr, c, 0.85);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void icon_ticket(cairo_t* cr, double cx, double cy, double size, Colour c) {
    const double w = size, h = size * 0.56, x = cx - w / 2, y = cy - h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.18);
    // Moving back after the turn makes the ticket rotate about its own centre instead of the
    // canvas origin.
    cairo_translate(cr, -cx, -cy);
    rounded(cr, x, y, w, h, 3);
    // Without a new sub-path Cairo would draw a line from the previous shape to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, cy, h * 0.2, 0, kTau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w, cy, h * 0.2, 0, kTau);
    // Under the even-odd rule the parts of the circles that overlap the ticket become holes, which
    // cuts the notches. The usual rule is put back for the shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill(cr, c);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 4; ++i) {
        // Each dash is half of the step between them, so the perforation has equal marks and gaps.
        cairo_rectangle(cr, x + w * 0.68, y + 3 + i * (h - 6) / 4.0, 1.6, (h - 6) / 8.0);
        fill(cr, kNavy);
    }
    star(cr, x + w * 0.36, cy, h * 0.28, kNavy);
    cairo_restore(cr);
}

void icon_fans(cairo_t* cr, double cx, double cy, double size, Colour c) {
    for (int i = -1; i <= 1; ++i) {
        // The outer two figures are at 0.8 scale, a little lower and fainter, so they seem to
        // stand behind. At size 100 the middle head has a radius of 13 and the others 10.4, set 30
        // to each side.
        const double s = i == 0 ? 1 : 0.8, x = cx + i * size * 0.3, y = cy + (i == 0 ? 0 : size * 0.06);
        oval(cr, x, y - size * 0.18 * s, size * 0.13 * s, size * 0.13 * s);
        fill(cr, c, i == 0 ? 1 : 0.8);
        cairo_move_to(cr, x - size * 0.22 * s, y + size * 0.32);
        cairo_curve_to(cr, x - size * 0.22 * s, y - size * 0.02, x + size * 0.22 * s, y - size * 0.02,
                       x + size * 0.22 * s, y + size * 0.32);
        cairo_close_path(cr);
        fill(cr, c, i == 0 ? 1 : 0.8);
    }
}

void icon_coins(cairo_t* cr, double cx, double cy, double size) {
    for (int i = 0; i < 4; ++i) {
        // Stacked from the bottom up, so each coin covers the back of the one below. At size 40
        // the coins lie at 12, 5.6, -0.8 and -7.2 from cy.
        const double y = cy + size * 0.3 - i * size * 0.16;
        oval(cr, cx, y, size * 0.36, size * 0.12);
        metal(cr, cx - size * 0.36, cx + size * 0.36, Metal::ouro);
        cairo_fill_preserve(cr);
        stroke(cr, 0x6a4700, 0.8, 0.7);
    }
    oval(cr, cx + size * 0.16, cy - size * 0.16, size * 0.22, size * 0.22);
    metal(cr, cx - size * 0.06, cx + size * 0.38, Metal::ouro);
    cairo_fill_preserve(cr);
    stroke(cr, 0x6a4700, 0.8, 0.7);
    text(cr, "$", 0, size * 0.3, cx + size * 0.16, cy - size * 0.16, 0x7a5200);
}

void icon_ball(cairo_t* cr, double cx, double cy, double r) {
    oval(cr, cx, cy, r, r);
    fill(cr, 0xffffff);
    // With no current point, Cairo treats the first cairo_line_to as a move, so the loop needs no
    // special first step. A leftover path would pull the pentagon out of shape.
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // A quarter turn back puts the first corner at the top, because y grows downwards.
        const double a = -kTau / 4 + i * kTau / 5;
        cairo_line_to(cr, cx + std::cos(a) * r * 0.38, cy + std::sin(a) * r * 0.38);
    }
    cairo_close_path(cr);
    fill(cr, 0x101826);
    for (int i = 0; i < 5; ++i) {
        const double a = -kTau / 4 + i * kTau / 5;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.38, cy + std::sin(a) * r * 0.38);
        // The seam ends at 0.8 of the radius, inside the edge patch, which begins at 0.76, so the
        // two join. Line widths also follow r, which keeps the ball's look at any size.
        cairo_line_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
        stroke(cr, 0x101826, r * 0.08);
        oval(cr, cx + std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92, r * 0.16, r * 0.16);
        fill(cr, 0x101826);
    }
    oval(cr, cx, cy, r, r);
    stroke(cr, 0x101826, r * 0.07);
}

void confetti(cairo_t* cr, double x0, double y0, double x1, double y1, int count, unsigned seed) {
    static constexpr Colour kCores[] = {0xe2a81b, 0x1f64aa, 0xffffff, 0x3f9d4c, 0xd94a4a, 0x7ec8f0};
    std::mt19937 dice(seed);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(dice); };
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        // The area bounds the point each piece turns about, not its corners, which can stick out
        // by about 5 units. A caller that needs a hard edge must clip, as the cup-won panel does.
        cairo_translate(cr, u(x0, x1), u(y0, y1));
        cairo_rotate(cr, u(0, kTau));
        cairo_rectangle(cr, -4, -1.6, u(5, 9), 3.2);
        // The 6 matches the number of colours in kCores; change them together.
        fill(cr, kCores[i % 6], u(0.6, 0.95));
        cairo_restore(cr);
    }
}

}  // namespace hfc::season_art

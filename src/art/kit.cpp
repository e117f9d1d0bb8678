// The painting vocabulary: what every picture of the game is made from.
#include "art/kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "art/fonts.h"

namespace hfc::kit {

namespace {

// Draws the shared shapes, surfaces, lettering and icons through cairo. Shape helpers such as
// rounded and oval add an outline to the context's current path; fill and stroke then colour that
// path and use it up, so a second pass needs the outline built again. Colours are 0xRRGGBB values
// that channel turns into cairo's 0 to 1 range, scaled by a light factor. Larger pieces such as
// plate, crowd and night_stadium are layered from these helpers, back to front. The source, line
// cap and line join belong to the context, so they can outlast the call that set them.
constexpr double kTau = 6.283185307179586;

// Shift 16 takes the red byte, 8 the green, 0 the blue. The cap matters when light is above 1:
// 0x80 at 1.2 gives 128 / 255 * 1.2 = 0.60, while 0xff at 1.14 is held at 1.
double channel(Colour c, int shift, double light) { return std::min(1.0, ((c >> shift) & 0xff) / 255.0 * light); }

}  // namespace

void ink(cairo_t* cr, Colour c, double alpha, double light) {
    cairo_set_source_rgba(cr, channel(c, 16, light), channel(c, 8, light), channel(c, 0, light), alpha);
}

// Expects the outline to be in the path already; cairo_fill clears it afterwards.
void fill(cairo_t* cr, Colour c, double alpha, double light) {
    ink(cr, c, alpha, light);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, Colour c, double width, double alpha, double light) {
    ink(cr, c, alpha, light);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held between 0 and half the shorter side, so the corners cannot overlap: a 100
    // x 20 box asked for 16 gets 10, and its ends become half circles.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path, a line would run from the path's last point to the first arc. The
    // later arcs rely on that same joining line for the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kTau / 4, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kTau / 4);
    cairo_arc(cr, x + r, y + h - r, r, kTau / 4, kTau / 2);
    cairo_arc(cr, x + r, y + r, r, kTau / 2, 3 * kTau / 4);
    cairo_close_path(cr);
}

void oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle below is stretched to the two radii. The floor keeps the matrix invertible;
    // a zero scale would put the whole context into an error state.
    cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    // The path survives the restore, since cairo does not save it with the state. Undoing the
    // scale before the caller strokes keeps the line equally thick all round.
    cairo_restore(cr);
}

// Only sets the source; the caller fills or paints afterwards. Beyond y0 and y1 the end colours
// carry on, as cairo pads gradients by default.
void fade(cairo_t* cr, double y0, double y1, Colour top, Colour bottom, double light_top, double light_bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, channel(top, 16, light_top), channel(top, 8, light_top),
                                     channel(top, 0, light_top));
    cairo_pattern_add_color_stop_rgb(g, 1, channel(bottom, 16, light_bottom), channel(bottom, 8, light_bottom),
                                     channel(bottom, 0, light_bottom));
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so this releases only the one taken at
    // creation.
    cairo_pattern_destroy(g);
}

void fill_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(g, s.at, channel(s.c, 16, 1), channel(s.c, 8, 1), channel(s.c, 0, 1),
                                          s.alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Colour c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, channel(c, 16, 1), channel(c, 8, 1), channel(c, 0, 1), alpha);
    // The outer stop repeats the colour with alpha 0, so the light thins out without shifting
    // towards another hue.
    cairo_pattern_add_color_stop_rgba(g, 1, channel(c, 16, 1), channel(c, 8, 1), channel(c, 0, 1), 0);
    cairo_set_source(cr, g);
    // Nothing shows beyond the radius; painting the whole picture would cost a gradient for every one of its pixels.
    // The caller's path is kept, as a paint would keep it.
    cairo_path_t* path = cairo_copy_path(cr);
    // The path must be emptied first, or the fill below would paint the gradient into the caller's
    // outline as well.
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - radius, cy - radius, 2 * radius, 2 * radius);
    cairo_fill(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    cairo_pattern_destroy(g);
}

void plate(cairo_t* cr, double x, double y, double w, double h, Colour c, double r, double lip, double light) {
    // Three shadows of growing spread overlap into a soft edge: one layer darkens by 0.09 at the
    // rim, and all three together by 1 - 0.91^3, about 0.25. They sit 4 units low, as if lit from
    // above.
    for (double spread : {6.0, 4.0, 2.0}) {
        rounded(cr, x - spread, y - spread + 4, w + 2 * spread, h + 2 * spread + lip, r + spread);
        fill(cr, 0x000000, 0.09);
    }
    // The darker copy, moved down by lip, is covered by the face except for a strip at the foot,
    // which reads as the plate's thickness.
    rounded(cr, x, y + lip, w, h, r);
    fill(cr, c, 1, 0.55 * light);
    rounded(cr, x, y, w, h, r);
    fade(cr, y, y + h, c, c, 1.14 * light, 0.9 * light);
    // The outline is kept so that the thin white edge can be stroked along the same path.
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1, 0.22);
}

// A banner with swallow-tailed ends, centred on (cx, cy), under a heading.
void heading_banner(cairo_t* cr, double cx, double cy, double w, double h) {
    for (int side : {-1, 1}) {
        // The tails start under the plate, which is drawn after them and hides the joint. For w
        // 200 and h 40 a tail runs from 88 to 122 units off the centre, while the plate ends at
        // 100; side mirrors the shape.
        const double inner = cx + side * w * 0.44, outer = cx + side * (w * 0.5 + h * 0.55);
        cairo_move_to(cr, inner, cy - h * 0.32);
        cairo_line_to(cr, outer, cy - h * 0.32);
        cairo_line_to(cr, outer - side * h * 0.3, cy + h * 0.12);
        cairo_line_to(cr, outer, cy + h * 0.56);
        cairo_line_to(cr, inner, cy + h * 0.56);
        cairo_close_path(cr);
        fill(cr, kClubBlue, 1, 0.55);
    }
    plate(cr, cx - w / 2, cy - h / 2, w, h, kPanel, 10, 4, 1.2);
    rounded(cr, cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, 6);
    stroke(cr, kGold, 1.6, 0.85);
}

void pill(cairo_t* cr, double x, double y, double w, double h, Colour cap) {
    rounded(cr, x + 1, y + 3, w, h, h / 2);
    fill(cr, 0x000000, 0.25);
    rounded(cr, x, y, w, h, h / 2);
    fade(cr, y, y + h, 0xffffff, kPaper, 1, 0.92);
    cairo_fill(cr);
    // The cap fills the round left end, leaving a 3 unit ring of paper around it.
    oval(cr, x + h / 2, y + h / 2, h / 2 - 3, h / 2 - 3);
    fill(cr, cap);
}

// Fills the rectangle with rows of heads and shoulders. One generator, seeded by the caller,
// supplies every random choice, so adding or moving a draw changes all the figures after it. The
// step must be above 0, or the loops would not end.
void crowd(cairo_t* cr, double x0, double y0, double x1, double y1, double step, double light, unsigned seed) {
    // The bounds given to pick below must match the lengths of these two tables. Club blue stands
    // twice, so it comes up for two shirts in seven.
    static constexpr Colour kShirts[] = {kClubBlue, kClubBlue, 0x2a7fd4, 0xffffff, kGold, kSteel, kOpponentRed};
    static constexpr Colour kSkins[] = {0xf6d2b0, 0xe8b48a, 0xc98c5e, 0x9c6540, 0x6d4429};
    std::mt19937 dice(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(dice); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill(cr, kPanel, 1, 0.7);
    int row = 0;
    for (double y = y0; y < y1; y += step, ++row) {
        // Odd rows start half a step to the right, so heads show between the shoulders of the row
        // behind. Rows go from top to bottom and each overlaps the one before.
        for (double x = x0 + (row % 2) * step / 2; x < x1; x += step) {
            const double px = x + uniform(-1, 1), lift = uniform(0, step * 0.25);
            oval(cr, px, y + step * 0.9 - lift, step * 0.46, step * 0.5);
            fill(cr, kShirts[pick(7)], 1, light * uniform(0.6, 1));
            oval(cr, px, y + step * 0.25 - lift, step * 0.26, step * 0.28);
            fill(cr, kSkins[pick(5)], 1, light);
        }
    }
}

void night_stadium(cairo_t* cr, unsigned seed) {
    fade(cr, 0, 330, kNavy, 0x1d4478);
    cairo_paint(cr);
    // The last row starts at y 324 and its shoulders can reach 324 + 7.2 + 4 = 335.2, past the
    // stand's edge at 330. The steel board drawn later, from 326 to 342, covers that spill, and
    // the roof covers the tops of the first row.
    crowd(cr, 0, 196, 1000, 330, 8, 0.5, seed);
    cairo_move_to(cr, 0, 150);
    cairo_curve_to(cr, 300, 196, 700, 196, 1000, 150);
    cairo_line_to(cr, 1000, 200);
    cairo_curve_to(cr, 700, 216, 300, 216, 0, 200);
    fill(cr, kNavy);
    cairo_rectangle(cr, 0, 326, 1000, 16);
    fill(cr, kSteel);
    // The mown strips are 70 wide at the far edge and 190 at the near one, which gives the
    // perspective. Strip 5 has its left edge at x 500 at both ends, so the fan opens evenly from
    // the middle; the range runs past both sides to fill the lower corners.
    for (int i = -8; i < 18; ++i) {
        cairo_move_to(cr, i * 70 + 150, 342);
        cairo_line_to(cr, i * 70 + 220, 342);
        cairo_line_to(cr, i * 190 - 260, 562);
        cairo_line_to(cr, i * 190 - 450, 562);
        fill(cr, (i % 2 + 2) % 2 ? kGrassDark : kGrass, 1, 0.72);
    }
    oval(cr, 500, 450, 260, 58);
    cairo_move_to(cr, 500, 342);
    cairo_line_to(cr, 500, 562);
    stroke(cr, 0xffffff, 2.5, 0.35);
    for (double x : {300.0, 700.0}) {
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x, 190);
        stroke(cr, kNavy, 5);
        glow(cr, x, 112, 230, 0xcfe6ff, 0.3);
        // All ten lamps, two rows of five, gather in one path and are filled together below.
        for (int i = 0; i < 10; ++i) oval(cr, x - 20 + (i % 5) * 10, 106 + (i / 5) * 10, 3.6, 3.6);
        fill(cr, 0xffffff);
    }
}

// Draws one layout with y at its middle height and x at its left, centre or right according to
// align. Any path the caller has pending is lost, because the path is cleared at the end.
void text(cairo_t* cr, std::string_view s, int font, double size, double x, double y, Colour c, Align align,
          bool shadow, double max_width) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font_description(font));
    const std::string str(s);
    pango_layout_set_text(layout, str.c_str(), static_cast<int>(str.size()));
    PangoRectangle logical;
    // Shrinks the text until it fits max_width; 0 or less means no limit. Width need not follow
    // size exactly, so each try aims 2% under and measures again: 200 wide for a limit of 100
    // multiplies the size by 0.49. After ten tries the last measured layout is drawn even if still
    // too wide.
    for (int tries = 0; tries < 10; ++tries) {
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_cairo_update_layout(cr, layout);
        pango_layout_get_extents(layout, nullptr, &logical);
        const double w = logical.width / double(PANGO_SCALE);
        if (max_width <= 0 || w <= max_width) break;
        size *= max_width / w * 0.98;
    }
    pango_font_description_free(desc);
    const double w = logical.width / double(PANGO_SCALE), h = logical.height / double(PANGO_SCALE);
    // Takes out the layout's own left offset, so that alignment counts from the logical box.
    double left = x - logical.x / double(PANGO_SCALE);
    if (align == Align::centre) left -= w / 2;
    if (align == Align::right) left -= w;
    const double top = y - h / 2;
    if (shadow) {
        cairo_move_to(cr, left + 1, top + 2);
        ink(cr, 0x000000);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_move_to(cr, left, top);
    ink(cr, c);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
    g_object_unref(layout);
}

void icon_gear(cairo_t* cr, double cx, double cy, double size, Colour c) {
    const double r = size * 0.42, teeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = kTau * i / (teeth * 2), a1 = kTau * (i + 1) / (teeth * 2);
        const double rr = i % 2 ? r * 0.78 : r;
        // Sixteen arcs alternate between the full radius and 0.78 of it; the line cairo adds
        // between one arc and the next forms the flank of a tooth.
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.34, kTau, 0);
    ink(cr, c);
    // Under this rule the inner circle becomes a hole. The winding rule is put back afterwards
    // because later fills on the context would inherit the change.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void icon_save(cairo_t* cr, double cx, double cy, double size, Colour c) {
    const double s = size * 0.8, x = cx - s / 2, y = cy - s / 2;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.78, y);
    cairo_line_to(cr, x + s, y + s * 0.22);
    cairo_line_to(cr, x + s, y + s);
    cairo_line_to(cr, x, y + s);
    cairo_close_path(cr);
    fill(cr, c);
    cairo_rectangle(cr, x + s * 0.2, y + s * 0.08, s * 0.5, s * 0.28);
    fill(cr, kSteel);
    // The body colour is laid over the steel again, so this bar looks like a slot cut through it.
    cairo_rectangle(cr, x + s * 0.52, y + s * 0.12, s * 0.12, s * 0.2);
    fill(cr, c);
    rounded(cr, x + s * 0.16, y + s * 0.52, s * 0.68, s * 0.4, s * 0.05);
    fill(cr, kSteel);
}

void icon_back(cairo_t* cr, double cx, double cy, double size, Colour c) {
    cairo_move_to(cr, cx + size * 0.12, cy - size * 0.32);
    cairo_line_to(cr, cx - size * 0.2, cy);
    cairo_line_to(cr, cx + size * 0.12, cy + size * 0.32);
    // The cap and join stay round on the context after this icon.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, c, size * 0.14);
}

void icon_speaker(cairo_t* cr, double cx, double cy, double size, Colour c, bool on) {
    const double s = size;
    cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.32);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
    cairo_close_path(cr);
    fill(cr, c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        for (double r : {0.16, 0.28}) {
            // Keeps the two sound arcs, each reaching 0.9 radians above and below the axis, from
            // being tied to an earlier point.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.06, cy, s * r, -0.9, 0.9);
            stroke(cr, c, s * 0.07);
        }
    } else {
        cairo_move_to(cr, cx + s * 0.14, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.38, cy + s * 0.14);
        cairo_move_to(cr, cx + s * 0.38, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.14, cy + s * 0.14);
        stroke(cr, 0xd23a3a, s * 0.08);
    }
}

void flag_england(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    rounded(cr, x, y, w, h, h * 0.12);
    // The clip rounds the corners of everything painted until the restore; a clip can only shrink,
    // so the restore is what lifts it.
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, 0xffffff);
    cairo_rectangle(cr, x + w / 2 - h * 0.1, y, h * 0.2, h);
    cairo_rectangle(cr, x, y + h * 0.4, w, h * 0.2);
    fill(cr, 0xce1124);
    cairo_restore(cr);
}

void flag_brazil(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    rounded(cr, x, y, w, h, h * 0.12);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, 0x009c3b);
    cairo_move_to(cr, x + w * 0.5, y + h * 0.1);
    cairo_line_to(cr, x + w * 0.92, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.5, y + h * 0.9);
    cairo_line_to(cr, x + w * 0.08, y + h * 0.5);
    cairo_close_path(cr);
    fill(cr, 0xffdf00);
    oval(cr, x + w / 2, y + h / 2, h * 0.24, h * 0.24);
    fill(cr, 0x002776);
    // A second clip, to the disc, trims the ends of the white band. The disc is built again
    // because filling it used up its path, and the inner restore returns to the flag's own clip.
    cairo_save(cr);
    oval(cr, x + w / 2, y + h / 2, h * 0.24, h * 0.24);
    cairo_clip(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w * 0.42, y + h * 0.98, h * 0.56, -1.75, -0.6);
    stroke(cr, 0xffffff, h * 0.06);
    cairo_restore(cr);
    cairo_restore(cr);
}

void flag_spain(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    rounded(cr, x, y, w, h, h * 0.12);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, 0xaa151b);
    cairo_rectangle(cr, x, y + h * 0.25, w, h * 0.5);
    fill(cr, 0xf1bf00);
    rounded(cr, x + w * 0.24, y + h * 0.36, w * 0.12, h * 0.28, w * 0.02);
    // At 0.85 a little of the yellow band shows through the emblem.
    fill(cr, 0xaa151b, 0.85);
    cairo_restore(cr);
}

}  // namespace hfc::kit

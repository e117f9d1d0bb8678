// Painter of the title backdrop: floodlit stands, an old crest with a ribbon, and the name.
#include "art/front/title_art.h"

#include <cmath>

#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the title backdrop and the window icon with Cairo from back to front, so the order of
// calls is the order of layers. Both painters share one crest, which scales with the width and
// height it is given while its rims stay fixed in pixels. The accessors at the end tie each
// painter to a picture size and origin.
void crest(cairo_t* cr, double cx, double top, double w, double h) {
    auto outline = [&](double inset) {
        const double l = cx - w / 2 + inset, r = cx + w / 2 - inset, t = top + inset, b = top + h - inset;
        cairo_move_to(cr, l, t);
        cairo_line_to(cr, r, t);
        cairo_line_to(cr, r, t + (b - t) * 0.52);
        cairo_curve_to(cr, r, t + (b - t) * 0.8, cx + w * 0.12, b - (b - t) * 0.06, cx, b);
        cairo_curve_to(cr, cx - w * 0.12, b - (b - t) * 0.06, l, t + (b - t) * 0.8, l, t + (b - t) * 0.52);
        cairo_close_path(cr);
    };
    outline(-4);
    fill(cr, 0x000000, 0.35);
    outline(0);
    fill(cr, kGold);
    outline(7);
    fade(cr, top, top + h, kClubBlue, kPanel, 1.2, 0.8);
    cairo_fill(cr);
    // Two stripes and a ball: the old club's arms.
    cairo_save(cr);
    // The clip keeps the stripes inside the blue field. A Cairo clip can only shrink, so the save
    // and restore around it are what free the ball and the year from it.
    outline(7);
    cairo_clip(cr);
    for (double x : {cx - w * 0.22, cx + w * 0.1}) {
        cairo_rectangle(cr, x, top, w * 0.12, h);
        fill(cr, 0xffffff, 0.12);
    }
    cairo_restore(cr);
    oval(cr, cx, top + h * 0.47, w * 0.2, w * 0.2);
    fill(cr, 0xffffff);
    for (int i = 0; i < 5; ++i) {
        // Starts at minus a quarter turn, which is straight up with y down. The five spots and the
        // centre one gather in one path for a single fill.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        oval(cr, cx + std::cos(a) * w * 0.13, top + h * 0.47 + std::sin(a) * w * 0.13, w * 0.045, w * 0.045);
    }
    oval(cr, cx, top + h * 0.47, w * 0.07, w * 0.07);
    fill(cr, kNavy);
    text(cr, "1952", font_id(Font::button), h * 0.11, cx, top + h * 0.16, kGold);
}

void ribbon(cairo_t* cr, double cx, double cy, double w, double h) {
    // The tails go first because they start at 0.42 w and the band, which reaches 0.5 w, must
    // cover their inner ends.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * w * 0.42, cy - h * 0.3);
        cairo_line_to(cr, cx + side * w * 0.62, cy - h * 0.3);
        cairo_line_to(cr, cx + side * w * 0.55, cy + h * 0.1);
        cairo_line_to(cr, cx + side * w * 0.62, cy + h * 0.5);
        cairo_line_to(cr, cx + side * w * 0.42, cy + h * 0.5);
        cairo_close_path(cr);
        fill(cr, kOpponentRed, 1, 0.7);
    }
    rounded(cr, cx - w / 2, cy - h / 2, w, h, 6);
    fade(cr, cy - h / 2, cy + h / 2, 0xc8323a, kOpponentRed);
    cairo_fill(cr);
    rounded(cr, cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10, 4);
    stroke(cr, kGold, 1.5, 0.8);
}

void paint_title(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 11);
    // Darken the middle so the logo and buttons stand out.
    cairo_pattern_t* g = cairo_pattern_create_radial(500, 250, 40, 500, 250, 420);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.04, 0.09, 0.16, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.09, 0.16, 0);
    paint_soft(cr, g);
    cairo_pattern_destroy(g);
    crest(cr, 500, 40, 118, 140);
    ribbon(cr, 500, 222, 430, 70);
    // The black copy, 1 right and 3 down, is the shadow and must come before the white one.
    text(cr, "HEIRLOOM FC", font_id(Font::button), 60, 501, 225, 0x000000);
    text(cr, "HEIRLOOM FC", font_id(Font::button), 60, 500, 222, 0xffffff);
}

void paint_icon(PaintContext& p, int) {
    rounded(p.cr, 2, 2, 60, 60, 14);
    fill(p.cr, kNavy);
    // Even the crest's shadow, 4 wider all round, stays on the plate: it spans 7 to 57 across and
    // 3 to 61 down.
    crest(p.cr, 32, 7, 42, 50);
}

}  // namespace

const Picture& app_icon() {
    static const Picture p{"app_icon", {64, 64}, {0, 0}, 1, paint_icon, {}, {}};
    return p;
}

const Picture& title_backdrop() {
    static const Picture p{"title_backdrop", {1000, 562}, {0, 0}, 1, paint_title, {}, {}};
    return p;
}

}  // namespace hfc::pictures

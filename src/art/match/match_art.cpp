// Painters of the match screen.
#include "art/match/match_art.h"

#include "art/footballer/figure.h"
#include "art/paint/boxed_picture.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// An LED readout: a dark glass box in a steel rim, with the unlit segments showing faintly.
void readout(cairo_t* cr, double cx, double cy, double w, double h, Colour lit, std::string_view ghost, double size) {
    // Painted from the bottom up: shadow, steel rim, dark glass, unlit segments, tint and glare.
    // (cx, cy) is the middle of the glass.
    rounded(cr, cx - w / 2 - 3, cy - h / 2 - 2, w + 6, h + 6, 10);
    fill(cr, 0x000000, 0.4);
    rounded(cr, cx - w / 2, cy - h / 2, w, h, 8);
    fill(cr, kSteel, 1, 0.8);
    rounded(cr, cx - w / 2 + 3, cy - h / 2 + 3, w - 6, h - 6, 6);
    fade(cr, cy - h / 2, cy + h / 2, 0x05080d, 0x111a26);
    cairo_fill(cr);
    text(cr, ghost, font_id(Font::digits), size, cx, cy, lit);
    // The ghost digits were drawn in the full lit colour; this nearly opaque layer leaves about
    // 14% of them visible. Painted before them, it would leave them fully lit.
    rounded(cr, cx - w / 2 + 3, cy - h / 2 + 3, w - 6, h - 6, 6);
    fill(cr, 0x05080d, 0.86);
    // Glare across the upper half of the glass.
    rounded(cr, cx - w / 2 + 6, cy - h / 2 + 5, w - 12, h * 0.3, 4);
    fill(cr, 0xffffff, 0.05);
}

// A score plate: light, with the unlit "8" behind the digit.
void score_plate(cairo_t* cr, double cx, double cy) {
    plate(cr, cx - 42, cy - 38, 84, 76, kPaper, 10, 4);
    // An 8 uses all seven segments of a digit, and its colour is only a little darker than the
    // plate.
    text(cr, "8", font_id(Font::digits), 54, cx, cy, 0xe4dccb);
}

void name_plate(cairo_t* cr, double x, double y, double w, double h) {
    plate(cr, x, y, w, h, kPaper, 10, 3);
    // A pale sheen over the upper 42% of the plate.
    rounded(cr, x + 3, y + 3, w - 6, h * 0.42, 8);
    fill(cr, 0xffffff, 0.35);
}

void paint_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 23);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    // Dims the stadium before any panel is painted, so that the panels keep their full colours.
    fill(cr, kNavy, 0.42);
    // Light falling on the pitch from the stands.
    glow(cr, 500, 560, 420, 0x6fbf73, 0.12);
    // The scoreboard bar.
    plate(cr, 10, 4, 980, 96, kPanel, 14, 4);
    rounded(cr, 18, 10, 964, 82, 10);
    stroke(cr, 0xffffff, 1, 0.08);
    // The plates take their places from the shared boxes, while the score plates and the readout
    // have fixed centres.
    for (const Box& b : {kPlacaNomeTime, kPlacaNomeAdversario})
        name_plate(cr, b.min.x, b.min.y, b.size().x, b.size().y);
    score_plate(cr, 345, 60);
    score_plate(cr, 627, 60);
    readout(cr, 490, 58, 104, 60, 0x3a2207, "88", 44);
    // Two floodlight heads peeping under the bar.
    for (double x : {302.0, 700.0}) {
        // Two rows of five, from 20 left to 20 right of x; i / 5 must stay an integer division.
        for (int i = 0; i < 10; ++i) oval(cr, x - 20 + (i % 5) * 10, 108 + (i / 5) * 9, 3.4, 3.4);
        fill(cr, 0xdfe9f5, 0.75);
    }
    // The commentary panel.
    plate(cr, 50, 128, 900, 306, kPanel, 18, 5);
    rounded(cr, 60, 138, 880, 286, 12);
    stroke(cr, 0xffffff, 1, 0.07);
}

// Frame 1 is the light row with a shadow, any other the dark steel one. The row spans 5 to 51, so
// its middle is the 28 that commentary_row passes.
void paint_row(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const double x = 62, y = 5, w = 764, h = 46;
    if (frame == 1) {
        rounded(cr, x, y + 2, w, h, 9);
        fill(cr, 0x000000, 0.25);
        rounded(cr, x, y, w, h, 9);
        fade(cr, y, y + h, 0xfbf8f0, kPaper, 1, 0.97);
        cairo_fill(cr);
    } else {
        rounded(cr, x, y, w, h, 9);
        fade(cr, y, y + h, kSteel, kSteel, 0.98, 0.86);
        cairo_fill(cr);
        rounded(cr, x + 0.5, y + 0.5, w - 1, h - 1, 9);
        stroke(cr, 0xffffff, 1, 0.08);
    }
}

void paint_goal_icon(PaintContext& p, int) {
    // Moves the origin to the middle of the 32 x 32 box, the same point that goal_icon passes.
    cairo_translate(p.cr, 16, 16);
    paint_ball(p.cr, 13, 18);
}

void paint_stance(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Frame 1 is the gold button with a stronger sheen, any other the steel one.
    const Colour face = frame == 1 ? kGold : kSteel;
    plate(cr, 6, 4, 178, 42, face, 10, 5, frame == 1 ? 1.05 : 1);
    rounded(cr, 9, 6, 172, 16, 7);
    fill(cr, 0xffffff, frame == 1 ? 0.16 : 0.08);
}

}  // namespace

const Picture& match_backdrop() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the other three pictures work alike.
    static const Picture p = boxed_picture("match_backdrop", {1000, 562}, {0, 0}, 1, paint_backdrop);
    return p;
}
const Picture& commentary_row() {
    static const Picture p = boxed_picture("commentary_row", {840, 56}, {0, 28}, 2, paint_row);
    return p;
}
const Picture& goal_icon() {
    static const Picture p = boxed_picture("goal_icon", {32, 32}, {16, 16}, 1, paint_goal_icon);
    return p;
}
const Picture& stance_button() {
    static const Picture p = boxed_picture("stance_button", {190, 56}, {95, 28}, 2, paint_stance);
    return p;
}

}  // namespace hfc::pictures

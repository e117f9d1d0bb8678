// Painters of the events screen and its bank and wheel icons.
#include "art/season/bank_art.h"

#include <cmath>

#include "art/paint/boxed_picture.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// --- The events screen -------------------------------------------------------------------------------------

void paint_events(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 31);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    fill(cr, kNavy, 0.35);
    // The club's match-day board, holding the bank, the wheel and the letters.
    plate(cr, 120, 96, 760, 208, kPanel, 20, 6);
    // This outline is inset 12 units from the plate on every side: 120 + 12 = 132, 96 + 12 = 108,
    // and 760 - 24 by 208 - 24 gives 736 x 184. Move the plate and this rectangle, the dividers,
    // the bolts and the clip below must move too.
    rounded(cr, 132, 108, 736, 184, 14);
    stroke(cr, kGold, 1.5, 0.55);
    for (double x : {375.0, 625.0}) {
        cairo_move_to(cr, x, 126);
        cairo_line_to(cr, x, 274);
        stroke(cr, 0xffffff, 1, 0.08);
    }
    // Bolts at the board's corners.
    for (double x : {146.0, 854.0})
        for (double y : {122.0, 278.0}) {
            oval(cr, x, y, 4, 4);
            fill(cr, kGold, 0.8);
        }
    // Brushed steel lines across the board's face.
    cairo_save(cr);
    // The clip repeats the gold line's rectangle so the steel lines stop at its rounded corners.
    rounded(cr, 132, 108, 736, 184, 14);
    cairo_clip(cr);
    // The left ends step from y 110 to 290 in fours, while i % 3 drops the right ends by 0, 1 or 2
    // units, so the lines are not quite parallel.
    for (int i = 0; i < 46; ++i) {
        cairo_move_to(cr, 132, 110 + i * 4);
        cairo_line_to(cr, 868, 110 + i * 4 + (i % 3));
        stroke(cr, 0xffffff, 0.6, 0.025);
    }
    // Dropping the clip here matters: the tunnel lies mostly below y 292 and would otherwise be
    // cut away.
    cairo_restore(cr);
    // The players' tunnel behind NEXT MATCH: an arch in the stand with its warm light, a blue roof with a gold trim,
    // and the light spilling onto the pitch.
    cairo_move_to(cr, 300, 446);
    cairo_line_to(cr, 300, 352);
    // With ends at 352 and controls at 280, the curve peaks at 0.25 * 352 + 0.75 * 280 = 298, not
    // at 280.
    cairo_curve_to(cr, 300, 280, 700, 280, 700, 352);
    cairo_line_to(cr, 700, 446);
    cairo_close_path(cr);
    fill(cr, 0x000000, 0.35);
    cairo_move_to(cr, 312, 440);
    cairo_line_to(cr, 312, 360);
    cairo_curve_to(cr, 312, 294, 688, 294, 688, 360);
    cairo_line_to(cr, 688, 440);
    cairo_close_path(cr);
    fill_gradient(cr, 0, 294, 0, 440, {{0, 0x1a2436}, {0.55, 0x6b5a3a}, {1, 0xfff0c0}});
    // The tunnel's walls run in toward its far, lit end.
    for (int side : {-1, 1}) {
        // Multiplying by side mirrors one wall about x = 500: the near edges fall at 312 and 688,
        // the far ones at 416 and 584.
        cairo_move_to(cr, 500 + side * 188, 360);
        cairo_line_to(cr, 500 + side * 84, 378);
        cairo_line_to(cr, 500 + side * 84, 420);
        cairo_line_to(cr, 500 + side * 188, 440);
        cairo_close_path(cr);
        fill(cr, 0x000000, 0.28);
    }
    cairo_move_to(cr, 300, 352);
    cairo_curve_to(cr, 300, 280, 700, 280, 700, 352);
    // The inner curve runs back from right to left, so the two curves enclose a thin band instead
    // of crossing.
    cairo_line_to(cr, 688, 360);
    cairo_curve_to(cr, 688, 294, 312, 294, 312, 360);
    cairo_close_path(cr);
    fill_gradient(cr, 0, 280, 0, 360, {{0, 0x2a7fd4}, {1, kClubBlue}});
    // The outer curve is traced again on its own so the gold follows only the roof's top edge.
    cairo_move_to(cr, 300, 352);
    cairo_curve_to(cr, 300, 280, 700, 280, 700, 352);
    stroke(cr, kGold, 2.5, 0.9);
    glow(cr, 500, 430, 260, 0xfff3c4, 0.16);
}

// A square card of the board, lit or dim.
void icon_card(cairo_t* cr, bool lit) {
    plate(cr, 12, 10, 126, 126, lit ? kClubBlue : kSteel, 18, 6, lit ? 1.05 : 0.95);
    rounded(cr, 18, 14, 114, 40, 14);
    fill(cr, 0xffffff, 0.07);
}

// Every measure is a fraction of s, so the building scales as one; its lowest step is the widest
// part, 1.12 s, or about 83 units at s = 74.
void bank_building(cairo_t* cr, double cx, double cy, double s, Colour c) {
    // Pediment, four columns, steps.
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.18);
    cairo_line_to(cr, cx, cy - s * 0.46);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.18);
    cairo_close_path(cr);
    fill(cr, c);
    oval(cr, cx, cy - s * 0.27, s * 0.07, s * 0.07);
    fill(cr, kPanel);
    cairo_rectangle(cr, cx - s * 0.46, cy - s * 0.16, s * 0.92, s * 0.06);
    fill(cr, c);
    for (int i = 0; i < 4; ++i) {
        const double x = cx - s * 0.36 + i * s * 0.24;
        rounded(cr, x - s * 0.055, cy - s * 0.08, s * 0.11, s * 0.38, s * 0.02);
        fill(cr, c);
    }
    cairo_rectangle(cr, cx - s * 0.5, cy + s * 0.32, s, s * 0.06);
    cairo_rectangle(cr, cx - s * 0.56, cy + s * 0.4, s * 1.12, s * 0.06);
    fill(cr, c);
}

// The lower disc goes first, so the face leaves only a crescent of it showing as the coin's
// thickness.
void coin(cairo_t* cr, double cx, double cy, double r) {
    oval(cr, cx, cy + r * 0.18, r, r * 0.9);
    fill(cr, kGold, 1, 0.6);
    oval(cr, cx, cy, r, r * 0.9);
    fill(cr, kGold);
    oval(cr, cx, cy, r * 0.7, r * 0.62);
    stroke(cr, 0xffffff, r * 0.1, 0.45);
    text(cr, "$", font_id(Font::button), r * 1.05, cx, cy, 0x8a5a06);
}

void paint_bank_icon(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    icon_card(cr, true);
    bank_building(cr, 68, 72, 74, 0xf2e6c4);
    coin(cr, 108, 104, 17);
}

// A small wheel of four colours with its pointer.
void mini_wheel(cairo_t* cr, double cx, double cy, double r, bool lit) {
    // Eight sectors take these four colours by i % 4, so each colour appears twice, on opposite
    // sides.
    static constexpr Colour kColours[4] = {kClubBlue, kGold, kOpponentRed, 0xf4efe2};
    const double light = lit ? 1 : 0.55;
    oval(cr, cx, cy + 3, r + 6, r + 6);
    fill(cr, 0x000000, 0.3);
    oval(cr, cx, cy, r + 5, r + 5);
    fill(cr, kGold, 1, light * 0.9);
    for (int i = 0; i < 8; ++i) {
        // Starting at the hub makes each piece a wedge; the arc alone would close along its chord.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, i * kPi / 4, (i + 1) * kPi / 4);
        cairo_close_path(cr);
        fill(cr, kColours[i % 4], 1, light);
    }
    oval(cr, cx, cy, r * 0.2, r * 0.2);
    fill(cr, kGold, 1, light);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // The bulbs sit at r + 2.5, halfway across the gold rim, which ends at r + 5.
        oval(cr, cx + std::cos(a) * (r + 2.5), cy + std::sin(a) * (r + 2.5), 1.8, 1.8);
        fill(cr, lit ? 0xfff6d0 : 0x8d7a4c);
    }
    // Drawn last, the pointer overlaps the rim and its tip reaches 6 units inside the coloured
    // sectors.
    cairo_move_to(cr, cx - 9, cy - r - 14);
    cairo_line_to(cr, cx + 9, cy - r - 14);
    cairo_line_to(cr, cx, cy - r + 6);
    cairo_close_path(cr);
    fill(cr, lit ? 0xffffff : 0xb4bcc8);
}

void paint_wheel_icon(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const bool lit = frame == 1;
    // The glow must precede the card, which then covers its middle and leaves a halo; 75, 73 is
    // the card's centre.
    if (lit) glow(cr, 75, 73, 75, kGold, 0.8);
    icon_card(cr, lit);
    mini_wheel(cr, 75, 78, 38, lit);
    if (!lit) {
        // A clock face: the wheel waits for more matches.
        oval(cr, 114, 112, 15, 15);
        fill(cr, kNavy);
        oval(cr, 114, 112, 12, 12);
        stroke(cr, 0xffffff, 2, 0.8);
        cairo_move_to(cr, 114, 104);
        cairo_line_to(cr, 114, 112);
        cairo_line_to(cr, 120, 115);
        stroke(cr, 0xffffff, 2, 0.8);
    }
}

}  // namespace

// The function-local static is built once, on the first call, even if threads race, and the
// returned reference stays valid while the program runs.
const Picture& events_backdrop() {
    static const Picture p = boxed_picture("events_backdrop", {1000, 562}, {0, 0}, 1, paint_events);
    return p;
}
const Picture& bank_icon_button() {
    static const Picture p = boxed_picture("bank_icon_button", {150, 150}, {75, 75}, 1, paint_bank_icon);
    return p;
}
// Two frames are declared because the painter tells frame 1, lit, from frame 0, dim with the
// clock.
const Picture& wheel_icon_button() {
    static const Picture p = boxed_picture("wheel_icon_button", {150, 150}, {75, 75}, 2, paint_wheel_icon);
    return p;
}

}  // namespace hfc::pictures

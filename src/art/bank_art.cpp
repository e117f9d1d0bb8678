// Painters of the events screen and the bank counter.
#include "art/bank_art.h"

#include <cmath>

#include "art/fonts.h"
#include "art/kit.h"
#include "art/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the backdrop and icon buttons of the events screen, and the hall, banknote and display of
// the bank counter. Each painter draws one frame with cairo in the picture's own coordinates,
// strictly back to front, so a later shape covers an earlier one and the order of the blocks
// matters. The accessors at the end pair a painter with a size, an origin and a number of frames
// in a Picture made once and handed out by reference. The frame number is the only state a painter
// sees: it tells the lit wheel from the dim one and the pressed banknote from the free one.
constexpr Colour kBrass = 0xc99a3c;
constexpr Colour kWood = 0x5b3321;

Picture make(std::string_view name, Vec2 size, Vec2 origin, int frames, PaintFn paint) {
    // The shape is the picture's whole box, so the transparent margin around a card or a note
    // belongs to it too.
    return Picture{name, size, origin, frames, paint, box_shape(size, origin), {}};
}

// --- The events screen -------------------------------------------------------------------------------------

void paint_events(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 31);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    fill(cr, kNavy, 0.35);
    // The club's match-day board, holding the bank, the wheel and the letters.
    plate(cr, 120, 96, 760, 208, kPanel, 20, 6);
    rounded(cr, 132, 108, 736, 184, 14);
    stroke(cr, kGold, 1.5, 0.55);
    // The dividers stand halfway between the columns at 250, 500 and 750, where the screen puts
    // its bank button at 250 and its wheel at 500.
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
    rounded(cr, 132, 108, 736, 184, 14);
    cairo_clip(cr);
    // The 46 lines run from y = 110 to 290, inside the clipped panel of 108 to 292. The i % 3
    // drops each right end by 0, 1 or 2, so the lines are not quite parallel.
    for (int i = 0; i < 46; ++i) {
        cairo_move_to(cr, 132, 110 + i * 4);
        cairo_line_to(cr, 868, 110 + i * 4 + (i % 3));
        stroke(cr, 0xffffff, 0.6, 0.025);
    }
    // Lifts the clip to the board; without it the tunnel below would not show.
    cairo_restore(cr);
    // The players' tunnel behind NEXT MATCH: an arch in the stand with its warm light, a blue roof with a gold trim,
    // and the light spilling onto the pitch.
    cairo_move_to(cr, 300, 446);
    cairo_line_to(cr, 300, 352);
    // The control points lie at 280, but the curve peaks at 352 / 4 + 280 * 3 / 4 = 298.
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
        // The side mirrors the wall about x = 500: the outer edge falls on 312 and 688, the feet
        // of the lit arch.
        cairo_move_to(cr, 500 + side * 188, 360);
        cairo_line_to(cr, 500 + side * 84, 378);
        cairo_line_to(cr, 500 + side * 84, 420);
        cairo_line_to(cr, 500 + side * 188, 440);
        cairo_close_path(cr);
        fill(cr, 0x000000, 0.28);
    }
    cairo_move_to(cr, 300, 352);
    cairo_curve_to(cr, 300, 280, 700, 280, 700, 352);
    // From the end of the outer arch the path steps to the inner one and follows it back from
    // right to left, so that closing it leaves a curved band and not a filled dome.
    cairo_line_to(cr, 688, 360);
    cairo_curve_to(cr, 688, 294, 312, 294, 312, 360);
    cairo_close_path(cr);
    fill_gradient(cr, 0, 280, 0, 360, {{0, 0x2a7fd4}, {1, kClubBlue}});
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

// Every measure is a fraction of `s`, so the building scales as one piece about (cx, cy): it
// reaches 0.46 s above and below that point, and its lowest step is 1.12 s wide.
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
        // The column centres fall at -0.36, -0.12, 0.12 and 0.36 of `s`, evenly about the middle.
        const double x = cx - s * 0.36 + i * s * 0.24;
        rounded(cr, x - s * 0.055, cy - s * 0.08, s * 0.11, s * 0.38, s * 0.02);
        fill(cr, c);
    }
    cairo_rectangle(cr, cx - s * 0.5, cy + s * 0.32, s, s * 0.06);
    cairo_rectangle(cr, cx - s * 0.56, cy + s * 0.4, s * 1.12, s * 0.06);
    fill(cr, c);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    // A darker disc set lower gives the coin its thickness; for r = 17 about 3 units of edge show
    // below the face.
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
    // Four colours over eight slices, so slices facing each other across the hub share a colour.
    static constexpr Colour kColours[4] = {kClubBlue, kGold, kOpponentRed, 0xf4efe2};
    const double light = lit ? 1 : 0.55;
    oval(cr, cx, cy + 3, r + 6, r + 6);
    fill(cr, 0x000000, 0.3);
    oval(cr, cx, cy, r + 5, r + 5);
    fill(cr, kGold, 1, light * 0.9);
    for (int i = 0; i < 8; ++i) {
        // Starting at the centre makes the arc a slice; cairo joins the current point to the arc's
        // start by a line.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, i * kPi / 4, (i + 1) * kPi / 4);
        cairo_close_path(cr);
        fill(cr, kColours[i % 4], 1, light);
    }
    oval(cr, cx, cy, r * 0.2, r * 0.2);
    fill(cr, kGold, 1, light);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        oval(cr, cx + std::cos(a) * (r + 2.5), cy + std::sin(a) * (r + 2.5), 1.8, 1.8);
        fill(cr, lit ? 0xfff6d0 : 0x8d7a4c);
    }
    // The pointer's tip reaches 6 units inside the wheel's edge: for cy = 78 and r = 38 it runs
    // from y = 26 to 46, and the wheel begins at 40.
    cairo_move_to(cr, cx - 9, cy - r - 14);
    cairo_line_to(cr, cx + 9, cy - r - 14);
    cairo_line_to(cr, cx, cy - r + 6);
    cairo_close_path(cr);
    fill(cr, lit ? 0xffffff : 0xb4bcc8);
}

void paint_wheel_icon(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const bool lit = frame == 1;
    // The glow goes under the card, so only the light around its edges is seen.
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

// --- The bank counter --------------------------------------------------------------------------------------

void paint_bank(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // The hall's back wall, lamps along the top.
    fade(cr, 0, 270, kNavy, kPanel);
    // Covers the whole surface with the fade just set as the source, which holds its end colours
    // above and below its range.
    cairo_paint(cr);
    for (double x : {170.0, 500.0, 830.0}) glow(cr, x, 0, 220, 0xffe2a0, 0.14);
    // Pilasters.
    for (double x : {34.0, 944.0}) {
        cairo_rectangle(cr, x, 60, 22, 210);
        fade(cr, 60, 270, kSteel, kPanel, 1.1, 0.8);
        cairo_fill(cr);
    }
    // The cornice and the grille's rail.
    cairo_rectangle(cr, 0, 64, 1000, 8);
    fill(cr, kBrass, 1, 0.8);
    cairo_rectangle(cr, 0, 72, 1000, 3);
    fill(cr, 0x000000, 0.3);
    // The teller's grille between and around the two plaques.
    for (double x = 92; x < 912; x += 18) {
        // The bars also run behind the plaques, which are painted later and hide them.
        cairo_rectangle(cr, x, 75, 4, 190);
        fade(cr, 75, 265, kBrass, kBrass, 1.1, 0.6);
        cairo_fill(cr);
    }
    for (double y : {130.0, 200.0}) {
        cairo_rectangle(cr, 90, y, 822, 3);
        fill(cr, kBrass, 0.9, 0.7);
    }
    // Two dark plaques carry the displays and their titles.
    for (double x : {95.0, 515.0}) {
        plate(cr, x, 84, 390, 128, kPanel, 14, 4);
        rounded(cr, x + 8, 92, 374, 112, 10);
        stroke(cr, kGold, 1.2, 0.5);
    }
    // The counter's marble top, seen from above.
    cairo_rectangle(cr, 0, 262, 1000, 104);
    fade(cr, 262, 366, 0xe9e2d0, 0xcfc5ad);
    cairo_fill(cr);
    // Veins in the marble, the same every time.
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 9; ++i) {
        const double x0 = 40 + i * 118;
        cairo_move_to(cr, x0, 266);
        cairo_curve_to(cr, x0 + 30, 290, x0 - 20, 320, x0 + 40, 362);
        ink(cr, 0x9a927e, 0.25);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 262, 1000, 4);
    fill(cr, 0x000000, 0.25);
    // The brass edge and the wooden front.
    cairo_rectangle(cr, 0, 364, 1000, 10);
    fade(cr, 364, 374, 0xf0c868, kBrass);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 374, 1000, 188);
    fade(cr, 374, 562, kWood, kWood, 0.95, 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 374, 1000, 6);
    fill(cr, 0x000000, 0.35);
    // Planks of the counter's front.
    for (double x = 0; x < 1000; x += 50) {
        // The half unit centres a line one unit wide on a single column of pixels, so it stays
        // sharp at the picture's own scale.
        cairo_move_to(cr, x + 0.5, 380);
        cairo_line_to(cr, x + 0.5, 562);
        stroke(cr, 0x000000, 1, 0.18);
    }
    // The brass-edged strip that carries the terms of a loan.
    cairo_rectangle(cr, 0, 466, 1000, 80);
    fill(cr, 0x1c0f09, 0.55);
    for (double y : {466.0, 545.0}) {
        cairo_rectangle(cr, 0, y, 1000, 2);
        fill(cr, kBrass, 0.7);
    }
}

void paint_banknote(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Frame 1 is the pressed note: it moves down by 3 while its shadow comes closer, from 6 below
    // the note to 2, as if pushed onto the counter.
    const double dy = frame == 1 ? 3 : 0, x = 8, y = 6 + dy, w = 184, h = 70;
    rounded(cr, x - 2, y + (frame == 1 ? 2 : 6), w + 4, h, 6);
    fill(cr, 0x000000, frame == 1 ? 0.2 : 0.3);
    rounded(cr, x, y, w, h, 5);
    fade(cr, y, y + h, 0x3f8f5a, 0x24683d, frame == 1 ? 0.9 : 1, frame == 1 ? 0.9 : 1);
    cairo_fill(cr);
    rounded(cr, x + 6, y + 6, w - 12, h - 12, 4);
    stroke(cr, 0xd8f0d0, 1.5, 0.55);
    // Guilloche rosettes at both ends.
    for (double cx : {x + 24, x + w - 24}) {
        for (int i = 0; i < 6; ++i) {
            // Six nested ovals, from 14 by 18 down to 4 by 6 for i = 5.
            oval(cr, cx, y + h / 2, 14 - i * 2, 18 - i * 2.4);
            stroke(cr, 0xd8f0d0, 0.8, 0.35);
        }
    }
    // A darker middle band for the label.
    rounded(cr, x + 34, y + 13, w - 68, h - 26, 6);
    fill(cr, 0x0d3a1f, 0.5);
}

void paint_display(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    rounded(cr, 4, 6, 352, 62, 12);
    fill(cr, 0x000000, 0.35);
    rounded(cr, 4, 4, 352, 60, 12);
    fade(cr, 4, 64, 0xf0c868, 0x8a6420);
    cairo_fill(cr);
    rounded(cr, 10, 10, 340, 48, 8);
    fade(cr, 10, 58, 0x07101d, 0x12233c);
    cairo_fill(cr);
    rounded(cr, 14, 12, 332, 14, 6);
    fill(cr, 0xffffff, 0.06);
}

}  // namespace

const Picture& events_backdrop() {
    // A local static is built at the first call, and C++ guards that against two threads at once;
    // the reference stays valid while the program runs. The accessors below work alike.
    static const Picture p = make("events_backdrop", {1000, 562}, {0, 0}, 1, paint_events);
    return p;
}
const Picture& bank_backdrop() {
    static const Picture p = make("bank_backdrop", {1000, 562}, {0, 0}, 1, paint_bank);
    return p;
}
const Picture& bank_icon_button() {
    static const Picture p = make("bank_icon_button", {150, 150}, {75, 75}, 1, paint_bank_icon);
    return p;
}
const Picture& wheel_icon_button() {
    // The origin is the middle of the 150 by 150 picture, so the button's position is its centre.
    // The two frames are dim and lit, in the order BotaoIcone picks them.
    static const Picture p = make("wheel_icon_button", {150, 150}, {75, 75}, 2, paint_wheel_icon);
    return p;
}
const Picture& banknote() {
    static const Picture p = make("banknote", {200, 84}, {100, 42}, 2, paint_banknote);
    return p;
}
const Picture& bank_display() {
    static const Picture p = make("bank_display", {360, 72}, {180, 36}, 1, paint_display);
    return p;
}

}  // namespace hfc::pictures

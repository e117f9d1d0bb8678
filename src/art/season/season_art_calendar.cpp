// The calendar: a wall calendar with spiral binding, its date cells and the league and cup labels.
#include <cmath>

#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/season/season_art.h"
#include "art/season/season_art_pieces.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the season calendar as separate pictures: a backdrop with the empty sheet, a three-frame
// mark for one date cell, and two-frame league and cup labels. Each accessor builds its picture
// once, on first use, and hands out the same object with its painter inside. The painters share no
// state of their own and work in their picture's coordinates. posicao_marca gives the place of a
// date's mark, so its grid has to agree with the sheet drawn by paint_calendar and with the cell
// size here.
constexpr double kCelulaW = 104, kCelulaH = 86;

void paint_calendar(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    season_art::dim_stadium(cr, 23, 0.6);
    // The sheet, its coloured header and the spiral.
    season_art::paper(cr, 92, 44, 816, 440, 10, 5);
    rounded(cr, 92, 44, 816, 40, 10);
    fade(cr, 44, 84, kClubBlue, kPanel);
    cairo_fill(cr);
    // Squares off the header's lower rounded corners, in the colour its fade ends with at y 84.
    cairo_rectangle(cr, 92, 74, 816, 10);
    fill(cr, kPanel);
    for (int i = 0; i < 24; ++i) {
        const double x = 118 + i * 33;
        oval(cr, x, 48, 4, 4);
        fill(cr, kNavy);
        cairo_move_to(cr, x, 34);
        cairo_curve_to(cr, x - 8, 38, x - 7, 50, x, 50);
        stroke(cr, 0xc9d1da, 2.6);
    }
    season_art::icon_ball(cr, 500, 64, 11);
    for (int i = 1; i <= 3; ++i) {
        season_art::star(cr, 500 - 20 - i * 18, 64, 5, kGold);
        season_art::star(cr, 500 + 20 + i * 18, 64, 5, kGold);
    }
    // The strip under the year and the season.
    rounded(cr, 200, 504, 600, 44, 22);
    fill(cr, kNavy, 0.85);
    rounded(cr, 200, 504, 600, 44, 22);
    stroke(cr, kGold, 1.2, 0.6);
}

void paint_mark(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const double w = kCelulaW, h = kCelulaH;
    if (frame == 1) {
        rounded(cr, 0, 0, w, h, 10);
        fill(cr, kGold, 0.4);
        rounded(cr, 3, 3, w - 6, h - 6, 8);
        fade(cr, 3, h - 3, 0xfff3c4, 0xf5d67a);
        cairo_fill(cr);
        rounded(cr, 3, 3, w - 6, h - 6, 8);
        stroke(cr, 0xc07f00, 2.5);
        // Leaving here keeps the faint outline of the other two frames off the gold border.
        return;
    }
    rounded(cr, 3, 3, w - 6, h - 6, 8);
    if (frame == 0) {
        fill(cr, 0xd9d2c0);
        // Played: a quiet tick in the corner.
        cairo_move_to(cr, w - 30, 20);
        cairo_line_to(cr, w - 22, 28);
        cairo_line_to(cr, w - 10, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 0x5d6b5a, 3.2, 0.8);
    } else {
        fill(cr, 0xffffff, 0.85);
    }
    rounded(cr, 3, 3, w - 6, h - 6, 8);
    stroke(cr, 0x14294a, 1, 0.25);
}

void label(cairo_t* cr, Colour face, const char* word, Colour ink_colour, bool cup) {
    rounded(cr, 1, 2, 88, 26, 13);
    fill(cr, 0x000000, 0.2);
    rounded(cr, 0, 0, 88, 26, 13);
    fade(cr, 0, 26, face, face, 1.15, 0.85);
    cairo_fill(cr);
    if (cup) {
        cairo_save(cr);
        // Trophies stand with the middle of their base at (65, 160). This brings that point to
        // (14, 22): at 0.13 scale the 160 units become 20.8, so the cup fits between 1.2 and 22 in
        // the 26-unit pill.
        cairo_translate(cr, 14 - 65 * 0.13, 22 - 160 * 0.13);
        cairo_scale(cr, 0.13, 0.13);
        season_art::cup_trophy(cr, 2);
        cairo_restore(cr);
    } else {
        season_art::icon_ball(cr, 14, 13, 8);
    }
    text(cr, word, font_id(Font::button), 15, 54, 13, ink_colour, Align::centre, false, 58);
}

void paint_league_label(PaintContext& p, int frame) {
    label(p.cr, kLeadGreen, frame == 0 ? "LEAGUE" : "LIGA", 0xffffff, false);
}

void paint_cup_label(PaintContext& p, int frame) { label(p.cr, kGold, frame == 0 ? "CUP" : "COPA", kNavy, true); }

}  // namespace

const Picture& calendar_backdrop() {
    static const Picture p{"season_calendar", {1000, 562}, {0, 0}, 1, paint_calendar, {}, {}};
    return p;
}

const Picture& calendar_mark() {
    static const Picture p{
        "season_calendar_mark", {kCelulaW, kCelulaH}, {kCelulaW / 2, kCelulaH / 2}, 3, paint_mark, {}, {}};
    return p;
}

// The labels stand in the lower half of their mark.
const Picture& league_label() {
    static const Picture p{"season_league_label", {90, 28}, {44, -8}, 2, paint_league_label, {}, {}};
    return p;
}

const Picture& cup_label() {
    static const Picture p{"season_cup_label", {90, 28}, {44, -8}, 2, paint_cup_label, {}, {}};
    return p;
}

// Dates start at 1 and run seven to a row: date 1 gives (160, 136), date 7 (838, 136) and date 8
// (160, 230). The steps leave 9 units between cells across and 8 down. The sheet has room for four
// rows; date 29 would land at y 512, over the strip below it.
Vec2 posicao_marca(int data) {
    const int i = data - 1;
    return {160.0 + 113.0 * (i % 7), 136.0 + 94.0 * (i / 7)};
}

}  // namespace hfc::pictures

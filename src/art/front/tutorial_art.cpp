// Painters of the tutorial: a slate in a wooden frame with chalk drawings drawn by a slightly unsteady hand, cards
// and a photograph pinned to it, and on the "Game" board four pinned cards that show the controls.
#include "art/front/tutorial_art.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/footballer/figure.h"
#include "art/market/portrait.h"
#include "art/market/stadium.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/noise.h"
#include "art/paint/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the tutorial's pictures with Cairo: the chalkboards, the player and coach cards, the
// stadium photograph and a plain plate. Most chalk shapes are built as a Cairo path and handed to
// chalk(), which strokes and clears it; their unsteadiness comes from noise() fed with seeds, so
// neighbouring shapes take different seeds. paint_chalkboard lays down the board first and then
// the drawings its frame selects, and one of those boards holds tilted cards whose content is
// painted through callbacks. Layers go from back to front throughout. The accessors at the end
// bind each painter to a size, an origin and a number of frames.
constexpr Colour kSlate = 0x263b33;
constexpr Colour kSlateDark = 0x1a2a24;
constexpr Colour kChalk = 0xf1f0e6;
constexpr Colour kChalkYellow = 0xf4e08a;
constexpr Colour kChalkPink = 0xf0a3a0;
constexpr Colour kChalkBlue = 0xa6d3f0;
constexpr Colour kFrameWood = 0x8a5a33;
constexpr Colour kSkin = 0xf0c8a0;
constexpr Colour kSkinLine = 0x7a5236;

// The slate's inner edge.
constexpr double kSlateLeft = 34, kSlateTop = 28, kSlateRight = 966, kSlateBottom = 506;

// ---------------------------------------------------------------------------------------------------------------
// Chalk

// Strokes the current path as chalk: a few unsteady passes, then dust knocked out of it.
void chalk(cairo_t* cr, Colour c, double width, double alpha = 0.9, std::uint32_t seed = 1) {
    // The path is needed four times, for three passes and the dust, and each stroke uses it up, so
    // a copy is kept and freed at the end. The caller's path is gone when this returns.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 3; ++pass) {
        cairo_save(cr);
        cairo_translate(cr, (noise(seed * 7 + pass, 0, Mix::lone) - 0.5) * width * 0.5,
                        (noise(seed * 13 + pass, 0, Mix::lone) - 0.5) * width * 0.5);
        cairo_append_path(cr, path);
        cairo_restore(cr);
        // Each pass is narrower than the last, which leaves the edges fainter than the core. Width
        // 4 and alpha 0.9 give strokes 4, 3.2 and 2.4 wide at alphas 0.675, 0.36 and 0.36.
        stroke(cr, c, width * (1 - 0.2 * pass), alpha * (pass == 0 ? 0.75 : 0.4));
    }
    // The dust is a thin dashed stroke in the slate's own colour, so it reads as gaps in the chalk
    // on the slate and would show as green specks on another ground.
    const double dash[] = {0.8 + noise(seed, 0, Mix::lone) * 0.6, 2.2};
    cairo_set_dash(cr, dash, 2, noise(seed + 3, 0, Mix::lone) * 3);
    cairo_append_path(cr, path);
    stroke(cr, kSlate, width * 0.4, 0.3);
    // This also drops a dash set by the caller before the call. That dash shapes the three passes
    // above, but it has to be set again for the next dashed shape.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_path_destroy(path);
}

void chalk_line(cairo_t* cr, double x0, double y0, double x1, double y1, Colour c, double width,
                std::uint32_t seed = 1) {
    // A slight bow, as a hand draws a straight line.
    const double mx = (x0 + x1) / 2 + (noise(seed, 0, Mix::lone) - 0.5) * 4,
                 my = (y0 + y1) / 2 + (noise(seed + 1, 0, Mix::lone) - 0.5) * 4;
    cairo_move_to(cr, x0, y0);
    // Both control points sit on the shifted middle, and a cubic curve covers three quarters of
    // the way to them: a shift of 2 there bends the line by 1.5. The ends stay exact, so lines
    // still meet where they should.
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    chalk(cr, c, width, 0.9, seed);
}

// An arrow head at (x, y) pointing along `degrees` (counter-clockwise, y down).
void chalk_head(cairo_t* cr, double x, double y, double degrees, double size, Colour c, double width) {
    // Sine is subtracted because y grows downwards, so 90 degrees points up. The barbs run
    // backwards, half a radian to either side: at 90 degrees and size 14 they end about 6.7 left
    // and right of the tip and 12.3 below it.
    const double a = degrees * kPi / 180;
    for (double side : {-1.0, 1.0}) {
        const double b = a + kPi + side * 0.5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(b) * size, y - std::sin(b) * size);
    }
    chalk(cr, c, width);
}

void chalk_cross(cairo_t* cr, double x, double y, double r, Colour c, std::uint32_t seed) {
    // chalk_line takes its bow from seed and seed + 1, so the second stroke uses seed + 5 to bend
    // in its own way.
    chalk_line(cr, x - r, y - r, x + r, y + r, c, 4, seed);
    chalk_line(cr, x + r, y - r, x - r, y + r, c, 4, seed + 5);
}

void chalk_ring(cairo_t* cr, double x, double y, double r, Colour c, std::uint32_t seed) {
    // Slightly flatter than a circle, to look drawn by hand.
    oval(cr, x, y, r, r * 0.96);
    chalk(cr, c, 4, 0.9, seed);
}

void chalk_words(cairo_t* cr, std::string_view s, double size, double x, double y, Colour c,
                 Align align = Align::centre) {
    // Words are set directly in the chalk font and do not pass through chalk(), so they have no
    // shaky passes and no dust and leave the dash alone.
    text(cr, s, font_id(Font::chalk), size, x, y, c, align);
}

void chalk_ball(cairo_t* cr, double x, double y, double r, std::uint32_t seed) {
    chalk_ring(cr, x, y, r, kChalk, seed);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        // The five corners of the patch lie at 0.35 of the radius, the first straight up. For the
        // menu's ball of radius 26 that is 9.1 from the centre.
        const double px = x + std::cos(a) * r * 0.35, py = y + std::sin(a) * r * 0.35;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    chalk(cr, kChalk, 3, 0.9, seed + 2);
}

// ---------------------------------------------------------------------------------------------------------------
// The board

void smudges(cairo_t* cr, std::uint32_t seed) {
    // Each smudge uses three seeds in a row, for x, y and size, so the 26 take seed to seed + 77.
    // The sweeps below start at seed + 100 and seed + 200 and stay clear of them.
    for (int i = 0; i < 26; ++i) {
        const double x = kSlateLeft + noise(seed + i * 3, 0, Mix::lone) * (kSlateRight - kSlateLeft);
        const double y = kSlateTop + noise(seed + i * 3 + 1, 0, Mix::lone) * (kSlateBottom - kSlateTop);
        const double r = 40 + noise(seed + i * 3 + 2, 0, Mix::lone) * 110;
        oval(cr, x, y, r, r * 0.45);
        // One smudge is almost invisible at this alpha; the mottling appears where several
        // overlap.
        fill(cr, 0xffffff, 0.012);
    }
    // Eraser sweeps.
    for (int i = 0; i < 5; ++i) {
        const double x = 120 + noise(seed + 100 + i, 0, Mix::lone) * 760,
                     y = 80 + noise(seed + 200 + i, 0, Mix::lone) * 380;
        cairo_move_to(cr, x - 120, y + 20);
        cairo_curve_to(cr, x - 40, y - 30, x + 40, y - 30, x + 120, y + 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 0xffffff, 34, 0.014);
    }
}

void board(cairo_t* cr, std::uint32_t seed) {
    // fade() sets up the gradient as the source and cairo_paint spreads it over the whole surface.
    // With a path in place, cairo_fill takes the same role further down.
    fade(cr, 0, 562, 0x142036, 0x0b1322);
    cairo_paint(cr);
    // The frame and its shadow on the wall.
    rounded(cr, 12, 10, 976, 548, 12);
    fill(cr, 0x000000, 0.4);
    rounded(cr, 14, 6, 972, 542, 10);
    fade(cr, 6, 548, kFrameWood, kFrameWood, 1.2, 0.75);
    cairo_fill(cr);
    // The grain runs right across the frame. The slate is painted over it afterwards, so it
    // remains visible on the rim alone.
    for (int i = 0; i < 14; ++i) {
        const double y = 10 + noise(seed + 40 + i, 0, Mix::lone) * 530;
        cairo_move_to(cr, 16, y);
        cairo_curve_to(cr, 300, y + 3, 700, y - 3, 984, y + 1);
        stroke(cr, 0x000000, 0.8, 0.1);
    }
    // This dark shape is 4 larger than the slate on every side, and what is left of it around the
    // slate makes the board look sunk into the frame.
    rounded(cr, kSlateLeft - 4, kSlateTop - 4, kSlateRight - kSlateLeft + 8, kSlateBottom - kSlateTop + 8, 4);
    fill(cr, 0x000000, 0.45);
    cairo_rectangle(cr, kSlateLeft, kSlateTop, kSlateRight - kSlateLeft, kSlateBottom - kSlateTop);
    fade(cr, kSlateTop, kSlateBottom, kSlate, kSlateDark, 1.1, 1);
    cairo_fill(cr);
    // Smudges near the lower edge can spill past the slate, and the ledge painted next covers them
    // there. Drawing the ledge first would leave the spill on it.
    smudges(cr, seed);
    // The ledge with chalk and an eraser.
    cairo_rectangle(cr, 20, kSlateBottom + 6, 960, 20);
    fade(cr, kSlateBottom + 6, kSlateBottom + 26, 0xa06c40, 0x6b4427);
    cairo_fill(cr);
    cairo_rectangle(cr, 20, kSlateBottom + 26, 960, 5);
    fill(cr, 0x000000, 0.35);
    for (const auto& [x, c] : {std::pair{180.0, kChalk}, std::pair{214.0, kChalkYellow}, std::pair{800.0, kChalk}}) {
        rounded(cr, x, kSlateBottom + 7, 30, 8, 4);
        fill(cr, c);
    }
    // The eraser begins 2 above the slate's lower edge and ends at 520, while the ledge spans 512
    // to 532, so it seems to stand on the ledge in front of the slate.
    rounded(cr, 640, kSlateBottom - 2, 74, 16, 3);
    fill(cr, 0x3a3f52);
    rounded(cr, 640, kSlateBottom - 2, 74, 7, 3);
    fill(cr, 0xd9d2bf);
    // Light from above the board.
    glow(cr, 500, -60, 560, 0xfff3d6, 0.07);
}

// Crosses and rings with arrows: a move planned on the board.
void tactics(cairo_t* cr, double x, double y, std::uint32_t seed) {
    // All positions are offsets from (x, y), the centre of the first cross. The plan reaches about
    // 190 to the right and 165 down from there, which a caller has to leave free.
    chalk_cross(cr, x, y, 10, kChalk, seed);
    chalk_cross(cr, x + 60, y + 70, 10, kChalk, seed + 1);
    chalk_cross(cr, x - 20, y + 140, 10, kChalk, seed + 2);
    chalk_ring(cr, x + 110, y + 10, 12, kChalkYellow, seed + 3);
    chalk_ring(cr, x + 150, y + 110, 12, kChalkYellow, seed + 4);
    cairo_move_to(cr, x + 10, y + 18);
    cairo_curve_to(cr, x + 20, y + 50, x + 30, y + 60, x + 48, y + 64);
    const double dash[] = {9, 7};
    // The dash goes on before chalk() so that its passes come out broken, and the arrow head
    // follows after the reset so that its barbs are solid.
    cairo_set_dash(cr, dash, 2, 0);
    chalk(cr, kChalk, 3.5);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The angles of the heads are typed in to suit the curves. This one ends going 18 right and 4
    // down, about 12 degrees below level, hence -10; a change to the curve's end needs a new
    // angle.
    chalk_head(cr, x + 48, y + 64, -10, 12, kChalk, 3.5);
    cairo_move_to(cr, x + 66, y + 84);
    cairo_curve_to(cr, x + 90, y + 140, x + 140, y + 160, x + 180, y + 150);
    chalk(cr, kChalk, 3.5, 0.9, seed + 9);
    chalk_head(cr, x + 180, y + 150, 10, 12, kChalk, 3.5);
}

void chalk_goal(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
    // The frame is left open at the foot, where the goal stands on the ground.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    chalk(cr, kChalk, 4.5, 0.9, seed);
    // Five upright strings make six columns and two level ones make three rows. For the menu's
    // goal of 190 by 80 the meshes are about 32 wide and 27 high.
    for (int i = 1; i < 6; ++i) chalk_line(cr, x + w * i / 6, y, x + w * i / 6, y + h, kChalk, 1.5, seed + i);
    for (int i = 1; i < 3; ++i) chalk_line(cr, x, y + h * i / 3, x + w, y + h * i / 3, kChalk, 1.5, seed + 10 + i);
}

void menu_drawings(cairo_t* cr) {
    chalk_words(cr, "TUTORIAL", 60, 500, 84, kChalk);
    chalk_line(cr, 370, 122, 630, 118, kChalkYellow, 4, 3);
    tactics(cr, 110, 190, 20);
    chalk_goal(cr, 720, 200, 190, 80, 30);
    chalk_ball(cr, 800, 390, 26, 40);
    // The flight starts just over the ball, whose top is at 390 - 26 = 364, and stops 10 below the
    // goal's foot at 280.
    cairo_move_to(cr, 790, 360);
    cairo_curve_to(cr, 770, 320, 790, 300, 810, 290);
    chalk(cr, kChalk, 3, 0.7);
    chalk_head(cr, 810, 290, 50, 12, kChalk, 3);
}

void players_drawings(cairo_t* cr) {
    tactics(cr, 110, 60, 50);
    chalk_ring(cr, 830, 110, 50, kChalk, 60);
    chalk_line(cr, 830, 40, 830, 180, kChalk, 3, 61);
    // Runs to 960, just inside the slate's right edge at 966.
    chalk_line(cr, 700, 110, 960, 110, kChalk, 2, 62);
}

void coach_drawings(cairo_t* cr) {
    // A whistle on its cord.
    oval(cr, 190, 140, 34, 30);
    chalk(cr, kChalk, 4, 0.9, 70);
    // The mouthpiece is left open because both its ends, (200, 112) and (222, 130), lie on the rim
    // of the oval body. Moving the oval means moving them too.
    cairo_move_to(cr, 200, 112);
    cairo_line_to(cr, 272, 104);
    cairo_line_to(cr, 276, 128);
    cairo_line_to(cr, 222, 130);
    chalk(cr, kChalk, 4, 0.9, 71);
    cairo_move_to(cr, 160, 124);
    cairo_curve_to(cr, 120, 80, 150, 50, 210, 56);
    chalk(cr, kChalkYellow, 3, 0.8, 72);
    // A clipboard with a plan.
    cairo_rectangle(cr, 730, 52, 150, 190);
    chalk(cr, kChalk, 4, 0.9, 73);
    cairo_rectangle(cr, 780, 42, 50, 20);
    chalk(cr, kChalk, 4, 0.9, 74);
    chalk_cross(cr, 770, 110, 9, kChalk, 75);
    chalk_cross(cr, 840, 100, 9, kChalk, 76);
    chalk_ring(cr, 800, 190, 11, kChalkYellow, 77);
    chalk_line(cr, 776, 122, 796, 176, kChalk, 3, 78);
    // The shaft runs 20 right and 54 down, which is 70 degrees below level, so the head is turned
    // by -70.
    chalk_head(cr, 796, 176, -70, 10, kChalk, 3);
}

void stadium_drawings(cairo_t* cr) {
    for (double x : {170.0, 830.0}) {
        // The mast's x doubles as its seed, 170 or 830, so the two masts do not wobble alike.
        chalk_line(cr, x, 80, x, 250, kChalk, 4, static_cast<std::uint32_t>(x));
        cairo_rectangle(cr, x - 30, 50, 60, 34);
        chalk(cr, kChalk, 4);
        for (int i = 0; i < 3; ++i) {
            // The left lamp's rays leave at -20, -8 and 4 degrees, to the right, and the right
            // lamp's at 200, 212 and 224, to the left, so both light the middle of the board.
            const double a = (x < 500 ? -20.0 : 200.0) + i * 12;
            // The rays start 40 from the lamp's middle, clear of its box, which reaches 30 to the
            // side, and end at 80.
            chalk_line(cr, x + std::cos(a * kPi / 180) * 40, 66 - std::sin(a * kPi / 180) * 40,
                       x + std::cos(a * kPi / 180) * 80, 66 - std::sin(a * kPi / 180) * 80, kChalkYellow, 2.5,
                       static_cast<std::uint32_t>(x) + i);
        }
    }
    // A ticket and a fan at the foot of the board.
    rounded(cr, 70, 420, 120, 56, 6);
    chalk(cr, kChalkYellow, 3.5, 0.9, 91);
    const double dash[] = {4, 6};
    // The tear line of the ticket. The dash holds for this one chalk_line, since chalk() clears it
    // on the way out.
    cairo_set_dash(cr, dash, 2, 0);
    chalk_line(cr, 150, 424, 150, 472, kChalkYellow, 2.5, 92);
    cairo_set_dash(cr, nullptr, 0, 0);
    chalk_words(cr, "$", 30, 108, 448, kChalkYellow);
    chalk_ring(cr, 880, 420, 14, kChalk, 93);
    // cairo_arc draws a line from the current point to its start if there is one, and a new
    // sub-path rules that out. With y down the angles run clockwise, so this arc passes over the
    // top and makes the shoulders.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 880, 478, 32, kPi * 1.05, kPi * 1.95);
    chalk(cr, kChalk, 4, 0.9, 94);
    chalk_line(cr, 856, 452, 836, 410, kChalk, 4, 95);
    chalk_line(cr, 904, 452, 924, 410, kChalk, 4, 96);
}

// The league: ten rows, the top two going up and the bottom two down; the cup: a tie over two legs.
void general_drawings(cairo_t* cr) {
    const double x = 90, top = 46, step = 17;
    for (int i = 0; i < 10; ++i) {
        const double y = top + i * step;
        // Rows are counted from 0: 0 and 1 are blue, 8 and 9 pink, and the six between them plain.
        // The dividers and arrows below use the same bounds, 2 and 8, and must change with them.
        const Colour c = i < 2 ? kChalkBlue : i >= 8 ? kChalkPink : kChalk;
        chalk_words(cr, std::to_string(i + 1), 14, x, y + 8, c);
        chalk_line(cr, x + 16, y + 8, x + 190, y + 8, c, 2, 100 + i);
    }
    // A row's own line lies 8 below its top, so the divider at 46 + 34 = 80 falls between the
    // second row's line at 71 and the third's at 88.
    chalk_line(cr, x - 14, top + 2 * step, x + 210, top + 2 * step, kChalkYellow, 2.5, 120);
    chalk_line(cr, x - 14, top + 8 * step, x + 210, top + 8 * step, kChalkYellow, 2.5, 121);
    chalk_line(cr, x + 240, top + 36, x + 240, top + 2, kChalkBlue, 5, 122);
    // The tip goes 2 beyond the end of the shaft, so the thick round end of the line does not poke
    // out past the point.
    chalk_head(cr, x + 240, top, 90, 14, kChalkBlue, 5);
    chalk_line(cr, x + 240, top + 8 * step, x + 240, top + 10 * step + 4, kChalkPink, 5, 123);
    chalk_head(cr, x + 240, top + 10 * step + 6, 270, 14, kChalkPink, 5);
    chalk_words(cr, "18", 30, x + 300, top + 86, kChalk);
    chalk_ring(cr, x + 300, top + 86, 30, kChalkYellow, 124);

    // The cup: two legs, home and away, and the winner goes through.
    const double cx = 610;
    // (hx, hy) is the middle of the eaves: the roof rises 24 above it and the walls drop 32 below.
    // Roof and walls share one path and one chalk() call, so they shift together and stay joined.
    const auto house = [&](double hx, double hy, std::uint32_t seed) {
        cairo_move_to(cr, hx - 26, hy);
        cairo_line_to(cr, hx, hy - 24);
        cairo_line_to(cr, hx + 26, hy);
        cairo_rectangle(cr, hx - 20, hy, 40, 32);
        chalk(cr, kChalk, 3.5, 0.9, seed);
    };
    house(cx, 80, 130);
    // The road away: a bus.
    rounded(cr, cx - 32, 160, 64, 34, 6);
    chalk(cr, kChalk, 3.5, 0.9, 131);
    for (double wx : {cx - 18, cx + 18}) chalk_ring(cr, wx, 198, 7, kChalk, 132);
    chalk_line(cr, cx - 24, 170, cx + 24, 170, kChalk, 2, 133);
    chalk_words(cr, "1", 24, cx - 60, 90, kChalkYellow);
    chalk_words(cr, "2", 24, cx - 60, 180, kChalkYellow);
    // Both legs' curves end at (cx + 120, 135), halfway between their starts at 90 and 180, and
    // the straight arrow continues from that point.
    cairo_move_to(cr, cx + 50, 90);
    cairo_curve_to(cr, cx + 90, 90, cx + 90, 135, cx + 120, 135);
    cairo_move_to(cr, cx + 50, 180);
    cairo_curve_to(cr, cx + 90, 180, cx + 90, 135, cx + 120, 135);
    chalk(cr, kChalk, 3.5, 0.9, 134);
    chalk_head(cr, cx + 170, 135, 0, 14, kChalk, 4);
    chalk_line(cr, cx + 120, 135, cx + 170, 135, kChalk, 4, 135);
    // A cup for the winner.
    const double tx = cx + 230, ty = 100;
    cairo_move_to(cr, tx - 34, ty);
    // With both control points 50 lower, the bowl's deepest point is at three quarters of that,
    // 37.5, which is why the stem starts at ty + 38.
    cairo_curve_to(cr, tx - 34, ty + 50, tx + 34, ty + 50, tx + 34, ty);
    cairo_close_path(cr);
    chalk(cr, kChalkYellow, 4, 0.9, 136);
    chalk_line(cr, tx, ty + 38, tx, ty + 70, kChalkYellow, 4, 137);
    chalk_line(cr, tx - 24, ty + 72, tx + 24, ty + 72, kChalkYellow, 4, 138);
    for (double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        // The left handle goes from a quarter to three quarters of a turn and so bulges left; the
        // right one goes from minus a quarter to a quarter and bulges right. Exchanging the angles
        // would turn the handles into the bowl.
        cairo_arc(cr, tx + side * 38, ty + 14, 12, side < 0 ? kPi / 2 : -kPi / 2, side < 0 ? 3 * kPi / 2 : kPi / 2);
        chalk(cr, kChalkYellow, 3.5, 0.9, 139);
    }
    // At the foot: the season's calendar with the dates played ticked, and a ball on its way.
    for (int i = 0; i < 13; ++i) {
        // Boxes 22 wide every 26 leave gaps of 4, and the row of 13 runs from x 70 to 404.
        const double bx = 70 + (i % 13) * 26, by = 430;
        cairo_rectangle(cr, bx, by, 22, 22);
        chalk(cr, kChalk, 2, 0.7, 150 + static_cast<std::uint32_t>(i));
        // The first five boxes are ticked, each with two strokes meeting at (bx + 10, by + 17).
        // Boxes, short strokes and long strokes take their seeds from 150, 170 and 180, so the
        // ranges do not meet.
        if (i < 5) {
            chalk_line(cr, bx + 5, by + 12, bx + 10, by + 17, kChalkYellow, 2.5, 170 + static_cast<std::uint32_t>(i));
            chalk_line(cr, bx + 10, by + 17, bx + 18, by + 5, kChalkYellow, 2.5, 180 + static_cast<std::uint32_t>(i));
        }
    }
    chalk_ball(cr, 880, 450, 24, 190);
    cairo_move_to(cr, 740, 476);
    // The trail stops at 846, which leaves 10 before the ball's left edge at 880 - 24 = 856.
    cairo_curve_to(cr, 780, 440, 820, 430, 846, 444);
    const double dash[] = {8, 8};
    cairo_set_dash(cr, dash, 2, 0);
    chalk(cr, kChalk, 3, 0.7, 191);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// ---------------------------------------------------------------------------------------------------------------
// The "Game" board: four cards pinned to the slate

void tape(cairo_t* cr, double x, double y, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // cairo_rotate turns clockwise for positive angles when y points down, the opposite sense to
    // the degrees taken by chalk_head and hand. The strip is drawn around the origin, so it turns
    // about its own middle.
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_rectangle(cr, -26, -9, 52, 18);
    fill(cr, 0xf3ead0, 0.75);
    cairo_restore(cr);
}

// A paper card tilted by `degrees`; `inside` paints its content in the card's own frame, (0, 0) at its top-left.
template <typename Fn>
void guide_card(cairo_t* cr, double x, double y, double w, double h, double degrees, int number, Fn inside) {
    cairo_save(cr);
    // The origin moves to the card's middle for the turn and back to the corner afterwards, so the
    // card tilts about its centre and its content can ignore the tilt.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_translate(cr, -w / 2, -h / 2);
    rounded(cr, 4, 8, w, h, 8);
    fill(cr, 0x000000, 0.35);
    rounded(cr, 0, 0, w, h, 8);
    fade(cr, 0, h, kPaper, kPaper, 1.03, 0.93);
    cairo_fill(cr);
    // An inner save holds the clip, which crops the content 10 inside the paper's edge. Painters
    // may therefore draw past their width and height, but nothing in the outer 10 is seen.
    cairo_save(cr);
    rounded(cr, 10, 10, w - 20, h - 20, 6);
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
    // The border is stroked after the clip is lifted; inside it, the outer half of the line would
    // be cut away.
    rounded(cr, 10, 10, w - 20, h - 20, 6);
    stroke(cr, 0x000000, 1, 0.2);
    // Its number in a gold disc.
    oval(cr, 26, 26, 17, 17);
    fill(cr, kGold);
    oval(cr, 26, 26, 17, 17);
    stroke(cr, kNavy, 2);
    text(cr, std::to_string(number), font_id(Font::button), 22, 26, 26, kNavy);
    cairo_restore(cr);
    // The tape is placed on the board, not in the card's frame, so it gets an angle of its own: a
    // card tilted by -1.2 has tape at -7.6, one tilted by 1 has it at -1.
    tape(cr, x + w / 2, y + 2, degrees * 3 - 4);
}

void grass(cairo_t* cr, double w, double h) {
    // Runs until the height is covered, so the last strip may stick out: 214 takes nine strips
    // down to 234, and the card's clip trims the rest.
    for (int i = 0; i * 26 < h; ++i) {
        cairo_rectangle(cr, 0, i * 26, w, 26);
        fill(cr, i % 2 ? kGrassDark : kGrass);
    }
}

// A hand pointing with its index finger, the fingertip at (x, y), the arm coming from `degrees` (counter-clockwise).
void hand(cairo_t* cr, double x, double y, double degrees, double s, double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The hand is drawn upright, finger up and arm below, which is 270 degrees and needs no turn.
    // At 300 it turns 30 degrees counter-clockwise on screen, and the arm comes from the lower
    // right.
    cairo_rotate(cr, -(degrees - 270) * kPi / 180);
    cairo_scale(cr, s, s);
    // The parts overlap, so they are painted solid into a group and blended once at the end.
    // Applying alpha to each part would let the palm show through the finger. The group must be
    // popped before the restore below.
    cairo_push_group(cr);
    // Sleeve.
    rounded(cr, -20, 66, 44, 40, 6);
    fill(cr, kClubBlue);
    rounded(cr, -20, 66, 44, 8, 3);
    fill(cr, 0xffffff);
    // Palm and folded fingers.
    rounded(cr, -18, 26, 40, 44, 14);
    fill(cr, kSkin);
    for (int i = 0; i < 3; ++i) {
        rounded(cr, 2 + i * 0, 28 + i * 11, 22, 12, 6);
        fill(cr, kSkin, 1, 0.96);
        rounded(cr, 2, 28 + i * 11, 22, 12, 6);
        stroke(cr, kSkinLine, 1.4, 0.7);
    }
    // Thumb.
    rounded(cr, -24, 34, 14, 28, 7);
    fill(cr, kSkin, 1, 0.95);
    rounded(cr, -24, 34, 14, 28, 7);
    stroke(cr, kSkinLine, 1.4, 0.7);
    // Index finger, the tip at the origin.
    rounded(cr, -7, -2, 15, 40, 7.5);
    fill(cr, kSkin);
    rounded(cr, -7, -2, 15, 40, 7.5);
    stroke(cr, kSkinLine, 1.6);
    rounded(cr, -4, 1, 9, 9, 4);
    fill(cr, 0xffffff, 0.5);
    rounded(cr, -18, 26, 40, 44, 14);
    stroke(cr, kSkinLine, 1.6);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void arrow_head(cairo_t* cr, double x, double y, double degrees, double size, Colour c, double width) {
    const double a = degrees * kPi / 180;
    for (double side : {-1.0, 1.0}) {
        // The same construction as in chalk_head with slightly wider barbs and a clean stroke, for
        // the printed cards. The round line cap stays set on return until the caller's state is
        // restored.
        const double b = a + kPi + side * 0.55;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(b) * size, y - std::sin(b) * size);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, c, width);
}

void ripple(cairo_t* cr, double x, double y) {
    for (double r : {10.0, 17.0, 24.0}) {
        oval(cr, x, y, r, r * 0.7);
        // The rings fade as they widen: alpha is about 0.67, 0.43 and 0.2 for the three radii. A
        // radius of 30 or more would bring it to zero or below.
        stroke(cr, 0xffffff, 2.2, 1 - r / 30);
    }
}

void ball(cairo_t* cr, double x, double y, double r) {
    oval(cr, x + 2, y + r * 0.8, r * 1.1, r * 0.4);
    fill(cr, 0x000000, 0.25);
    cairo_save(cr);
    // paint_ball is given no position, so the origin is moved to the ball's place. The shadow is
    // already down by then and stays underneath.
    cairo_translate(cr, x, y);
    paint_ball(cr, r, 20, 90);
    cairo_restore(cr);
}

void power_arrow(cairo_t* cr, double x, double y, double degrees, double len) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The arrow is modelled pointing up, so 90 degrees means no turn; card_aim's 64 turns it 26
    // degrees clockwise, to the upper right. It starts 14 from the origin, which leaves room for
    // the ball.
    cairo_rotate(cr, -(degrees - 90) * kPi / 180);
    cairo_move_to(cr, -6, -14);
    cairo_line_to(cr, -9, -len + 26);
    cairo_line_to(cr, -20, -len + 26);
    cairo_line_to(cr, 0, -len);
    cairo_line_to(cr, 20, -len + 26);
    cairo_line_to(cr, 9, -len + 26);
    cairo_line_to(cr, 6, -14);
    cairo_close_path(cr);
    fade(cr, -len, -14, 0xff5a1e, 0xffe14a);
    // Keeps the path so that the outline can follow the same shape.
    cairo_fill_preserve(cr);
    stroke(cr, kInk, 1.4, 0.6);
    cairo_restore(cr);
}

// 1: press near the ball and drag away from where it should go.
void card_aim(cairo_t* cr, double w, double h) {
    grass(cr, w, h);
    // The goal at the far end.
    const double gx = w / 2 - 70;
    cairo_rectangle(cr, gx, 22, 140, 30);
    fill(cr, 0x000000, 0.15);
    cairo_move_to(cr, gx, 54);
    cairo_line_to(cr, gx, 22);
    cairo_line_to(cr, gx + 140, 22);
    cairo_line_to(cr, gx + 140, 54);
    stroke(cr, 0xffffff, 4);
    cairo_move_to(cr, 20, 56);
    cairo_line_to(cr, w - 20, 56);
    stroke(cr, 0xffffff, 2, 0.8);
    const double bx = w * 0.42, by = h * 0.44;
    power_arrow(cr, bx, by, 64, 70);
    // The drag: from beside the ball, away from the aim.
    const double ex = bx + 30, ey = by + 52;
    cairo_move_to(cr, bx + 10, by + 16);
    cairo_line_to(cr, ex, ey);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, 0xffffff, 3, 0.9);
    cairo_set_dash(cr, nullptr, 0, 0);
    oval(cr, bx, by, 22, 22);
    stroke(cr, 0xffffff, 2, 0.6);
    ball(cr, bx, by, 9);
    oval(cr, bx + 10, by + 16, 5, 5);
    stroke(cr, 0xffffff, 2, 0.8);
    // The hand comes last so that it covers the drag line, with its fingertip on the line's end.
    hand(cr, ex, ey, 300, 0.62);
}

// 2: one tap on the picker: higher up lifts the ball, off the middle bends it.
void card_picker(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fill(cr, kPanel);
    // The square spans 76 to 224 across and is centred 4 below the card's middle. All marks inside
    // it are offsets from (px, py), so it can be moved as a whole.
    const double px = 150, py = h / 2 + 4, half = 74;
    rounded(cr, px - half, py - half, 2 * half, 2 * half, 10);
    fade(cr, py - half, py + half, kSteel, kNavy, 1.2, 1);
    cairo_fill(cr);
    rounded(cr, px - half, py - half, 2 * half, 2 * half, 10);
    stroke(cr, kGold, 2);
    cairo_move_to(cr, px, py - half + 8);
    cairo_line_to(cr, px, py + half - 8);
    cairo_move_to(cr, px - half + 8, py);
    cairo_line_to(cr, px + half - 8, py);
    stroke(cr, 0xffffff, 1.5, 0.4);
    // Up: a high ball; the middle: a low one.
    ball(cr, px, py - half + 18, 7);
    ball(cr, px, py, 5);
    cairo_move_to(cr, px + 14, py - 10);
    cairo_line_to(cr, px + 14, py - half + 22);
    stroke(cr, kGold, 2.5);
    cairo_move_to(cr, px + 8, py - half + 30);
    cairo_line_to(cr, px + 14, py - half + 20);
    cairo_line_to(cr, px + 20, py - half + 30);
    stroke(cr, kGold, 2.5);
    // Left and right: the curve, bending away from the middle.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, px + side * 18, py + 56);
        cairo_curve_to(cr, px + side * 40, py + 54, px + side * 56, py + 40, px + side * 60, py + 20);
        stroke(cr, kChalkBlue, 3);
        // The curve ends going 4 outwards and 20 up, about 79 degrees, so the right head gets 80
        // and the left one its mirror image, 100.
        arrow_head(cr, px + side * 60, py + 20, side < 0 ? 100 : 80, 10, kChalkBlue, 3);
    }
    // The tap lies above and to the left of the middle, and the kick drawn beside it ends in the
    // goal's top left corner. The two tell one story and should be changed together.
    ripple(cr, px - 40, py - 38);
    hand(cr, px - 40, py - 38, 300, 0.6);
    // Beside it, the kick it gives: high and bending into the top corner.
    const double gx = 280, gy = 40;
    cairo_rectangle(cr, gx, gy, 90, 48);
    fill(cr, 0xffffff, 0.08);
    cairo_move_to(cr, gx, gy + 48);
    cairo_line_to(cr, gx, gy);
    cairo_line_to(cr, gx + 90, gy);
    cairo_line_to(cr, gx + 90, gy + 48);
    stroke(cr, 0xffffff, 3.5);
    cairo_move_to(cr, gx + 60, h - 24);
    cairo_curve_to(cr, gx + 110, h - 90, gx + 40, gy + 40, gx + 14, gy + 12);
    const double dash[] = {5, 5};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, kGold, 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Both balls follow the dashed path so that they cover its ends; the one in the goal is
    // smaller, being further away.
    ball(cr, gx + 14, gy + 12, 6);
    ball(cr, gx + 60, h - 24, 7);
}

// 3: the joystick steers the player.
void card_joystick(cairo_t* cr, double w, double h) {
    grass(cr, w, h);
    const double jx = 112, jy = h / 2 + 6;
    oval(cr, jx, jy, 62, 62);
    fill(cr, kNavy, 0.55);
    oval(cr, jx, jy, 62, 62);
    stroke(cr, 0xffffff, 3, 0.8);
    for (int i = 0; i < 4; ++i) {
        // Four triangles point outwards at right, down, left and up, with tips 50 from the centre
        // and bases at 42, inside the ring of 62.
        const double a = i * kPi / 2;
        cairo_move_to(cr, jx + std::cos(a) * 50, jy + std::sin(a) * 50);
        cairo_line_to(cr, jx + std::cos(a + 0.16) * 42, jy + std::sin(a + 0.16) * 42);
        cairo_line_to(cr, jx + std::cos(a - 0.16) * 42, jy + std::sin(a - 0.16) * 42);
        cairo_close_path(cr);
        fill(cr, 0xffffff, 0.6);
    }
    // The knob is pushed 30 right and 22 up, about 36 degrees, and the runner's gold arrow climbs
    // at about 39. Turning one calls for turning the other, or the card no longer shows the player
    // following the stick.
    const double kx = jx + 30, ky = jy - 22;
    oval(cr, kx + 2, ky + 4, 26, 26);
    fill(cr, 0x000000, 0.3);
    oval(cr, kx, ky, 26, 26);
    fade(cr, ky - 26, ky + 26, 0xf2f2f2, 0xb8c2cf);
    cairo_fill(cr);
    hand(cr, kx + 2, ky + 4, 290, 0.62);
    // The runner, heading the same way.
    const double fx = w - 110, fy = h - 38;
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, fx - 70 + i * 6, fy - 20 - i * 14);
        cairo_line_to(cr, fx - 36 + i * 6, fy - 34 - i * 14);
        stroke(cr, 0xffffff, 3, 0.55);
    }
    cairo_save(cr);
    // The origin becomes the point on the ground under the runner, so the shadow and the figure
    // grow from the same spot when scaled.
    cairo_translate(cr, fx, fy);
    cairo_scale(cr, 1.9, 1.9);
    oval(cr, 0, 0, 14, 4);
    fill(cr, 0x000000, 0.25);
    paint_figure(cr, Anim::running, 3, 1, make_kit(Shirt::own, 7));
    cairo_restore(cr);
    cairo_move_to(cr, fx + 24, fy - 90);
    cairo_line_to(cr, fx + 58, fy - 118);
    stroke(cr, kGold, 4);
    cairo_move_to(cr, fx + 44, fy - 120);
    cairo_line_to(cr, fx + 60, fy - 120);
    cairo_line_to(cr, fx + 58, fy - 104);
    stroke(cr, kGold, 4);
}

void mouse_icon(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Scaling between the two translations shrinks the icon about (x, y), so the shapes below can
    // use full-size offsets: the 60 by 88 body comes out about 43 by 63.
    cairo_scale(cr, 0.72, 0.72);
    cairo_translate(cr, -x, -y);
    rounded(cr, x - 30, y - 44, 60, 88, 28);
    fade(cr, y - 44, y + 44, 0xffffff, 0xc7cdd6);
    cairo_fill(cr);
    // The right button, lit.
    cairo_save(cr);
    rounded(cr, x - 30, y - 44, 60, 88, 28);
    // The lit button is a plain rectangle; clipping it to the body gives it the rounded corner.
    // The restore lifts the clip before the outline is stroked, which would otherwise lose its
    // outer half.
    cairo_clip(cr);
    cairo_rectangle(cr, x + 1.5, y - 44, 30, 40);
    fill(cr, kGold);
    cairo_restore(cr);
    cairo_move_to(cr, x, y - 44);
    cairo_line_to(cr, x, y - 4);
    cairo_move_to(cr, x - 30, y - 4);
    cairo_line_to(cr, x + 30, y - 4);
    stroke(cr, kInk, 2, 0.5);
    rounded(cr, x - 30, y - 44, 60, 88, 28);
    stroke(cr, kInk, 2.2, 0.8);
    rounded(cr, x - 4, y - 34, 8, 18, 4);
    fill(cr, kSteel);
    cairo_restore(cr);
}

void space_bar_icon(cairo_t* cr, double x, double y) {
    for (int i = -1; i <= 1; ++i) {
        // Leaves out the middle, so one key stands at each side above the bar, at x - 38 and x +
        // 38.
        if (i == 0) continue;
        rounded(cr, x + i * 38 - 16, y - 50, 32, 28, 5);
        fill(cr, 0xdfe3ea);
        rounded(cr, x + i * 38 - 16, y - 50, 32, 28, 5);
        stroke(cr, kInk, 1.5, 0.5);
    }
    // The bar's shadow: the same shape 4 lower, painted first.
    rounded(cr, x - 54, y - 12, 108, 32, 6);
    fill(cr, 0x000000, 0.25);
    rounded(cr, x - 54, y - 16, 108, 32, 6);
    fade(cr, y - 16, y + 16, 0xffe07a, kGold);
    cairo_fill(cr);
    rounded(cr, x - 54, y - 16, 108, 32, 6);
    stroke(cr, kInk, 2, 0.8);
    // The bar's own mark: a wide bracket.
    cairo_move_to(cr, x - 22, y - 5);
    cairo_line_to(cr, x - 22, y + 5);
    cairo_line_to(cr, x + 22, y + 5);
    cairo_line_to(cr, x + 22, y - 5);
    stroke(cr, kNavy, 3);
}

void phone_icon(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.82, 0.82);
    cairo_translate(cr, -x, -y);
    rounded(cr, x - 62, y - 38, 124, 76, 12);
    fill(cr, kInk);
    rounded(cr, x - 54, y - 31, 108, 62, 6);
    fill(cr, kGrass);
    // The first finger holds the joystick; the second taps anywhere.
    oval(cr, x - 32, y + 8, 15, 15);
    stroke(cr, 0xffffff, 2, 0.8);
    oval(cr, x - 32, y + 8, 7, 7);
    fill(cr, 0xffffff, 0.7);
    ripple(cr, x + 26, y - 6);
    // The holding hand is see-through, so the joystick under it stays visible, and the tapping
    // hand is solid. Their arms come from the lower left and the lower right, as when two hands
    // hold a phone.
    hand(cr, x - 30, y + 10, 250, 0.42, 0.55);
    hand(cr, x + 26, y - 6, 300, 0.5);
    cairo_restore(cr);
}

// 4: a second finger, the right mouse button or the space bar: tackle or shoot.
void card_second(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fill(cr, kPanel);
    // The common height of the three icons. The mouse and the space bar are set a little lower by
    // their own offsets, and the slashes between the icons are placed from it too.
    const double icons = 74;
    phone_icon(cr, 104, icons);
    mouse_icon(cr, 222, icons + 2);
    space_bar_icon(cr, 318, icons + 10);
    for (double x : {172.0, 264.0}) {
        cairo_move_to(cr, x + 6, icons - 22);
        cairo_line_to(cr, x - 6, icons + 26);
        stroke(cr, 0xffffff, 3, 0.5);
    }
    // What it does: the slide tackle, or the kick of the attacking run.
    cairo_rectangle(cr, 0, h - 66, w, 66);
    fill(cr, kGrassDark);
    cairo_move_to(cr, w / 2, h - 60);
    cairo_line_to(cr, w / 2, h - 8);
    stroke(cr, 0xffffff, 2, 0.4);
    cairo_save(cr);
    cairo_translate(cr, 96, h - 18);
    cairo_scale(cr, 1.35, 1.35);
    // The shadow gets the same animation values as the figure painted next; if one changed alone,
    // the shadow would no longer fit the pose.
    paint_figure_shadow(cr, Anim::sliding, 9, 0, 0.3);
    paint_figure(cr, Anim::sliding, 9, 0, make_kit(Shirt::own, 3));
    cairo_restore(cr);
    ball(cr, 166, h - 26, 6);
    cairo_save(cr);
    cairo_translate(cr, 286, h - 14);
    cairo_scale(cr, 1.1, 1.1);
    paint_figure_shadow(cr, Anim::kicking, 9, 0, 0.3);
    paint_figure(cr, Anim::kicking, 9, 0, make_kit(Shirt::own, 9));
    cairo_restore(cr);
    ball(cr, 346, h - 44, 6);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 312 + i * 3, h - 52 + i * 8);
        cairo_line_to(cr, 330 + i * 3, h - 50 + i * 8);
        stroke(cr, 0xffffff, 2, 0.6);
    }
}

void game_drawings(cairo_t* cr) {
    // The size appears twice, for the card and for its painter, and both must agree, because the
    // painter lays out its content from the width and height it receives. guide_card calls the
    // lambda before it returns, so capturing by reference is enough.
    guide_card(cr, 60, 46, 400, 214, -1.2, 1, [&] { card_aim(cr, 400, 214); });
    guide_card(cr, 500, 52, 400, 214, 1.0, 2, [&] { card_picker(cr, 400, 214); });
    guide_card(cr, 64, 284, 400, 208, 0.8, 3, [&] { card_joystick(cr, 400, 208); });
    guide_card(cr, 504, 282, 400, 210, -0.9, 4, [&] { card_second(cr, 400, 210); });
}

void paint_chalkboard(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Each frame gets its own seed, 11, 112, 213 and so on, so the boards differ in their smudges
    // and grain.
    board(cr, 11 + static_cast<std::uint32_t>(frame) * 101);
    // The remainder brings a frame at or beyond kQuadros back into range. A value without a case
    // would leave the board bare, so a new board needs its case here.
    switch (static_cast<Quadro>(frame % kQuadros)) {
        case Quadro::menu:
            menu_drawings(cr);
            break;
        case Quadro::jogadores:
            players_drawings(cr);
            break;
        case Quadro::estadios:
            stadium_drawings(cr);
            break;
        case Quadro::treinadores:
            coach_drawings(cr);
            break;
        case Quadro::geral:
            general_drawings(cr);
            break;
        case Quadro::jogo:
            game_drawings(cr);
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Cards and the photograph

constexpr double kCardW = 184, kCardH = 212;
// Three rows fit, at 137, 152 and 167. A fourth at 182 would run into the price bar, which starts
// at 212 - 34 = 178.
constexpr double kFirstValueY = 137, kValueStep = 15;

// The card's common face: the name bar, the face and the position badge.
void card_face(cairo_t* cr, std::string_view name, int spr, std::string_view badge) {
    plate(cr, 6, 6, kCardW - 12, kCardH - 14, kPaper, 10, 3);
    rounded(cr, 14, 13, kCardW - 28, 24, 7);
    fade(cr, 13, 37, 0xf3c24a, kGold);
    cairo_fill(cr);
    text(cr, name, font_id(Font::card), 17, kCardW / 2, 25, 0x111111, Align::centre, false, kCardW - 40);
    cairo_save(cr);
    cairo_translate(cr, 26, 42);
    paint_portrait(cr, spr, 84);
    cairo_restore(cr);
    // The position badge.
    const double bx = 146, by = 82;
    cairo_move_to(cr, bx - 18, by - 22);
    cairo_line_to(cr, bx + 18, by - 22);
    cairo_line_to(cr, bx + 18, by + 2);
    cairo_curve_to(cr, bx + 18, by + 14, bx + 6, by + 20, bx, by + 24);
    cairo_curve_to(cr, bx - 6, by + 20, bx - 18, by + 14, bx - 18, by + 2);
    cairo_close_path(cr);
    // Filling uses up the path, so the shield is copied first and put back for its gold outline.
    // The copy belongs to this function and is destroyed below.
    cairo_path_t* shield = cairo_copy_path(cr);
    fade(cr, by - 22, by + 24, 0x2a7fd4, kClubBlue);
    cairo_fill(cr);
    cairo_append_path(cr, shield);
    stroke(cr, kGold, 2.5);
    cairo_path_destroy(shield);
    text(cr, badge, font_id(Font::card), 20, bx, by, 0xffffff);
}

void card_value(cairo_t* cr, std::string_view label, std::string_view value, double x, double y, double value_x) {
    text(cr, label, font_id(Font::card), 11.5, x, y, kSteel, Align::left);
    // The value is aligned by its right edge, so numbers of different lengths end on one line.
    text(cr, value, font_id(Font::card), 15, value_x, y, 0x111111, Align::right);
}

void price_bar(cairo_t* cr, std::string_view price) {
    rounded(cr, 14, kCardH - 34, kCardW - 28, 20, 7);
    fill(cr, 0xbfe3b4);
    text(cr, price, font_id(Font::card), 15, kCardW / 2, kCardH - 24, 0x111111);
}

void paint_player_card(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    card_face(cr, "Tito Sereno", 171, "M");
    constexpr std::array<std::array<std::string_view, 2>, 6> kValues{
        {{"ATA", "22"}, {"DEF", "18"}, {"KICK", "44"}, {"HAB", "20"}, {"RANGE", "75"}, {"VEL", "31"}}};
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        // The list fills two columns row by row: i / 2 drops the remainder and gives the row, i %
        // 2 the column. Entry 3, HAB, lands at x 98 and y 152, and its value ends at 168.
        const double x = i % 2 ? 98 : 16, y = kFirstValueY + static_cast<double>(i / 2) * kValueStep;
        card_value(cr, kValues[i][0], kValues[i][1], x, y, x + (i % 2 ? 70 : 66));
    }
    price_bar(cr, "90000");
}

struct CoachWords {
    std::string_view estilo, temp;
};
constexpr std::array<CoachWords, 3> kCoachWords{
    {{"Neutral", "Motivator"}, {"Neutro", "Motivador"}, {"Neutral", "Motivador"}}};

void paint_coach_card(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // The frame picks the words and wraps around at the end of the table: frame 1 gives Neutro and
    // Motivador, and frame 3 would give the first pair again.
    const CoachWords& words = kCoachWords[static_cast<std::size_t>(frame) % kCoachWords.size()];
    card_face(cr, "Prof. Anselmo", kPrimeiroRostoTecnico + 5, "T");
    card_value(cr, "ATA", "24", 16, kFirstValueY, 82);
    card_value(cr, "DEF", "26", 98, kFirstValueY, 168);
    // The words are longer than numbers, so each takes a whole row, with the label at the left
    // edge and the word ending at 168 like the right column above.
    for (int row = 1; row <= 2; ++row) {
        const double y = kFirstValueY + row * kValueStep;
        text(cr, row == 1 ? "STYLE" : "TEMP", font_id(Font::card), 11.5, 16, y, kSteel, Align::left);
        text(cr, row == 1 ? words.estilo : words.temp, font_id(Font::card), 14, 168, y, 0x111111, Align::right);
    }
    price_bar(cr, "120000");
}

// The photograph leaves out the card's dark band, which only carries the shop's price lines.
constexpr double kPhotoScale = 320 / kLarguraCartaoEstadio;
// The picture is scaled to 320 wide, and a white margin of 8 on each side makes 336; the height
// gets the same 16.
constexpr double kPhotoW = 336, kPhotoH = kFaixaCartaoEstadio * kPhotoScale + 16;
// Larger than the print, 7 to spare on either side, to leave room for the tilt, the shadow and the
// tape.
constexpr double kPhotoPictureW = 350, kPhotoPictureH = 196;

void paint_stadium_photo(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // The print turns about the picture's middle, and the second translation puts the origin back
    // at its top left corner.
    cairo_translate(cr, kPhotoPictureW / 2, kPhotoPictureH / 2);
    cairo_rotate(cr, -1.0 * kPi / 180);
    cairo_translate(cr, -kPhotoW / 2, -kPhotoH / 2);
    rounded(cr, 4, 7, kPhotoW, kPhotoH, 4);
    fill(cr, 0x000000, 0.4);
    rounded(cr, 0, 0, kPhotoW, kPhotoH, 4);
    fill(cr, 0xfbf8ef);
    // The inner state holds the margin, the scale and the clip. The stadium is painted at its full
    // card height, and the clip cuts it off at the end of the band.
    cairo_save(cr);
    cairo_translate(cr, 8, 8);
    cairo_scale(cr, kPhotoScale, kPhotoScale);
    rounded(cr, 0, 0, kLarguraCartaoEstadio, kFaixaCartaoEstadio, 3);
    cairo_clip(cr);
    // The photo is turned a degree; its crowd is painted upright.
    paint_upright(cr, kLarguraCartaoEstadio, kFaixaCartaoEstadio,
                  [](cairo_t* uc) { paint_stadium(uc, 9, kLarguraCartaoEstadio, kAlturaCartaoEstadio); });
    cairo_restore(cr);
    cairo_restore(cr);
    // With both states restored, the tape is placed in the picture's own coordinates, without the
    // print's tilt or scale.
    tape(cr, 44, 14, -30);
    tape(cr, kPhotoPictureW - 44, 14, 28);
}

void paint_tips_plate(PaintContext& p, int) {
    // Fills the picture to its edges, so these numbers must match the size given in tips_plate().
    rounded(p.cr, 0, 0, 367, 90, 12);
    fill(p.cr, 0x000000);
}

}  // namespace

const Picture& chalkboard() {
    // Built on the first call and kept for the rest of the program, so the reference stays valid.
    // The frame count is the same kQuadros that paint_chalkboard wraps by.
    static const Picture p{"tutorial_chalkboard", {1000, 562}, {0, 0}, kQuadros, paint_chalkboard, {}, {}};
    return p;
}

const Picture& tutorial_player_card() {
    // The origin is the card's centre, (92, 106), so it is placed by its middle, unlike the
    // chalkboard with its origin at the top left.
    static const Picture p{
        "tutorial_player_card", {kCardW, kCardH}, {kCardW / 2, kCardH / 2}, 1, paint_player_card, {}, {}};
    return p;
}

const Picture& tutorial_coach_card() {
    // The 3 frames correspond to the three entries of kCoachWords. An entry added there needs a
    // higher count here to have a frame of its own.
    static const Picture p{
        "tutorial_coach_card", {kCardW, kCardH}, {kCardW / 2, kCardH / 2}, 3, paint_coach_card, {}, {}};
    return p;
}

const Picture& tutorial_stadium() {
    static const Picture p{"tutorial_stadium",
                           {kPhotoPictureW, kPhotoPictureH},
                           {kPhotoPictureW / 2, kPhotoPictureH / 2},
                           1,
                           paint_stadium_photo,
                           {},
                           {}};
    return p;
}

const Picture& tips_plate() {
    static const Picture p{"tips_plate", {367, 90}, {0, 0}, 1, paint_tips_plate, {}, {}};
    return p;
}

}  // namespace hfc::pictures

// Painters of the letters' desk: the wooden desk with its rack of eight letters and its blotter, the writing
// paper, the envelopes sealed and opened, and the events screen's letters button.
#include <array>
#include <cmath>
#include <cstdint>

#include "art/paint/boxed_picture.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/noise.h"
#include "art/paint/paint_context.h"
#include "art/story/story_art.h"
#include "art/story/story_art_people.h"

namespace hfc::pictures {

namespace {

using namespace kit;
using story_art::inked;
using story_art::kOutline;

// Paints the letters' desk, the sheet of paper, the eight envelope icons and the events screen's
// button with cairo calls. Each paint_ function takes a context and a frame number, and the
// accessors at the end bind it to a name, size, origin and frame count in a function-local static
// Picture. The desk picture holds only the empty places for the envelopes, which are separate
// pictures meant to lie over it. Painters work from back to front, so the order of the blocks
// decides what stays in sight.
constexpr Colour kWood = 0x6b3f22;
constexpr Colour kWoodDark = 0x3e2312;
constexpr Colour kBlotter = 0x234a3a;
constexpr Colour kEnvelope = 0xf1e6cc;
constexpr Colour kSeal = 0xa8262c;

// Letters 1 and 8 come from the mother, the others from the grandfather: their stamps differ.
constexpr bool from_mother(int n) { return n == 1 || n == 8; }

// Fills the area with a darkening brown, then rules a seam every 94 units. For the desk's height
// of 562 the seams fall at 0, 94, 188, 282, 376 and 470. y must not be negative, since py + k is
// cast to an unsigned seed below.
void wood(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fade(cr, y, y + h, kWood, kWood, 1.05, 0.8);
    cairo_fill(cr);
    // Long planks and their grain.
    for (double py = y; py < y + h; py += 94) {
        cairo_move_to(cr, x, py);
        cairo_line_to(cr, x + w, py);
        stroke(cr, kWoodDark, 2, 0.7);
        for (int k = 0; k < 9; ++k) {
            // Nine grain lines follow each seam, 10 units apart and nudged by noise. k stays below
            // the plank height of 94, so py + k never repeats between planks and each line gets
            // its own seed. The same sum shifts the sine, which keeps neighbouring lines from
            // waving in step.
            const double gy = py + 8 + k * 10 + noise(static_cast<std::uint32_t>(py + k), 3, Mix::quick) * 4;
            cairo_move_to(cr, x, gy);
            for (double gx = x; gx <= x + w; gx += 50) cairo_line_to(cr, gx, gy + std::sin(gx / 90 + k + py) * 2.5);
            stroke(cr, kWoodDark, 1, 0.18 + 0.1 * noise(static_cast<std::uint32_t>(k + py), 5, Mix::quick));
        }
    }
}

// s is half the shield's width, and the line widths scale with it. The shield reaches s above cy
// and 1.3 s below: at s = 70 and cy = 250 it runs from 180 to 341.
void club_crest(cairo_t* cr, double cx, double cy, double s, Colour c, double alpha) {
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx + s, cy);
    cairo_curve_to(cr, cx + s, cy + s * 0.7, cx + s * 0.3, cy + s * 1.1, cx, cy + s * 1.3);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 1.1, cx - s, cy + s * 0.7, cx - s, cy);
    cairo_close_path(cr);
    stroke(cr, c, s * 0.08, alpha);
    oval(cr, cx, cy + s * 0.1, s * 0.42, s * 0.42);
    stroke(cr, c, s * 0.07, alpha);
}

void fountain_pen(cairo_t* cr, double x, double y, double angle) {
    // The pen is drawn along its own x axis, tail at -70 and nib at 76, so (x, y) is the pivot
    // rather than an end. The save and restore keep the turn from reaching whatever is drawn next.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    rounded(cr, -70, -7, 120, 14, 7);
    inked(cr, 0x14161c, 1.6);
    cairo_rectangle(cr, 18, -7, 8, 14);
    fill(cr, kGold);
    cairo_move_to(cr, 50, -5);
    cairo_line_to(cr, 76, 0);
    cairo_line_to(cr, 50, 5);
    cairo_close_path(cr);
    inked(cr, 0xd8b24a, 1.2);
    cairo_move_to(cr, -60, -4);
    cairo_line_to(cr, -10, -4);
    stroke(cr, 0xffffff, 1.5, 0.3);
    cairo_restore(cr);
}

void paint_desk(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    wood(cr, 0, 0, 1000, 562);
    // The lamp's pool of light over the blotter, the room's dark at the edges.
    glow(cr, 660, 250, 520, 0xffdca0, 0.22);
    // The shade is clear within 260 units of (560, 280) and would reach 0.65 at 720. The farthest
    // corner lies about 627 away, so the gradient gets to about 0.52 there. The rack and the
    // blotter are painted afterwards and are not darkened by it.
    cairo_pattern_t* v = cairo_pattern_create_radial(560, 280, 260, 560, 280, 720);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0.04, 0.08, 0.65);
    paint_soft(cr, v);
    cairo_pattern_destroy(v);

    // The rack: a dark panel with a groove for each letter.
    plate(cr, 46, 58, 332, 478, kPanel, 16, 6);
    rounded(cr, 56, 68, 312, 458, 12);
    stroke(cr, kGold, 1.3, 0.5);
    for (int n = 1; n <= 8; ++n) {
        // Taking the position from letter_row keeps the groove in line with that letter's select
        // button. Rows are 58 apart and 50 high, which leaves 8 between them; letter 1 is centred
        // at y = 98 and letter 8 at 504.
        const Vec2 row = letter_row(n);
        rounded(cr, row.x - 146, row.y - 25, 292, 50, 10);
        fill(cr, 0x000000, 0.22);
        rounded(cr, row.x - 146, row.y - 25, 292, 50, 10);
        stroke(cr, 0xffffff, 1, 0.06);
        // The empty place an envelope fills once it comes.
        rounded(cr, kLetterIconX - 24, row.y - 16, 48, 32, 4);
        const double dash[] = {4, 3};
        // The dash pattern stays set in the cairo context, so it is cleared right after this
        // outline. Without that, every later stroke of the desk would come out dashed.
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, 0xffffff, 1, 0.16);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    for (double x : {62.0, 362.0})
        for (double y : {74.0, 520.0}) {
            oval(cr, x, y, 3.5, 3.5);
            fill(cr, kGold, 0.8);
        }

    // The blotter in its leather corners, with the club's crest pressed into it.
    rounded(cr, 398, 36, 530, 516, 8);
    fill(cr, 0x000000, 0.3);
    rounded(cr, 396, 32, 530, 514, 8);
    fade(cr, 32, 546, kBlotter, kBlotter, 1.1, 0.85);
    cairo_fill(cr);
    club_crest(cr, 661, 250, 70, 0x000000, 0.18);
    for (const auto& [cx, cy, sx, sy] : std::array<std::array<double, 4>, 4>{
             {{396, 32, 1, 1}, {926, 32, -1, 1}, {396, 546, 1, -1}, {926, 546, -1, -1}}}) {
        // sx and sy point from the corner into the blotter. For (926, 32, -1, 1) the triangle is
        // (926, 32), (862, 32), (926, 96). The corner points repeat the blotter's rectangle, 396 +
        // 530 and 32 + 514, so the two must move together.
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + sx * 64, cy);
        cairo_line_to(cr, cx, cy + sy * 64);
        cairo_close_path(cr);
        inked(cr, 0x4a2716, 1.4);
    }
    // Kept wholly under an open letter's sheet: any lower, and its end peeks out below the sheet's edge.
    fountain_pen(cr, 840, 492, -0.5);
    // The inkwell by the blotter's corner.
    oval(cr, 962, 508, 26, 10);
    fill(cr, 0x000000, 0.3);
    rounded(cr, 938, 470, 48, 38, 10);
    inked(cr, 0x1d2a3c, 1.6);
    rounded(cr, 950, 460, 24, 14, 4);
    inked(cr, 0x9a7a3a, 1.4);
    cairo_move_to(cr, 944, 478);
    cairo_line_to(cr, 948, 500);
    stroke(cr, 0xffffff, 2, 0.25);
}

void paint_paper(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    constexpr double w = 500, h = 490;
    // Three overlapping layers make a stepped soft shadow: one alone darkens by 8 %, all three
    // together by about 22 %.
    for (double spread : {8.0, 5.0, 2.0}) {
        cairo_rectangle(cr, 6 - spread, 8 - spread, w - 12 + 2 * spread, h - 12 + 2 * spread);
        fill(cr, 0x000000, 0.08);
    }
    // The sides are slightly askew so that the sheet does not look ruled. The bottom right corner
    // is cut from (498, 460) to (470, 486), and the fold below starts from those same two points;
    // change them in both places.
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, w - 4, 4);
    cairo_line_to(cr, w - 2, h - 30);
    cairo_line_to(cr, w - 30, h - 4);
    cairo_line_to(cr, 4, h - 2);
    cairo_close_path(cr);
    fade(cr, 0, h, 0xfbf7ec, 0xefe7d2);
    cairo_fill(cr);
    // The folded corner.
    cairo_move_to(cr, w - 2, h - 30);
    cairo_line_to(cr, w - 32, h - 32);
    cairo_line_to(cr, w - 30, h - 4);
    cairo_close_path(cr);
    fill(cr, 0xd9cdb0);
    // The folds it travelled in.
    for (double y : {h / 3, 2 * h / 3}) {
        // A dark line with a light one 1.5 units under it reads as a crease.
        cairo_move_to(cr, 3, y);
        cairo_line_to(cr, w - 3, y + 1);
        stroke(cr, 0x8a7a5a, 1, 0.16);
        cairo_move_to(cr, 3, y + 1.5);
        cairo_line_to(cr, w - 3, y + 2.5);
        stroke(cr, 0xffffff, 1, 0.5);
    }
    // Faint fibres of good paper.
    for (int i = 0; i < 80; ++i) {
        // The second argument of noise differs for x, y and length. With the same one for x and y,
        // both would rise together and the fibres would line up on a diagonal.
        const double x = 10 + noise(static_cast<std::uint32_t>(i), 11, Mix::quick) * (w - 20);
        const double y = 10 + noise(static_cast<std::uint32_t>(i), 12, Mix::quick) * (h - 20);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4 + noise(static_cast<std::uint32_t>(i), 13, Mix::quick) * 6, y + 1);
        stroke(cr, 0x9a8a6a, 0.6, 0.12);
    }
}

// An envelope 56 x 36 whose top-left is at (x, y).
void envelope_body(cairo_t* cr, double x, double y, double w, double h, double light) {
    // The size comes from w and h: the sealed icon passes 56 by 36, the opened one 56 by 27. No
    // flap is drawn here, because it lies in front of the body when sealed and behind it when
    // opened.
    rounded(cr, x + 1, y + 3, w, h, 3);
    fill(cr, 0x000000, 0.35);
    rounded(cr, x, y, w, h, 3);
    fade(cr, y, y + h, kEnvelope, 0xdccfae, light, light);
    cairo_fill_preserve(cr);
    stroke(cr, 0x6a5a3a, 1.2);
    cairo_move_to(cr, x + 1, y + h - 1);
    cairo_line_to(cr, x + w / 2, y + h * 0.5);
    cairo_line_to(cr, x + w - 1, y + h - 1);
    stroke(cr, 0x9c8a66, 1, 0.7);
}

// The postmark begins 12 units left of x, so the stamp needs that much room on its left.
void stamp(cairo_t* cr, double x, double y, int n) {
    const Colour c = from_mother(n) ? 0xb8506a : kClubBlue;
    rounded(cr, x, y, 13, 15, 1);
    fill(cr, 0xffffff);
    cairo_rectangle(cr, x + 2, y + 2, 9, 11);
    fill(cr, c);
    if (from_mother(n)) {
        // A flower for the mother.
        for (int k = 0; k < 5; ++k) {
            // Five petals stand 72 degrees apart, 2.2 from the stamp's centre at (6.5, 7.5).
            const double a = k * 2 * kPi / 5;
            oval(cr, x + 6.5 + std::cos(a) * 2.2, y + 7.5 + std::sin(a) * 2.2, 1.5, 1.5);
            fill(cr, 0xffe0e8);
        }
    } else {
        // A ball for the grandfather.
        oval(cr, x + 6.5, y + 7.5, 3, 3);
        fill(cr, 0xffffff);
    }
    // The postmark's waves.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, x - 12, y + 4 + k * 4);
        cairo_curve_to(cr, x - 8, y + 2 + k * 4, x - 4, y + 6 + k * 4, x, y + 4 + k * 4);
        stroke(cr, 0x4a4a5a, 0.8, 0.5);
    }
}

// The painter's parameters have no place for a letter number, so it is a template argument. Only
// the sealed frame uses it, to choose the stamp.
template <int N>
void paint_icon(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Drawn on a 64 x 46 grid, shown at 56 x 40 so that it stands clear of the title.
    cairo_scale(cr, 0.875, 0.875);
    if (frame == 0) {
        // Sealed, waiting to be read.
        envelope_body(cr, 4, 6, 56, 36, 1);
        cairo_move_to(cr, 4.5, 6.5);
        cairo_line_to(cr, 32, 26);
        cairo_line_to(cr, 59.5, 6.5);
        cairo_close_path(cr);
        inked(cr, 0xe9dcbc, 1.1);
        oval(cr, 32, 26, 6.5, 6.5);
        inked(cr, kSeal, 1);
        oval(cr, 32, 26, 3.5, 3.5);
        stroke(cr, 0xffffff, 0.8, 0.35);
        stamp(cr, 44, 9, N);
    } else {
        // Opened: the flap up, the letter showing, the seal broken.
        cairo_move_to(cr, 4.5, 16);
        cairo_line_to(cr, 32, 2);
        cairo_line_to(cr, 59.5, 16);
        cairo_close_path(cr);
        inked(cr, 0xd6c8a6, 1.1);
        // The letter spans y = 7 to 33 and the body, drawn after it, starts at 16, so just the top
        // 9 units stick out.
        rounded(cr, 12, 7, 40, 26, 1.5);
        inked(cr, 0xfbf7ec, 1);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 17, 12 + k * 4);
            cairo_line_to(cr, 46 - (k == 2) * 10, 12 + k * 4);
            stroke(cr, 0x5a5a6a, 1, 0.6);
        }
        envelope_body(cr, 4, 16, 56, 27, 0.95);
        cairo_move_to(cr, 4.5, 16.5);
        cairo_line_to(cr, 32, 31);
        cairo_line_to(cr, 59.5, 16.5);
        stroke(cr, 0x9c8a66, 1, 0.7);
        oval(cr, 32, 4, 4, 3);
        fill(cr, kSeal, 0.9);
        // The read mark: a gold tick.
        oval(cr, 54, 38, 7, 7);
        inked(cr, kGold, 1);
        cairo_move_to(cr, 50.5, 38);
        cairo_line_to(cr, 53, 41);
        cairo_line_to(cr, 57.5, 35);
        stroke(cr, kNavy, 1.8);
    }
}

void paint_letters_button(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Any frame other than 1 paints the unlit button.
    const bool lit = frame == 1;
    if (lit) glow(cr, 75, 73, 78, kGold, 0.35);
    plate(cr, 12, 10, 126, 126, lit ? kClubBlue : kSteel, 18, 6, lit ? 1.05 : 0.95);
    rounded(cr, 18, 14, 114, 40, 14);
    fill(cr, 0xffffff, 0.07);
    const double light = lit ? 1 : 0.78;
    // A letter from home, sealed with wax.
    rounded(cr, 31, 53, 88, 58, 5);
    fill(cr, 0x000000, 0.3);
    rounded(cr, 29, 49, 88, 58, 5);
    fade(cr, 49, 107, kEnvelope, 0xdccfae, light, light);
    cairo_fill_preserve(cr);
    stroke(cr, kOutline, 2);
    cairo_move_to(cr, 30, 106);
    cairo_line_to(cr, 73, 78);
    cairo_line_to(cr, 116, 106);
    stroke(cr, 0x9c8a66, 1.5, 0.7);
    cairo_move_to(cr, 30, 50);
    cairo_line_to(cr, 73, 84);
    cairo_line_to(cr, 116, 50);
    cairo_close_path(cr);
    // The flap and the seal are filled by hand so that their brightness can follow the lit state,
    // while their outlines keep full strength. cairo_fill_preserve keeps the path for the stroke;
    // cairo_fill would clear it.
    ink(cr, 0xe9dcbc, 1, light);
    cairo_fill_preserve(cr);
    stroke(cr, kOutline, 1.6);
    oval(cr, 73, 84, 10, 10);
    ink(cr, kSeal, 1, lit ? 1.1 : 0.75);
    cairo_fill_preserve(cr);
    stroke(cr, kOutline, 1.4);
    oval(cr, 73, 84, 5.5, 5.5);
    stroke(cr, 0xffffff, 1, 0.35);
    if (lit) {
        // A new letter waits.
        oval(cr, 117, 36, 15, 15);
        inked(cr, kGold, 2);
        text(cr, "!", font_id(Font::button), 22, 117, 36, kNavy);
    }
}

Picture icon_picture(std::string_view name, PaintFn paint) { return centred_picture(name, {56, 41}, 2, paint); }

}  // namespace

const Picture& letters_desk() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Picture p{"letters_desk", {1000, 562}, {0, 0}, 1, paint_desk, {}, {}};
    return p;
}

const Picture& letter_paper() {
    static const Picture p{"letter_paper", {500, 490}, {0, 0}, 1, paint_paper, {}, {}};
    return p;
}

const Picture& letter_icon(int n) {
    static const std::array<Picture, 8> icons{
        icon_picture("icon_carta1", paint_icon<1>), icon_picture("icon_carta2", paint_icon<2>),
        icon_picture("icon_carta3", paint_icon<3>), icon_picture("icon_carta4", paint_icon<4>),
        icon_picture("icon_carta5", paint_icon<5>), icon_picture("icon_carta6", paint_icon<6>),
        icon_picture("icon_carta7", paint_icon<7>), icon_picture("icon_carta8", paint_icon<8>),
    };
    // Entry n - 1 belongs to letter n. Numbers out of range are clamped to the ends: 0 gives
    // letter 1's envelope and 9 gives letter 8's.
    return icons[static_cast<std::size_t>(n < 1 ? 0 : n > 8 ? 7 : n - 1)];
}

const Picture& letters_button() {
    // The origin (75, 75) is half the size, and box_shape is given the same pair; keep both in
    // step.
    static const Picture p{
        "botao_cartas", {150, 150}, {75, 75}, 2, paint_letters_button, box_shape({150, 150}, {75, 75}), {}};
    return p;
}

}  // namespace hfc::pictures

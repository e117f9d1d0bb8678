// Painters of the uniform screen. The shirt, its two ornaments and the folds are layers of one 440 x 440 cloth;
// every design is a row of a small table, so that a new look is a new row.
#include "art/front/uniform_art.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/footballer/figure.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// The shirt, both ornaments and the folds share this square and the same origin, so they line up
// when drawn at one position. Coordinates below are written for 440, so changing the number alone
// would not scale the drawing.
constexpr double kSize = 440;  // the cloth's square
// Must stay half of kSize: both_sides sends x to 440 - x, and only 220 stays where it is.
constexpr double kMid = 220;   // its middle line
constexpr Colour kWhiteTrim = 0xf7f5ee;
constexpr Colour kWood = 0x7a5234;
constexpr Colour kDarkWood = 0x3a271a;

// ---------------------------------------------------------------------------------------------------------------
// The cloth's outline and regions. Points are given for the left half; the right half mirrors them about kMid.

void shirt_outline(cairo_t* cr) {
    // This path spells out both halves by hand: 98 on the left answers to 342 on the right, 16 to
    // 424, 74 to 366. An edit to one side needs its mirror, or the trims drawn through both_sides
    // no longer meet the right edge. The path is left open to use, so the caller fills, strokes or
    // clips it.
    cairo_move_to(cr, 178, 30);
    cairo_curve_to(cr, 150, 40, 122, 48, 98, 58);     // shoulder
    cairo_curve_to(cr, 70, 86, 40, 130, 16, 178);     // top of the sleeve
    cairo_line_to(cr, 74, 212);                       // cuff
    cairo_curve_to(cr, 88, 196, 100, 182, 110, 170);  // under the sleeve
    cairo_curve_to(cr, 104, 250, 106, 340, 112, 420);
    cairo_curve_to(cr, 180, 430, 260, 430, 328, 420);  // hem
    cairo_curve_to(cr, 334, 340, 336, 250, 330, 170);
    cairo_curve_to(cr, 340, 182, 352, 196, 366, 212);
    cairo_line_to(cr, 424, 178);
    cairo_curve_to(cr, 400, 130, 370, 86, 342, 58);
    cairo_curve_to(cr, 318, 48, 290, 40, 262, 30);
    cairo_curve_to(cr, 240, 22, 200, 22, 178, 30);  // back of the neck
    cairo_close_path(cr);
}

// The shoulder and the top of the left sleeve, open, for trims that follow the edge.
void shoulder_edge(cairo_t* cr) {
    // These are the first two curves of shirt_outline, repeated. If the outline's shoulder moves,
    // these points must move with it.
    cairo_move_to(cr, 178, 30);
    cairo_curve_to(cr, 150, 40, 122, 48, 98, 58);
    cairo_curve_to(cr, 70, 86, 40, 130, 16, 178);
}

// The front of the neck opening, from the left corner of the back of the neck to the right one.
void front_neckline(cairo_t* cr) {
    // The lowest point is y 66, the same depth that paint_shirt gives neck_opening, so the collar
    // band covers the edge of the dark opening.
    cairo_move_to(cr, 178, 30);
    cairo_curve_to(cr, 188, 56, 204, 66, kMid, 66);
    cairo_curve_to(cr, 236, 66, 252, 56, 262, 30);
}

// The closing curve of the outline, run from left to right. It is separate from the front so that
// a collar can draw its back part thinner and first.
void back_neckline(cairo_t* cr) {
    cairo_move_to(cr, 178, 30);
    cairo_curve_to(cr, 200, 22, 240, 22, 262, 30);
}

// The neck opening as a closed area, down to `depth` at the middle (66 for a round neck).
void neck_opening(cairo_t* cr, double depth, bool vee) {
    cairo_move_to(cr, 178, 30);
    if (vee) {
        cairo_line_to(cr, kMid, depth);
        cairo_line_to(cr, 262, 30);
    } else {
        // The control height scales with the depth. At depth 66 it is 30 + 36 * 0.72 = 55.92,
        // which all but matches the 56 used in front_neckline, so the round opening and the collar
        // follow one curve.
        cairo_curve_to(cr, 188, 30 + (depth - 30) * 0.72, 204, depth, kMid, depth);
        cairo_curve_to(cr, 236, depth, 252, 30 + (depth - 30) * 0.72, 262, 30);
    }
    cairo_curve_to(cr, 240, 22, 200, 22, 178, 30);
    cairo_close_path(cr);
}

// Everything left of the left armhole seam: the left sleeve, once clipped to the outline.
void left_sleeve_area(cairo_t* cr) {
    // The area runs out to -10 and up to 0, well past the cloth, and has no true sleeve shape by
    // itself. Callers must have clipped to the shirt first. Its first curve is the armhole seam
    // and has to stay equal to left_armhole_seam.
    cairo_move_to(cr, 132, 44);
    cairo_curve_to(cr, 122, 90, 114, 130, 110, 172);
    cairo_line_to(cr, 60, 260);
    cairo_line_to(cr, -10, 200);
    cairo_line_to(cr, -10, 0);
    cairo_line_to(cr, 132, 0);
    cairo_close_path(cr);
}

// The same curve that bounds left_sleeve_area, left open for stroking. Seam and piping thus fall
// exactly where the sleeve colour ends.
void left_armhole_seam(cairo_t* cr) {
    cairo_move_to(cr, 132, 44);
    cairo_curve_to(cr, 122, 90, 114, 130, 110, 172);
}

// A band just inside the left cuff, `width` deep.
void left_cuff_band(cairo_t* cr, double from, double width) {
    // The cuff runs from (16, 178) to (74, 212); its inward normal points up the sleeve.
    const double nx = 0.506, ny = -0.863;
    // The cuff's direction is (58, 34), about 67.2 long, so the unit normal is (34, -58) / 67.2 =
    // (0.506, -0.863). Both corners move along it: a band from 0 with width 14 has its inner edge
    // from about (23, 166) to (81, 200).
    cairo_move_to(cr, 16 + nx * from, 178 + ny * from);
    cairo_line_to(cr, 74 + nx * from, 212 + ny * from);
    cairo_line_to(cr, 74 + nx * (from + width), 212 + ny * (from + width));
    cairo_line_to(cr, 16 + nx * (from + width), 178 + ny * (from + width));
    cairo_close_path(cr);
}

// Runs `paint` for the left half, then again mirrored for the right half.
template <typename Fn>
void both_sides(cairo_t* cr, Fn paint) {
    // The callback runs twice, so it must build and use up its own path each time. Cairo's save
    // and restore do not cover the current path, and a leftover from the first run would be drawn
    // again in the second. In the mirrored run x 16 lands on 440 - 16 = 424.
    paint();
    cairo_save(cr);
    cairo_translate(cr, kSize, 0);
    cairo_scale(cr, -1, 1);
    paint();
    cairo_restore(cr);
}

// A clip can only shrink until the state is restored, so callers wrap this in cairo_save and
// cairo_restore. The clip also uses up the outline's path, leaving a clean start for the next
// shape.
void clip_to_shirt(cairo_t* cr) {
    shirt_outline(cr);
    cairo_clip(cr);
}

// ---------------------------------------------------------------------------------------------------------------
// Shirts

enum class Pattern { plain, stripes, hoops, sash, halves, pinstripes, chevron };

// The body takes base and mark through the pattern, then the sleeves are painted over it in flat
// colours. A hooped shirt therefore has plain sleeves. If mark equals base on a plain shirt, the
// woven stripe disappears.
struct ShirtDesign {
    Colour base;
    Colour mark;  // the pattern's second colour
    Pattern pattern;
    Colour left_sleeve;  // as the viewer sees it
    Colour right_sleeve;
};

// The row number is the frame number, so inserting a row in the middle shifts the look of the
// later frames; new rows belong at the end. uniform_shirt takes its frame count from the table's
// size. The declared size must grow with the rows.
constexpr std::array<ShirtDesign, 10> kShirts{{
    {kClubBlue, 0x2a78c4, Pattern::plain, kClubBlue, kClubBlue},
    {kWhiteTrim, kClubBlue, Pattern::stripes, kClubBlue, kClubBlue},
    {0xb3262e, kNavy, Pattern::hoops, 0xb3262e, 0xb3262e},
    {kWhiteTrim, kClubBlue, Pattern::sash, kWhiteTrim, kWhiteTrim},
    {kGold, kNavy, Pattern::halves, kNavy, kGold},
    {0x2f8f46, kWhiteTrim, Pattern::hoops, 0x2f8f46, 0x2f8f46},
    {0x13254a, kGold, Pattern::pinstripes, 0x13254a, 0x13254a},
    {0x7a1f3d, 0x7a1f3d, Pattern::plain, 0x86bde8, 0x86bde8},
    {0xe8782a, 0x161616, Pattern::chevron, 0xe8782a, 0xe8782a},
    {0x161616, kWhiteTrim, Pattern::stripes, 0x161616, 0x161616},
}};

// Covers the full square and ignores the cloth's shape; the caller's clip cuts it to the shirt.
void paint_pattern(cairo_t* cr, const ShirtDesign& d) {
    cairo_rectangle(cr, 0, 0, kSize, kSize);
    fill(cr, d.base);
    switch (d.pattern) {
        case Pattern::plain:
            // A faint woven stripe keeps a plain shirt from looking flat.
            for (double x = 124; x < 330; x += 44) {
                // Five bands start at 124, 168, 212, 256 and 300, and the last ends at 322, so
                // they keep inside the body.
                cairo_rectangle(cr, x, 0, 22, kSize);
                fill(cr, d.mark, 0.35);
            }
            break;
        case Pattern::stripes:
            // The start is chosen so that one stripe sits on the middle line: 220 - 17 - 136 = 67,
            // then 135, then 203, which covers 203 to 237. Stripe and gap are both 34 wide.
            for (double x = kMid - 17 - 68 * 2; x < kSize; x += 68) {
                cairo_rectangle(cr, x, 0, 34, kSize);
                fill(cr, d.mark);
            }
            break;
        case Pattern::hoops:
            // Hoops start at 96, 168, 240, 312 and 384, each 36 high with a gap of 36. The
            // shoulders above 96 keep the base colour.
            for (double y = 96; y < kSize; y += 72) {
                cairo_rectangle(cr, 0, y, kSize, 36);
                fill(cr, d.mark);
            }
            break;
        case Pattern::sash:
            // The band falls from the shoulder at the viewer's left to the hem at the right. Its
            // lower right corners lie at x 340, beyond the side of the body, so the clip gives it
            // a clean end.
            cairo_move_to(cr, 120, 40);
            cairo_line_to(cr, 176, 40);
            cairo_line_to(cr, 340, 380);
            cairo_line_to(cr, 340, 440);
            cairo_line_to(cr, 320, 440);
            cairo_close_path(cr);
            fill(cr, d.mark);
            break;
        case Pattern::halves:
            // Only the right half is painted, as the base already fills the left. Sleeves come
            // later from the row, which is how the gold and navy shirt has each sleeve in the
            // colour opposite to its half.
            cairo_rectangle(cr, kMid, 0, kMid, kSize);
            fill(cr, d.mark);
            break;
        case Pattern::pinstripes:
            // Counting seven steps back from the middle gives 220 - 126 = 94, so the eighth line
            // lies exactly on x 220. The 1.2 taken off each x centres the 2.4 wide line on its
            // position.
            for (double x = kMid - 18 * 7; x < kSize; x += 18) {
                cairo_rectangle(cr, x - 1.2, 0, 2.4, kSize);
                fill(cr, d.mark, 0.85);
            }
            break;
        case Pattern::chevron:
            // The ends at 90 and 350 lie outside the body on purpose: the sleeves painted
            // afterwards cover them, so the V appears to run from seam to seam.
            cairo_move_to(cr, 90, 100);
            cairo_line_to(cr, kMid, 190);
            cairo_line_to(cr, 350, 100);
            cairo_line_to(cr, 350, 150);
            cairo_line_to(cr, kMid, 240);
            cairo_line_to(cr, 90, 150);
            cairo_close_path(cr);
            fill(cr, d.mark);
            break;
    }
}

void paint_shirt(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Frames past the end wrap round, so frame 10 shows row 0. The cast makes the remainder
    // unsigned, and the index stays inside the table even for a negative frame.
    const ShirtDesign& d = kShirts[static_cast<std::size_t>(frame) % kShirts.size()];
    // A soft shadow on the wall behind.
    cairo_save(cr);
    // The shadow is drawn before the clip is set, since its shifted part lies outside the shirt
    // and would be cut away.
    cairo_translate(cr, 10, 14);
    shirt_outline(cr);
    fill(cr, 0x000000, 0.35);
    cairo_restore(cr);

    cairo_save(cr);
    clip_to_shirt(cr);
    paint_pattern(cr, d);
    // The mirroring is written out here instead of using both_sides because the two sleeves may
    // differ in colour. The loop needs to know which side it is on.
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        if (side == 1) {
            cairo_translate(cr, kSize, 0);
            cairo_scale(cr, -1, 1);
        }
        left_sleeve_area(cr);
        fill(cr, side == 0 ? d.left_sleeve : d.right_sleeve);
        cairo_restore(cr);
    }
    // The inside of the back shows through the neck.
    neck_opening(cr, 66, false);
    // Two layers make the inner cloth: the base colour at a shade of 0.55, then black at 30
    // percent. It is painted after the pattern so that stripes do not run across the opening. The
    // path is built twice because a fill uses it up.
    fill(cr, d.base, 1, 0.55);
    neck_opening(cr, 66, false);
    fill(cr, 0x000000, 0.3);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------------------------
// Collars and cuffs (first ornament)

void trim_stroke(cairo_t* cr, Colour c, double width) {
    // Strokes whatever path the caller has built, and uses it up. A faint black line goes under
    // the trim, 2.5 wider, so 1.25 of shade shows on each side; that first stroke must preserve
    // the path for the second. The round cap and join are set before the save, so they remain in
    // force after the return.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    cairo_set_line_width(cr, width + 2.5);
    ink(cr, 0x000000, 0.28);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    ink(cr, c);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void cuffs(cairo_t* cr, Colour c, Colour line = 0, bool lined = false) {
    cairo_save(cr);
    clip_to_shirt(cr);
    both_sides(cr, [&] {
        left_cuff_band(cr, 0, 14);
        fill(cr, c);
        left_cuff_band(cr, 13, 1.6);
        fill(cr, 0x000000, 0.25);
        if (lined) {
            left_cuff_band(cr, 5, 3.5);
            fill(cr, line);
        }
    });
    cairo_restore(cr);
}

// A round neck band along the front and back of the opening.
void crew_collar(cairo_t* cr, Colour c, Colour stripe, bool striped) {
    // The back goes first so that the wider front band, 11 against 7, covers its ends at the two
    // corners. The extra 20 percent black over the back makes it recede behind the front.
    back_neckline(cr);
    trim_stroke(cr, c, 7);
    back_neckline(cr);
    stroke(cr, 0x000000, 7, 0.2);
    front_neckline(cr);
    trim_stroke(cr, c, 11);
    if (striped) {
        front_neckline(cr);
        stroke(cr, stripe, 3);
    }
}

// Depth is the y of the point, not a length. The stripe colour is used only when the collar is
// wrapped.
void vee_collar(cairo_t* cr, Colour c, Colour stripe, double depth, bool wrapped) {
    cairo_save(cr);
    clip_to_shirt(cr);
    // The shirt's own opening is round and ends at 66, so a deeper V at 104 or 110 needs its own
    // shade here. It is a translucent black over the shirt layer, and the clip keeps it off the
    // wall.
    neck_opening(cr, depth, true);
    fill(cr, 0x000000, 0.32);
    cairo_restore(cr);
    back_neckline(cr);
    trim_stroke(cr, c, 7);
    // When wrapped, the sides run past the middle: the right one ends 4 to the left of it and the
    // left one 6 to the right, so they cross. The right side is finished with its stripe before
    // the left is drawn, otherwise its stripe would show through on top. The plain V is one path,
    // which gives a single rounded joint at the point.
    if (wrapped) {
        // The left side laps over the right at the point.
        cairo_move_to(cr, 262, 30);
        cairo_line_to(cr, kMid - 4, depth + 4);
        trim_stroke(cr, c, 12);
        cairo_move_to(cr, 262, 30);
        cairo_line_to(cr, kMid - 4, depth + 4);
        stroke(cr, stripe, 2.5);
        cairo_move_to(cr, 178, 30);
        cairo_line_to(cr, kMid + 6, depth + 6);
        trim_stroke(cr, c, 12);
        cairo_move_to(cr, 178, 30);
        cairo_line_to(cr, kMid + 6, depth + 6);
        stroke(cr, stripe, 2.5);
    } else {
        cairo_move_to(cr, 178, 30);
        cairo_line_to(cr, kMid, depth);
        cairo_line_to(cr, 262, 30);
        trim_stroke(cr, c, 11);
    }
}

void polo_collar(cairo_t* cr) {
    // The placket and its buttons.
    rounded(cr, kMid - 11, 58, 22, 76, 3);
    // The shade is 2 wider on each side than the white strip and 2 lower, so it shows as a thin
    // edge around the sides and foot.
    fill(cr, 0x000000, 0.22);
    rounded(cr, kMid - 9, 56, 18, 76, 3);
    fill(cr, kWhiteTrim);
    for (double y : {80.0, 110.0}) {
        oval(cr, kMid, y, 3.6, 3.6);
        fill(cr, kSteel);
    }
    back_neckline(cr);
    trim_stroke(cr, kWhiteTrim, 9);
    // Two pointed flaps lying on the chest, each with its shadow.
    const auto flap = [&](double dx, double dy) {
        // Only builds the path, moved by (dx, dy), so that one shape serves for shadow and flap.
        // It stops 1 short of the middle line; with its mirror image that leaves a gap of 2
        // between the flaps.
        cairo_move_to(cr, 178 + dx, 26 + dy);
        cairo_curve_to(cr, 170 + dx, 38 + dy, 162 + dx, 56 + dy, 158 + dx, 80 + dy);
        cairo_line_to(cr, 196 + dx, 70 + dy);
        cairo_curve_to(cr, 206 + dx, 66 + dy, 214 + dx, 60 + dy, kMid - 1 + dx, 54 + dy);
        cairo_curve_to(cr, 204 + dx, 48 + dy, 190 + dx, 38 + dy, 178 + dx, 26 + dy);
        cairo_close_path(cr);
    };
    both_sides(cr, [&] {
        // The shadow's shift of 2 is mirrored with the flap, so on both sides it falls toward the
        // middle. It has to be filled before the flap covers it.
        flap(2, 4);
        fill(cr, 0x000000, 0.25);
        flap(0, 0);
        fade(cr, 26, 84, 0xffffff, 0xd9d4c6);
        cairo_fill_preserve(cr);
        stroke(cr, 0x000000, 1, 0.2);
    });
}

void laced_collar(cairo_t* cr) {
    cairo_save(cr);
    clip_to_shirt(cr);
    // The slit is drawn before the collar so that the neck band hides its flat top at y 60 and
    // only the point down to 112 shows.
    cairo_move_to(cr, kMid - 7, 60);
    cairo_line_to(cr, kMid, 112);
    cairo_line_to(cr, kMid + 7, 60);
    cairo_close_path(cr);
    fill(cr, 0x000000, 0.4);
    cairo_restore(cr);
    crew_collar(cr, kWhiteTrim, 0, false);
    for (int i = 0; i < 3; ++i) {
        const double y = 72 + i * 12;
        for (double side : {-1.0, 1.0}) {
            oval(cr, kMid + side * 9, y, 2.2, 2.2);
            fill(cr, kNavy);
        }
        // Each cross starts at one pair of eyelets and ends 12 lower, at the height of the next
        // pair: rows lie at 72, 84 and 96, and the last cross ends at 108, just above the slit's
        // point.
        cairo_move_to(cr, kMid - 9, y);
        cairo_line_to(cr, kMid + 9, y + 12);
        cairo_move_to(cr, kMid + 9, y);
        cairo_line_to(cr, kMid - 9, y + 12);
        stroke(cr, 0xe9dcc0, 2);
    }
    // The bow.
    for (double side : {-1.0, 1.0}) {
        // Two loops centred 8 to each side of the middle, on the neck band's lowest point. They
        // are drawn last so that they lie over the band and the top lace.
        oval(cr, kMid + side * 8, 66, 7, 4);
        stroke(cr, 0xe9dcc0, 2.2);
    }
}

void paint_ornament1(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // The 6 here and the frame count in uniform_ornament1 must change together. The collars are
    // drawn without a clip, since their bands straddle the cloth's edge and should stand a little
    // outside it; cuffs sets its own clip.
    switch (frame % 6) {
        case 0:
            crew_collar(cr, kWhiteTrim, 0, false);
            cuffs(cr, kWhiteTrim);
            break;
        case 1:
            vee_collar(cr, kWhiteTrim, 0, 104, false);
            cuffs(cr, kWhiteTrim);
            break;
        case 2:
            polo_collar(cr);
            cuffs(cr, kWhiteTrim, kClubBlue, true);
            break;
        case 3:
            crew_collar(cr, kGold, kNavy, true);
            cuffs(cr, kGold, kNavy, true);
            break;
        case 4:
            vee_collar(cr, kNavy, kWhiteTrim, 110, true);
            cuffs(cr, kNavy, kWhiteTrim, true);
            break;
        default:
            laced_collar(cr);
            cuffs(cr, kWhiteTrim);
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Sleeve and shoulder details (second ornament)

void paint_ornament2(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    clip_to_shirt(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The five cases match the frame count in uniform_ornament2. The clip above covers all of
    // them, so their shapes may run beyond the cloth.
    switch (frame % 5) {
        case 0:  // piping along the shoulders and the armholes
            both_sides(cr, [&] {
                cairo_save(cr);
                // The edge is moved 4 in and 9 down so that the piping lies inside the cloth and
                // the clip does not halve it. The path is stored as already moved, so it stays in
                // place after the restore, when it is stroked.
                cairo_translate(cr, 4, 9);
                shoulder_edge(cr);
                cairo_restore(cr);
                stroke(cr, kWhiteTrim, 3.2);
                left_armhole_seam(cr);
                stroke(cr, kWhiteTrim, 3.2);
            });
            break;
        case 1:  // three stripes down each sleeve
            both_sides(cr, [&] {
                for (int i = 0; i < 3; ++i) {
                    cairo_save(cr);
                    // Each stripe is the same curve moved further from the sleeve's upper edge: by
                    // (8, 10), (15.5, 15) and (23, 20).
                    cairo_translate(cr, 8 + i * 7.5, 10 + i * 5);
                    cairo_move_to(cr, 122, 46);
                    cairo_curve_to(cr, 94, 62, 60, 110, 30, 172);
                    cairo_restore(cr);
                    stroke(cr, kWhiteTrim, 4.2);
                }
            });
            break;
        case 2:  // a dark yoke across the shoulders
            cairo_move_to(cr, -10, 92);
            cairo_curve_to(cr, 120, 78, 160, 96, kMid, 100);
            cairo_curve_to(cr, 280, 96, 320, 78, 450, 92);
            cairo_line_to(cr, 450, -10);
            cairo_line_to(cr, -10, -10);
            cairo_close_path(cr);
            fill(cr, kNavy);
            // The lower curve is built again alone, so that the gold line follows the yoke's edge
            // and not the closed shape's outer sides.
            cairo_move_to(cr, -10, 92);
            cairo_curve_to(cr, 120, 78, 160, 96, kMid, 100);
            cairo_curve_to(cr, 280, 96, 320, 78, 450, 92);
            stroke(cr, kGold, 3.5);
            break;
        case 3:  // dark panels down the sides
            both_sides(cr, [&] {
                // The panel's inner edge runs from under the arm to x 138 at the hem; the rest
                // lies outside the body and is cut by the clip. As with the yoke, the edge is
                // repeated as an open path for its gold line.
                cairo_move_to(cr, 100, 160);
                cairo_curve_to(cr, 128, 200, 134, 320, 138, 440);
                cairo_line_to(cr, 60, 440);
                cairo_close_path(cr);
                fill(cr, kNavy);
                cairo_move_to(cr, 100, 160);
                cairo_curve_to(cr, 128, 200, 134, 320, 138, 440);
                stroke(cr, kGold, 3);
            });
            break;
        default:  // twin gold bands above the cuffs
            both_sides(cr, [&] {
                // The bands cover 22 to 29 and 34 to 41 from the cuff's edge. The cuffs of the
                // first ornament end at 14.6, so the two ornaments can be worn together without
                // overlapping.
                left_cuff_band(cr, 22, 7);
                fill(cr, kGold);
                left_cuff_band(cr, 34, 7);
                fill(cr, kGold);
            });
            break;
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------------------------
// Folds and light

void paint_folds(PaintContext& p, int) {
    // Apart from the navy outline at the end, this layer uses nothing but black and white at low
    // strength. One picture can therefore shade a shirt of any colour and the ornaments beneath
    // it.
    cairo_t* cr = p.cr;
    cairo_save(cr);
    clip_to_shirt(cr);
    // Round the cloth: darker at the sides, a light down the chest.
    cairo_pattern_t* g = cairo_pattern_create_linear(96, 0, 344, 0);
    // Stops are fractions of the span from 96 to 344, so the light at 0.4 falls near x 195, left
    // of the middle, and the right edge is slightly darker than the left. Beyond the span cairo
    // carries on the end colours, so the sleeves take the edge shades.
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.34);
    cairo_pattern_add_color_stop_rgba(g, 0.22, 0, 0, 0, 0.04);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, 0.09);
    cairo_pattern_add_color_stop_rgba(g, 0.62, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.38);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the source, so the pattern can be released here and
    // the variable used again for the darkening toward the hem.
    cairo_pattern_destroy(g);
    g = cairo_pattern_create_linear(0, 300, 0, 430);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.22);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Sleeves fall a shade darker than the chest.
    both_sides(cr, [&] {
        left_sleeve_area(cr);
        fill(cr, 0x000000, 0.06);
    });
    // Soft folds: the weight of the cloth pulls from the shoulders toward the middle.
    const auto fold = [&](double x0, double y0, double cx, double cy, double x1, double y1, bool dark) {
        // Three strokes of falling width along one curve give a soft edge without a blur. They add
        // up at the core: for a dark fold, 1 - 0.965 cubed is about 10 percent, while the outer
        // rim has 3.5 percent.
        for (double w : {16.0, 9.0, 4.0}) {
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, dark ? 0x000000 : 0xffffff, w, dark ? 0.035 : 0.03);
        }
    };
    both_sides(cr, [&] {
        // The light fold starts beside the first dark one, so the pair reads as a raised crease.
        // All points are for the left half and are mirrored.
        fold(122, 190, 150, 250, 176, 330, true);
        fold(130, 180, 170, 210, 200, 250, false);
        fold(126, 360, 150, 390, 160, 418, true);
        fold(70, 120, 80, 150, 92, 176, true);
    });
    // Seams and the stitched hem.
    both_sides(cr, [&] {
        left_armhole_seam(cr);
        stroke(cr, 0x000000, 1.6, 0.22);
        // This follows the outline's side from under the arm to the hem. The clip removes the
        // outer half of the stroke, leaving a thin shade just inside the edge.
        cairo_move_to(cr, 110, 172);
        cairo_curve_to(cr, 104, 250, 106, 340, 112, 420);
        stroke(cr, 0x000000, 1.2, 0.15);
    });
    // The stitching copies the hem's curve 12 higher: its ends are at 408 against 420 and its
    // control points at 418 against 430. If the hem moves, this line must follow.
    cairo_move_to(cr, 114, 408);
    cairo_curve_to(cr, 180, 418, 260, 418, 326, 408);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, 0x000000, 1.4, 0.25);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    // The outline comes after the restore so that its full width shows; under the clip the outer
    // half would be lost.
    shirt_outline(cr);
    stroke(cr, kNavy, 2.2, 0.7);
}

// ---------------------------------------------------------------------------------------------------------------
// Crests

enum class Outline { heater, round, iberian, french, diamond, hexagon, oval, notched };
// Outline and emblem are chosen separately, so a row may pair any two. This works because the
// emblem is clipped to the field, and because the emblems are all laid out around the same middle
// line.
enum class Emblem { ball, star, stripes, quarters, tower, bolt, tree, anchor };

// The rim colour fills the whole outline and the field is painted over it 7 further in, so the rim
// is what remains visible. Some emblems add fixed colours of their own that do not come from the
// row.
struct CrestDesign {
    Outline outline;
    Emblem emblem;
    Colour rim;
    Colour field;
    Colour mark;
};

// As with the shirts, the row is the frame and the picture's frame count follows the table's size.
// The dots of the stripes emblem are fixed at the red of that row's field, so a new field colour
// there needs an edit in paint_emblem as well.
constexpr std::array<CrestDesign, 8> kCrests{{
    {Outline::heater, Emblem::ball, kGold, kClubBlue, 0xffffff},
    {Outline::round, Emblem::star, kGold, kNavy, kGold},
    {Outline::iberian, Emblem::stripes, kGold, 0xb3262e, 0xffffff},
    {Outline::french, Emblem::quarters, kGold, kClubBlue, 0xffffff},
    {Outline::diamond, Emblem::tower, 0xffffff, 0x2f8f46, 0xffffff},
    {Outline::hexagon, Emblem::bolt, kGold, 0x1a1a1a, kGold},
    {Outline::oval, Emblem::tree, 0x2f8f46, 0xf4efe2, 0x2f8f46},
    {Outline::notched, Emblem::anchor, kGold, 0x7a1f3d, 0xffffff},
}};

constexpr double kCx = 120;  // the crest's middle line

void crest_outline(cairo_t* cr, Outline o, double inset) {
    // A positive inset shrinks the shape and a negative one grows it: paint_crest uses -3 for the
    // shadow, 0 for the rim and 7 for the field. At 0 the box runs from 58 to 182 across and from
    // 16 to 170 down.
    const double l = 58 + inset, r = 182 - inset, t = 16 + inset, b = 170 - inset;
    // The round shape starts with an arc, and cairo joins an arc to an existing current point with
    // a straight line. Starting a new sub-path prevents that.
    cairo_new_sub_path(cr);
    switch (o) {
        case Outline::heater:
            cairo_move_to(cr, l, t);
            cairo_line_to(cr, r, t);
            // The sides run straight for half the height, to y 93 at inset 0, and then curve in to
            // the point.
            cairo_line_to(cr, r, t + (b - t) * 0.5);
            cairo_curve_to(cr, r, t + (b - t) * 0.8, kCx + 20, b - 8, kCx, b);
            cairo_curve_to(cr, kCx - 20, b - 8, l, t + (b - t) * 0.8, l, t + (b - t) * 0.5);
            break;
        case Outline::round:
            cairo_arc(cr, kCx, 92, 74 - inset, 0, 2 * kPi);
            break;
        case Outline::iberian:
            cairo_move_to(cr, l, t);
            cairo_line_to(cr, r, t);
            cairo_line_to(cr, r, 100);
            // With y pointing down, the arc from 0 to pi passes through the bottom. Its radius is
            // half the width, 62 at inset 0, so this shape ends at 162 and does not use b.
            cairo_arc(cr, kCx, 100, (r - l) / 2, 0, kPi);
            break;
        case Outline::french:
            cairo_move_to(cr, l - 4, t - 2);
            cairo_curve_to(cr, l + 20, t + 6, kCx - 20, t + 6, kCx, t - 4);
            cairo_curve_to(cr, kCx + 20, t + 6, r - 20, t + 6, r + 4, t - 2);
            cairo_line_to(cr, r, t + 88);
            cairo_curve_to(cr, r, b - 30, kCx + 30, b - 14, kCx, b);
            cairo_curve_to(cr, kCx - 30, b - 14, l, b - 30, l, t + 88);
            break;
        case Outline::diamond:
            // The inset moves the corners along the axes, not at right angles to the edges. An
            // inset of 7 therefore leaves a rim only about 5 thick on the slanted sides.
            cairo_move_to(cr, kCx, t - 2);
            cairo_line_to(cr, r + 6, 92);
            cairo_line_to(cr, kCx, b + 2);
            cairo_line_to(cr, l - 6, 92);
            break;
        case Outline::hexagon:
            for (int i = 0; i < 6; ++i) {
                // Starting at 30 degrees puts corners at 90 and 270, so the hexagon stands on a
                // point and has upright sides.
                const double a = kPi / 6 + i * kPi / 3;
                const double x = kCx + std::cos(a) * (76 - inset), y = 92 + std::sin(a) * (78 - inset);
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            break;
        case Outline::oval:
            cairo_save(cr);
            cairo_translate(cr, kCx, 92);
            cairo_scale(cr, 62 - inset, 78 - inset);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            // The restore comes before any stroke, so the pen is not stretched with the circle.
            // The path keeps its oval shape.
            cairo_restore(cr);
            break;
        case Outline::notched:
            cairo_move_to(cr, l, t + 8);
            cairo_line_to(cr, l + 24, t + 8);
            cairo_line_to(cr, l + 36, t - 4);
            cairo_line_to(cr, kCx, t + 8);
            cairo_line_to(cr, r - 36, t - 4);
            cairo_line_to(cr, r - 24, t + 8);
            cairo_line_to(cr, r, t + 8);
            cairo_line_to(cr, r, t + 92);
            cairo_curve_to(cr, r, b - 24, kCx + 24, b - 10, kCx, b);
            cairo_curve_to(cr, kCx - 24, b - 10, l, b - 24, l, t + 92);
            break;
    }
    cairo_close_path(cr);
}

void emblem_ball(cairo_t* cr, const CrestDesign& d) {
    const double cy = 74, r = 30;
    oval(cr, kCx + 2, cy + 3, r, r);
    fill(cr, 0x000000, 0.3);
    oval(cr, kCx, cy, r, r);
    fade(cr, cy - r, cy + r, d.mark, d.mark, 1, 0.82);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Five patches stand 72 degrees apart from the top, 20.4 from the centre with radius 6.
        // The central patch of radius 9 joins the same path, and the single navy fill below paints
        // all six.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        oval(cr, kCx + std::cos(a) * r * 0.68, cy + std::sin(a) * r * 0.68, r * 0.2, r * 0.2);
    }
    oval(cr, kCx, cy, r * 0.3, r * 0.3);
    fill(cr, kNavy);
    oval(cr, kCx, cy, r, r);
    stroke(cr, kNavy, 2);
}

void emblem_tower(cairo_t* cr, Colour c) {
    cairo_move_to(cr, kCx - 26, 112);
    cairo_line_to(cr, kCx - 22, 56);
    cairo_line_to(cr, kCx - 30, 56);
    for (int i = 0; i < 4; ++i) {
        const double x = kCx - 30 + i * 20;
        cairo_line_to(cr, x, 40);
        cairo_line_to(cr, x + 10, 40);
        cairo_line_to(cr, x + 10, 48);
        cairo_line_to(cr, x + 20, 48);
    }
    cairo_line_to(cr, kCx + 30, 56);
    cairo_line_to(cr, kCx + 22, 56);
    cairo_line_to(cr, kCx + 26, 112);
    cairo_close_path(cr);
    fill(cr, c);
    cairo_move_to(cr, kCx - 9, 112);
    cairo_line_to(cr, kCx - 9, 92);
    // From pi to 2 pi the arc passes over the top, which gives the doorway its round head between
    // the two posts.
    cairo_arc(cr, kCx, 92, 9, kPi, 2 * kPi);
    cairo_line_to(cr, kCx + 9, 112);
    cairo_close_path(cr);
    fill(cr, kNavy, 0.75);
    rounded(cr, kCx - 4, 64, 8, 14, 4);
    fill(cr, kNavy, 0.75);
}

void emblem_bolt(cairo_t* cr, Colour c) {
    // Heights are fixed while x is measured from the middle line. The two ledges at y 82 and y 64
    // make the zigzag.
    cairo_move_to(cr, kCx + 12, 30);
    cairo_line_to(cr, kCx - 24, 82);
    cairo_line_to(cr, kCx - 2, 82);
    cairo_line_to(cr, kCx - 14, 124);
    cairo_line_to(cr, kCx + 26, 64);
    cairo_line_to(cr, kCx + 4, 64);
    cairo_close_path(cr);
    fill(cr, c);
}

void emblem_tree(cairo_t* cr, Colour c) {
    // The trunk goes first so that the leaves cover its top: it starts at 80 and the lowest leaves
    // reach 91.
    rounded(cr, kCx - 6, 80, 12, 36, 3);
    fill(cr, 0x6b4a2f);
    // Here dx is an offset from the middle line but dy is a height on the picture. The circles
    // overlap in one solid colour, so they merge into a single crown of leaves.
    for (const auto& [dx, dy, r] :
         {std::array{-18.0, 64.0, 18.0}, std::array{18.0, 64.0, 18.0}, std::array{0.0, 50.0, 22.0},
          std::array{-8.0, 74.0, 16.0}, std::array{10.0, 76.0, 15.0}}) {
        oval(cr, kCx + dx, dy, r, r);
        fill(cr, c);
    }
    for (const auto& [dx, dy] : {std::array{-10.0, 46.0}, std::array{14.0, 58.0}, std::array{-20.0, 66.0}}) {
        oval(cr, kCx + dx, dy, 4, 4);
        fill(cr, 0xffffff, 0.25);
    }
}

void emblem_anchor(cairo_t* cr, Colour c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    oval(cr, kCx, 40, 8, 8);
    stroke(cr, c, 5);
    cairo_move_to(cr, kCx, 48);
    cairo_line_to(cr, kCx, 116);
    cairo_move_to(cr, kCx - 18, 60);
    cairo_line_to(cr, kCx + 18, 60);
    stroke(cr, c, 7);
    cairo_new_sub_path(cr);
    // The arms sweep through the bottom at 84 + 32 = 116, exactly where the shank ends. They stop
    // at 0.12 pi above each side's level.
    cairo_arc(cr, kCx, 84, 32, kPi * 0.12, kPi * 0.88);
    stroke(cr, c, 6);
    for (double side : {-1.0, 1.0}) {
        // The same radius and angle as the arc, so each fluke sits on the tip of an arm, near x
        // 120 plus or minus 29.8 and y 95.8. Changing one means changing the other.
        const double x = kCx + side * 32 * std::cos(kPi * 0.12), y = 84 + 32 * std::sin(kPi * 0.12);
        cairo_move_to(cr, x + side * 6, y - 10);
        cairo_line_to(cr, x + side * 2, y + 6);
        cairo_line_to(cr, x - side * 12, y - 2);
        cairo_close_path(cr);
        fill(cr, c);
    }
}

// Everything scales with s, the half width. At s 18 around (120, 56) the crown spans 102 to 138,
// and its middle point rises to 43.4. The balls sit slightly above the three tips.
void emblem_crown(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s, cy + s * 0.5);
    cairo_line_to(cr, cx - s, cy - s * 0.4);
    cairo_line_to(cr, cx - s * 0.5, cy);
    cairo_line_to(cr, cx, cy - s * 0.7);
    cairo_line_to(cr, cx + s * 0.5, cy);
    cairo_line_to(cr, cx + s, cy - s * 0.4);
    cairo_line_to(cr, cx + s, cy + s * 0.5);
    cairo_close_path(cr);
    fill(cr, kGold);
    for (double dx : {-1.0, 0.0, 1.0}) {
        oval(cr, cx + dx * s, cy - (dx == 0 ? s * 0.78 : s * 0.48), s * 0.14, s * 0.14);
        fill(cr, kGold);
    }
}

void paint_emblem(cairo_t* cr, const CrestDesign& d) {
    // Runs inside the field's clip set by paint_crest, so bands and stripes can be drawn far
    // beyond the crest and still end at its edge.
    switch (d.emblem) {
        case Emblem::ball:
            // Two pale bands behind the ball: the club's old arms.
            for (double x : {kCx - 40.0, kCx + 20.0}) {
                cairo_rectangle(cr, x, 0, 20, 200);
                fill(cr, 0xffffff, 0.12);
            }
            emblem_ball(cr, d);
            break;
        case Emblem::star:
            oval(cr, kCx, 92, 56, 56);
            stroke(cr, 0xffffff, 2.5, 0.8);
            star_path(cr, kCx, 70, 30);
            fill(cr, d.mark);
            for (double dx : {-34.0, 34.0}) {
                star_path(cr, kCx + dx, 86, 9);
                fill(cr, 0xffffff);
            }
            break;
        case Emblem::stripes:
            // Stripes 15 wide start at 54, 84, 114, 144 and 174. The gold band painted next covers
            // their upper part, so its place in the order matters.
            for (double x = kCx - 66; x < kCx + 70; x += 30) {
                cairo_rectangle(cr, x, 0, 15, 200);
                fill(cr, d.mark);
            }
            cairo_rectangle(cr, 0, 14, 240, 30);
            fill(cr, kGold);
            for (double dx : {-24.0, 0.0, 24.0}) {
                oval(cr, kCx + dx, 29, 5, 5);
                fill(cr, 0xb3262e);
            }
            break;
        case Emblem::quarters:
            // The upper right and lower left quarters go into one path and one fill. The cross
            // lines drawn after them cover the joints at x 120 and y 92.
            cairo_rectangle(cr, kCx, 0, 100, 92);
            cairo_rectangle(cr, 0, 92, kCx, 100);
            fill(cr, d.mark);
            cairo_move_to(cr, kCx, 0);
            cairo_line_to(cr, kCx, 200);
            cairo_move_to(cr, 0, 92);
            cairo_line_to(cr, 240, 92);
            stroke(cr, kGold, 3);
            emblem_crown(cr, kCx, 56, 18);
            break;
        case Emblem::tower:
            emblem_tower(cr, d.mark);
            break;
        case Emblem::bolt:
            emblem_bolt(cr, d.mark);
            break;
        case Emblem::tree:
            emblem_tree(cr, d.mark);
            break;
        case Emblem::anchor:
            emblem_anchor(cr, d.mark);
            break;
    }
}

// The ribbon that carries the club's name: a dark band with folded tails, tilted with the name.
void ribbon(cairo_t* cr, double cx, double cy) {
    constexpr double kHalf = 98, kHigh = 19;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A positive angle turns clockwise in cairo, so the minus sign makes a positive tilt raise the
    // right end. The constant is in degrees.
    cairo_rotate(cr, -kRibbonTilt * kPi / 180);
    for (double side : {-1.0, 1.0}) {
        // Multiplying x by side draws both tails with the same points. A tail starts at 84, under
        // the band that ends at 98, and is notched from 120 back to 108. Tails and folds come
        // before the band so that it covers their inner ends.
        cairo_move_to(cr, side * (kHalf - 14), -kHigh + 8);
        cairo_line_to(cr, side * (kHalf + 22), -kHigh + 8);
        cairo_line_to(cr, side * (kHalf + 10), 5);
        cairo_line_to(cr, side * (kHalf + 22), kHigh + 8);
        cairo_line_to(cr, side * (kHalf - 14), kHigh + 8);
        cairo_close_path(cr);
        fill(cr, kNavy, 1, 0.7);
        // The fold where the tail turns under the band.
        cairo_move_to(cr, side * kHalf, kHigh);
        cairo_line_to(cr, side * (kHalf - 14), kHigh + 8);
        cairo_line_to(cr, side * (kHalf - 14), kHigh);
        cairo_close_path(cr);
        fill(cr, 0x000000, 0.6);
    }
    cairo_move_to(cr, -kHalf, -kHigh);
    cairo_curve_to(cr, -kHalf / 2, -kHigh - 4, kHalf / 2, -kHigh - 4, kHalf, -kHigh);
    cairo_line_to(cr, kHalf, kHigh);
    cairo_curve_to(cr, kHalf / 2, kHigh - 4, -kHalf / 2, kHigh - 4, -kHalf, kHigh);
    cairo_close_path(cr);
    // Filling uses up the path, so a copy is kept for the gold edge. It is put back under the same
    // rotation and must be freed afterwards.
    cairo_path_t* band = cairo_copy_path(cr);
    fade(cr, -kHigh, kHigh, kSteel, kNavy, 1.1, 1);
    cairo_fill(cr);
    cairo_append_path(cr, band);
    stroke(cr, kGold, 2.4);
    cairo_path_destroy(band);
    cairo_restore(cr);
}

void paint_crest(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const CrestDesign& d = kCrests[static_cast<std::size_t>(frame) % kCrests.size()];
    // Painted from the back forward: a shadow 3 larger all round, the rim, the field with its
    // emblem, then the ribbon.
    crest_outline(cr, d.outline, -3);
    fill(cr, 0x000000, 0.3);
    crest_outline(cr, d.outline, 0);
    fade(cr, 16, 170, d.rim, d.rim, 1.15, 0.8);
    cairo_fill(cr);
    cairo_save(cr);
    crest_outline(cr, d.outline, 7);
    // The path is kept after clipping so that the same shape can be filled with the field colour
    // at once.
    cairo_clip_preserve(cr);
    fade(cr, 16, 170, d.field, d.field, 1.15, 0.85);
    cairo_fill(cr);
    paint_emblem(cr, d);
    // A sheen across the top half.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 240, 0);
    cairo_line_to(cr, 240, 60);
    cairo_curve_to(cr, 160, 90, 80, 40, 0, 80);
    cairo_close_path(cr);
    fill(cr, 0xffffff, 0.08);
    cairo_restore(cr);
    // Drawn after the restore, because the clip runs along this very line and would hide half of
    // the stroke.
    crest_outline(cr, d.outline, 7);
    stroke(cr, 0x000000, 1.5, 0.35);
    // The ribbon lies outside the clip so that its tails can overhang the crest. Its offset counts
    // from (120, 100), the origin given in uniform_crest, so a name placed at the same offset from
    // the crest's position lands on the band.
    ribbon(cr, kCx + kRibbonOnCrest.x, 100 + kRibbonOnCrest.y);
}

// ---------------------------------------------------------------------------------------------------------------
// The dressing room

void stall(cairo_t* cr, double x, double w, int number, unsigned seed) {
    const double top = 58, bottom = 470;
    // Back board and its planks.
    cairo_rectangle(cr, x, top, w, bottom - top);
    fade(cr, top, bottom, kDarkWood, kDarkWood, 1.15, 0.8);
    cairo_fill(cr);
    // At width 150 the joints fall 30, 60, 90 and 120 from the left edge. The 4 taken off the
    // limit keeps rounding from adding a fifth on the edge itself.
    for (double px = x + w / 5; px < x + w - 4; px += w / 5) {
        cairo_move_to(cr, px, top + 30);
        cairo_line_to(cr, px, bottom);
        stroke(cr, 0x000000, 1.5, 0.28);
    }
    // Shelf across the top, and its shadow.
    cairo_rectangle(cr, x, top + 30, w, 30);
    fill(cr, 0x000000, 0.22);
    cairo_rectangle(cr, x - 4, top + 18, w + 8, 14);
    fade(cr, top + 18, top + 32, kWood, kWood, 1.25, 0.9);
    cairo_fill(cr);
    // Side posts.
    for (double px : {x - 8, x + w - 6}) {
        cairo_rectangle(cr, px, top - 10, 14, bottom - top + 14);
        fade(cr, top, bottom, kWood, kWood, 1.2, 0.75);
        cairo_fill(cr);
        cairo_rectangle(cr, px + 10, top - 10, 4, bottom - top + 14);
        fill(cr, 0x000000, 0.25);
    }
    // A brass number plate.
    rounded(cr, x + w / 2 - 18, top - 6, 36, 22, 4);
    fade(cr, top - 6, top + 16, 0xe9c46a, 0xa77b22);
    cairo_fill(cr);
    const std::string digits = std::to_string(number);
    text(cr, digits, font_id(Font::button), 15, x + w / 2, top + 5, kNavy);
    // On the shelf: a folded towel or a ball, by the stall's seed.
    if (seed % 3 == 0) {
        // A remainder of 2 has no branch and leaves the shelf empty. Seed 7 gives 7 % 3 = 1, so
        // the first stall has a ball.
        rounded(cr, x + 14, top + 2, 48, 16, 4);
        fill(cr, 0xe8e4da);
        cairo_move_to(cr, x + 14, top + 10);
        cairo_line_to(cr, x + 62, top + 10);
        stroke(cr, 0x000000, 1, 0.2);
    } else if (seed % 3 == 1) {
        cairo_save(cr);
        cairo_translate(cr, x + w - 32, top + 5);
        paint_ball(cr, 12, 18.0 * (seed % 10), 90);
        cairo_restore(cr);
    }
    // A hook, and on some hooks a training bib.
    cairo_move_to(cr, x + w / 2, top + 46);
    cairo_line_to(cr, x + w / 2, top + 60);
    // Going backward from pi to 0 passes through the bottom, so the hook opens upward.
    cairo_arc_negative(cr, x + w / 2 + 6, top + 60, 6, kPi, 0);
    stroke(cr, 0xb9b9b9, 3);
    if (seed % 2 == 1) {
        const double bx = x + w / 2, by = top + 66;
        cairo_move_to(cr, bx - 16, by);
        cairo_line_to(cr, bx + 16, by);
        cairo_line_to(cr, bx + 30, by + 120);
        cairo_line_to(cr, bx - 30, by + 120);
        cairo_close_path(cr);
        // Only odd seeds get here, so seed % 4 is 1 or 3 and picks between the two colours.
        fill(cr, seed % 4 == 1 ? 0xd6e34a : 0xe26a2c, 0.55);
    }
}

void paint_dressing_room(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    fade(cr, 0, 562, 0x1b2840, 0x0d1626);
    cairo_paint(cr);
    // Pale tiles on the wall above the stalls.
    for (double y = 0; y < 60; y += 20)
        for (double x = (static_cast<int>(y / 20) % 2) * 20; x < 1000; x += 40) {
            // Every second row starts 20 further along, half a tile, as in brickwork. Tiles of 38
            // by 18 in cells of 40 by 20 leave joints 2 wide.
            cairo_rectangle(cr, x + 1, y + 1, 38, 18);
            fill(cr, 0x2b3b56, 0.5);
        }
    unsigned seed = 7;
    int number = 1;
    for (double x = -70; x < 1000; x += 170) {
        // Seven stalls start from x -70 to 950, so the outer ones run off the picture. One drawing
        // reaches from x - 8 to x + 158, and the step of 170 leaves 4 between neighbouring posts.
        stall(cr, x, 150, number, seed);
        // A fixed start and unsigned arithmetic, which wraps by definition, give the same room
        // each time it is painted. Seed 7 is followed by 77, which means a bare shelf and a bib.
        // The shift drops the lowest bits, which repeat quickly in this kind of generator.
        seed = seed * 1103515245u + 12345u;
        seed = (seed >> 8) % 1000u;
        number += 1;
    }
    // The bench, its legs and its shadow.
    cairo_rectangle(cr, 0, 494, 1000, 14);
    fill(cr, 0x000000, 0.35);
    for (double x = 40; x < 1000; x += 210) {
        cairo_rectangle(cr, x, 478, 14, 40);
        fill(cr, 0x2a1c12);
    }
    cairo_rectangle(cr, 0, 462, 1000, 22);
    fade(cr, 462, 484, 0x9a6a40, 0x6a4528);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 463);
    cairo_line_to(cr, 1000, 463);
    stroke(cr, 0xffffff, 1.2, 0.2);
    // The floor: dark tiles going back.
    cairo_rectangle(cr, 0, 508, 1000, 54);
    fade(cr, 508, 562, 0x27303c, 0x12171f);
    cairo_fill(cr);
    for (double x = -400; x < 1400; x += 70) {
        // Lines spread from x 500 in proportion to their distance: one starting at 300 ends at 300
        // - 70 = 230. With the cross lines, set wider apart toward the viewer, they share one
        // stroke, so crossings do not turn darker.
        cairo_move_to(cr, x, 508);
        cairo_line_to(cr, x + (x - 500) * 0.35, 562);
    }
    for (double y : {520.0, 536.0, 556.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 1000, y);
    }
    stroke(cr, 0x000000, 1.2, 0.35);
    // Dim the room, then light the middle stall where the kit hangs.
    cairo_rectangle(cr, 0, 0, 1000, 562);
    fill(cr, kNavy, 0.35);
    glow(cr, 380, 250, 360, 0xffd98a, 0.22);
    glow(cr, 380, 160, 160, 0xfff2d0, 0.12);
    // The lamp above.
    cairo_move_to(cr, 340, 0);
    cairo_line_to(cr, 420, 0);
    cairo_line_to(cr, 404, 14);
    cairo_line_to(cr, 356, 14);
    cairo_close_path(cr);
    fill(cr, 0x2b3444);
    oval(cr, 380, 15, 24, 4);
    fill(cr, 0xfff3d6);
    // The hook the hanger hangs from.
    cairo_move_to(cr, 380, 80);
    cairo_line_to(cr, 380, 94);
    // The arc's centre is 6 to the right of the stem, so the curve begins exactly at the stem's
    // foot, (380, 94), and turns up on the right.
    cairo_arc_negative(cr, 386, 94, 6, kPi, 0.3);
    stroke(cr, 0xc9c9c9, 3.5);
}

// ---------------------------------------------------------------------------------------------------------------
// Arrows, panel and icons

void paint_arrow(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    plate(cr, 6, 6, 52, 44, kSteel, 10, 4);
    // The arrow points right; there is no frame for the other direction. Its middle, (32, 28), is
    // that of the plate's face.
    cairo_move_to(cr, 26, 16);
    cairo_line_to(cr, 38, 28);
    cairo_line_to(cr, 26, 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, 0xffffff, 5.5);
}

void paint_panel(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    plate(cr, 8, 8, 304, 424, kPanel, 18, 6);
    rounded(cr, 16, 16, 288, 408, 12);
    stroke(cr, kGold, 1.5, 0.6);
    // Three faint lines, 84 apart, divide the panel into four bands.
    for (double y : {152.0, 236.0, 320.0}) {
        cairo_move_to(cr, 36, y);
        cairo_line_to(cr, 284, y);
        stroke(cr, 0xffffff, 1, 0.12);
    }
}

void paint_row_icon(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    oval(cr, 28, 28, 26, 26);
    fill(cr, kNavy, 0.7);
    oval(cr, 28, 28, 26, 26);
    stroke(cr, kGold, 1.5, 0.7);
    // Cap and join are set once for the icons made of strokes, the collar and the sleeve; the two
    // filled icons are not affected.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (frame % 4) {
        case 0: {  // a shirt
            cairo_move_to(cr, 22, 13);
            cairo_line_to(cr, 12, 18);
            cairo_line_to(cr, 8, 28);
            cairo_line_to(cr, 15, 30);
            cairo_line_to(cr, 17, 26);
            cairo_line_to(cr, 17, 43);
            cairo_line_to(cr, 39, 43);
            cairo_line_to(cr, 39, 26);
            cairo_line_to(cr, 41, 30);
            cairo_line_to(cr, 48, 28);
            cairo_line_to(cr, 44, 18);
            cairo_line_to(cr, 34, 13);
            cairo_curve_to(cr, 32, 18, 24, 18, 22, 13);
            cairo_close_path(cr);
            fill(cr, 0xffffff);
            break;
        }
        case 1:  // a shield
            cairo_move_to(cr, 16, 13);
            cairo_line_to(cr, 40, 13);
            cairo_line_to(cr, 40, 28);
            cairo_curve_to(cr, 40, 38, 32, 42, 28, 45);
            cairo_curve_to(cr, 24, 42, 16, 38, 16, 28);
            cairo_close_path(cr);
            fill(cr, kGold);
            oval(cr, 28, 27, 6, 6);
            fill(cr, kNavy);
            break;
        case 2:  // a collar
            cairo_move_to(cr, 12, 20);
            cairo_curve_to(cr, 18, 16, 38, 16, 44, 20);
            cairo_line_to(cr, 44, 40);
            cairo_line_to(cr, 12, 40);
            cairo_close_path(cr);
            fill(cr, 0xffffff, 0.35);
            cairo_move_to(cr, 18, 18);
            cairo_line_to(cr, 28, 34);
            cairo_line_to(cr, 38, 18);
            stroke(cr, 0xffffff, 4.5);
            break;
        default:  // a sleeve with stripes
            cairo_move_to(cr, 14, 14);
            cairo_line_to(cr, 34, 14);
            cairo_line_to(cr, 46, 36);
            cairo_line_to(cr, 30, 44);
            cairo_close_path(cr);
            fill(cr, 0xffffff, 0.35);
            for (int i = 0; i < 3; ++i) {
                // The lower ends rise by 2 with each stripe, following the slant of the cuff. The
                // three lines go into one path and are stroked together after the loop.
                cairo_move_to(cr, 20 + i * 5, 15);
                cairo_line_to(cr, 30 + i * 5, 40 - i * 2);
            }
            stroke(cr, kGold, 2.6);
            break;
    }
}

// Gives each cloth layer the same size and centre, which is what keeps shirt, ornaments and folds
// in register. A new layer should be made through it.
Picture layer(std::string_view name, int frames, PaintFn paint) {
    return Picture{name, {kSize, kSize}, {kMid, kMid}, frames, paint, {}, {}};
}

}  // namespace

// The origin is the top left corner, unlike the cloth layers, because this picture fills the
// screen behind them.
const Picture& dressing_room() {
    static const Picture p{"dressing_room", {1000, 562}, {0, 0}, 1, paint_dressing_room, {}, {}};
    return p;
}

const Picture& uniform_shirt() {
    static const Picture p = layer("uniform_shirt", static_cast<int>(kShirts.size()), paint_shirt);
    return p;
}

const Picture& uniform_ornament1() {
    // A count above 6 would repeat designs through the remainder in the painter, and a lower one
    // would leave some out of reach.
    static const Picture p = layer("uniform_ornament1", 6, paint_ornament1);
    return p;
}

const Picture& uniform_ornament2() {
    static const Picture p = layer("uniform_ornament2", 5, paint_ornament2);
    return p;
}

const Picture& uniform_folds() {
    static const Picture p = layer("uniform_folds", 1, paint_folds);
    return p;
}

const Picture& uniform_crest() {
    static const Picture p{"uniform_crest", {240, 220}, {120, 100}, static_cast<int>(kCrests.size()),
                           paint_crest,     {},         {}};
    return p;
}

const Picture& uniform_arrow() {
    // The arrow also carries a box shape with the picture's own size and origin, a field the other
    // pictures here leave empty. If the size changes, both places need it.
    static const Picture p{"uniform_arrow", {64, 60}, {32, 30}, 1, paint_arrow, box_shape({64, 60}, {32, 30}), {}};
    return p;
}

const Picture& uniform_panel() {
    static const Picture p{"uniform_panel", {320, 440}, {0, 0}, 1, paint_panel, {}, {}};
    return p;
}

const Picture& uniform_row_icon() {
    static const Picture p{"uniform_row_icon", {56, 56}, {28, 28}, 4, paint_row_icon, {}, {}};
    return p;
}

}  // namespace hfc::pictures

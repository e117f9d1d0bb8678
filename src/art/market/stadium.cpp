// The ten stadium pictures, painted in a 330 x 196 box: each level adds stands, a roof and brighter lights.
#include "art/market/stadium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art/paint/dice.h"
#include "art/paint/kit.h"

namespace hfc {
namespace {

using namespace kit;

// All geometry below is in this fixed box; paint_stadium scales it to the caller's size, so the
// helpers must not use the real width or height.
constexpr double kW = kLarguraCartaoEstadio, kH = kAlturaCartaoEstadio;
// Stands end 8 units above this line and the pitch starts on it. The centre circle (148) and the
// park goals (134) have heights of their own and do not follow if it moves.
constexpr double kTouchline = 110;  // far edge of the pitch

// The kit's palette as channels, for lighting and mixing.
constexpr Rgb kNavy = hex(kit::kNavy), kPanel = hex(kit::kPanel), kSteel = hex(kit::kSteel), kPaper = hex(kit::kPaper);
// The kit:: prefix is needed: a bare kGold in this initialiser would mean the constant being
// declared, not the kit's.
constexpr Rgb kGold = hex(kit::kGold), kBlue = hex(kClubBlue), kRed = hex(kOpponentRed), kWhiteRgb = hex(hfc::kWhite);
constexpr Rgb kGrass = hex(kit::kGrass), kGrass2 = hex(kGrassDark), kLamp = hex(0xcfe6ff), kWarm = hex(0xffd98a);

// Two tones are listed twice, which doubles their chance. crowd and onlookers index this and
// kShirts with the literals below(7) and below(9), so a change of length must be made there too.
constexpr std::array<Rgb, 7> kSkins = {hex(0xf6d2b0), hex(0xe8b48a), hex(0xc98c5e), hex(0x9c6540),
                                       hex(0x6d4429), hex(0xf6d2b0), hex(0xc98c5e)};
// Shirts in the stands: mostly the club's blue and white.
constexpr std::array<Rgb, 9> kShirts = {kBlue, kBlue, hex(0x2a7fd4), kBlue, kWhiteRgb, kWhiteRgb, kGold, kSteel, kRed};

// What a level of ground has. Heights are in box units from the picture's top.
struct Ground {
    // A smaller number is a taller stand: 82 at level 2, 26 at level 10. It must stay above 102,
    // where the seats end.
    double top = 0;               // top edge of the main stand; 0 for none
    // May lie outside the picture, as at levels 5 and 6, where the clip cuts the rest. With wings,
    // these are also the lines where the end stands join.
    double left = 0, right = kW;  // its ends
    // Also sets the size of the people, through step_of.
    int tiers = 1;
    double fill = 0;     // share of the seats taken
    double terrace = 0;  // top edge of an open terrace along the whole touchline; 0 for none
    // Beyond the roof itself, 1 adds side walls in stands, and 3 lowers the screens and adds a
    // wide glow in paint_stadium.
    int roof = 0;        // 0 none, 1 pitched shed, 2 cantilever, 3 a ring over the whole bowl
    // Read only for roof 2; the ring always draws its own lamps.
    bool roof_lamps = false;
    // Must be 0, 2 or 4, the layouts mast_places knows. Ignored when park is set, as street lamps
    // take their place.
    int masts = 0;  // floodlight masts behind the stands
    double mast_top = 0;
    bool park = false;  // houses, trees, a wooden fence, street lamps and both goals in view
    bool houses = false;
    bool wings = false;  // the stands at the ends of the pitch curve round towards us
    int screens = 0;     // 1 a scoreboard, 2 two big screens
    bool flags = false, beams = false;
    // Scales most of the scene: number of stars, size and glow of the masts, brightness of crowd,
    // boards, grass and lines.
    double light = 0;  // how bright the floodlit night is, 0 to 1
};

// Each case sets only what differs from Ground's defaults, so a field not named stays off. Level
// 10 is the default case, which is why the index is clamped before the call.
Ground ground_of(int index) {
    Ground g;
    switch (index) {
        case 1:
            g.park = g.houses = true;
            g.light = 0.05;
            break;
        case 2:
            g.top = 82, g.left = 112, g.right = 218, g.fill = 0.5, g.roof = 1;
            g.park = g.houses = true;
            g.light = 0.12;
            break;
        case 3:
            // The terrace shows only on both sides of the stand, since stands paints the seats
            // from 112 to 218 over it.
            g.top = 72, g.left = 112, g.right = 218, g.fill = 0.6, g.roof = 1, g.terrace = 90;
            g.masts = 2, g.mast_top = 46, g.houses = true;
            g.light = 0.28;
            break;
        case 4:
            g.top = 62, g.left = 60, g.right = 270, g.fill = 0.66, g.roof = 2, g.terrace = 82;
            g.masts = 2, g.mast_top = 30;
            g.light = 0.4;
            break;
        case 5:
            g.top = 52, g.left = -10, g.right = kW + 10, g.fill = 0.74, g.roof = 2;
            g.masts = 2, g.mast_top = 20, g.screens = 1;
            g.light = 0.5;
            break;
        case 6:
            g.top = 44, g.left = -10, g.right = kW + 10, g.tiers = 2, g.fill = 0.8, g.roof = 2, g.roof_lamps = true;
            g.masts = 4, g.mast_top = 14, g.screens = 1;
            g.light = 0.6;
            break;
        case 7:
            // The main stand is drawn in from the picture's edges to leave 40 units on each side
            // for the wings.
            g.top = 38, g.left = 40, g.right = 290, g.tiers = 2, g.fill = 0.86, g.roof = 2, g.roof_lamps = true;
            g.masts = 4, g.mast_top = 8, g.wings = true, g.screens = 1, g.flags = true;
            g.light = 0.72;
            break;
        case 8:
            g.top = 30, g.left = 40, g.right = 290, g.tiers = 3, g.fill = 0.92, g.roof = 2, g.roof_lamps = true;
            g.wings = true, g.screens = 2, g.flags = true;
            g.light = 0.82;
            break;
        case 9:
            g.top = 30, g.left = 34, g.right = 296, g.tiers = 3, g.fill = 0.96, g.roof = 3;
            g.wings = true, g.screens = 2, g.flags = true;
            g.light = 0.9;
            break;
        default:
            g.top = 26, g.left = 34, g.right = 296, g.tiers = 3, g.fill = 1, g.roof = 3;
            g.wings = true, g.screens = 2, g.flags = true, g.beams = true;
            g.light = 1;
            break;
    }
    return g;
}

void sky(cairo_t* cr, const Ground& g, Dice& d) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fade(cr, 0, kTouchline, kNavy, lit(hex(0x1d4478), 0.8 + 0.4 * g.light));
    cairo_fill(cr);
    // Runs from 47 stars at level 1 (50 * 0.95, cut down) to none at level 10. Each star takes
    // rolls from the shared dice, so another count also changes the houses and crowds painted
    // later.
    const int stars = static_cast<int>(50 * (1 - g.light));
    for (int i = 0; i < stars; ++i) {
        oval(cr, d.between(0, kW), d.between(0, 70), 0.6, 0.6);
        fill(cr, kWhiteRgb, d.between(0.3, 0.8));
    }
    if (g.park) {  // a pale moon over the park
        oval(cr, 290, 22, 9, 9);
        fill(cr, kPaper, 0.9);
        // A navy disc set up and to the right dims most of the moon and leaves a bright crescent
        // at the lower left.
        oval(cr, 294, 19, 8, 8);
        fill(cr, kNavy, 0.55);
    }
}

// Houses and trees on the horizon beyond a small ground.
void skyline(cairo_t* cr, const Ground& g, Dice& d) {
    if (!g.houses) return;
    const double base = kTouchline - 10;
    // The step is at least 30 and a house at most 30 wide, so houses never overlap.
    for (double x = -6; x < kW + 10; x += d.between(30, 46)) {  // roofs with lit windows
        const double w = d.between(20, 30), h = d.between(14, 26);
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, base - h);
        cairo_line_to(cr, x + w / 2, base - h - 8);
        cairo_line_to(cr, x + w, base - h);
        cairo_line_to(cr, x + w, base);
        cairo_close_path(cr);
        fill(cr, hex(0x16233a));
        for (int k = 0; k < 3; ++k) {
            // One roll in three leaves a window dark.
            if (d.below(3) == 0) continue;
            // The three windows spread with the house: at w = 24 they start 4, 11 and 18 units
            // from its left wall.
            cairo_rectangle(cr, x + 4 + k * (w - 10) / 2, base - h + 4, 3.2, 3.6);
            fill(cr, kWarm, 0.8);
        }
    }
    for (double x = -4; x < kW + 10; x += d.between(10, 18)) {  // a line of trees in front
        const double r = d.between(7, 12);
        oval(cr, x, base - r * 0.6, r, r * 0.9);
        fill(cr, hex(0x14302a), 1);
    }
    // A solid strip from 96 to 110 joins the rounded feet of the trees and leaves no sky above the
    // touchline.
    cairo_rectangle(cr, 0, base - 4, kW, kTouchline - base + 4);
    fill(cr, hex(0x14302a));
}

// `size` is half the width of the lamp head, and `top` the height of its upper row of lamps. The
// feet stop at 106, where the advert boards later cover them.
void mast(cairo_t* cr, double x, double top, double size) {
    const Rgb iron = hex(0x0a1220);
    cairo_move_to(cr, x, kTouchline - 4);
    cairo_line_to(cr, x, top + size);
    stroke(cr, iron, 1.6 + size * 0.12);
    cairo_move_to(cr, x - size * 0.35, kTouchline - 4);
    cairo_line_to(cr, x, top + size * 2);
    cairo_line_to(cr, x + size * 0.35, kTouchline - 4);
    stroke(cr, iron, 0.8);
    rounded(cr, x - size, top - size * 0.3, 2 * size, size * 1.15, 1.2);
    fill(cr, iron);
    for (int i = 0; i < 8; ++i) {  // two rows of four lamps
        // With size 8 the four columns stand at -6, -2, 2 and 6 from the mast. The integer
        // division i / 4 picks the row, so it must not become a fraction.
        const double lx = x - size + size * 0.25 + (i % 4) * size * 0.5;
        const double ly = top + (i / 4) * size * 0.5;
        oval(cr, lx, ly, size * 0.18, size * 0.18);
    }
    // One fill paints all eight lamps, which were gathered as a single path.
    fill(cr, kWhiteRgb);
}

// The lamp hangs 8 units right of the post and 2 above `top`. mast_glow repeats that place as x +
// 8 and 70 for a top of 72, so the two must change together.
void street_lamp(cairo_t* cr, double x, double top) {
    cairo_move_to(cr, x, kTouchline + 2);
    cairo_line_to(cr, x, top);
    cairo_curve_to(cr, x, top - 5, x + 6, top - 6, x + 8, top - 3);
    stroke(cr, hex(0x0a1220), 1.6);
    oval(cr, x + 8, top - 2, 2.4, 1.6);
    fill(cr, kWarm);
}

// Shared by masts and mast_glow, so that each halo sits on its lamp.
constexpr std::array<double, 2> kLampPosts = {58, 238};

std::array<double, 4> mast_places(const Ground& g) {
    // The closing zeros in the two-mast layout are only padding; the callers read no more than
    // g.masts entries.
    if (g.masts == 4) return {16, 98, 232, 314};
    return {30, kW - 30, 0, 0};
}

double mast_size(const Ground& g) { return 4.5 + 5 * g.light; }

// Called before stands, so that seats and roofs hide the lower part of the masts. Their light is
// painted much later, by mast_glow.
void masts(cairo_t* cr, const Ground& g) {
    if (g.park) {
        for (double x : kLampPosts) street_lamp(cr, x, 72);
        return;
    }
    const auto xs = mast_places(g);
    for (int i = 0; i < g.masts; ++i) mast(cr, xs[static_cast<std::size_t>(i)], g.mast_top, mast_size(g));
}

// Called after the stands, pitch and roof so that the light spreads over them. Each mast gets a
// wide halo that grows with the level, with radius 107.6 at level 7 (50 + 80 * 0.72), and a small
// white core.
void mast_glow(cairo_t* cr, const Ground& g) {
    if (g.park) {
        for (double x : kLampPosts) glow(cr, x + 8, 70, 54, kWarm, 0.32, true);
        return;
    }
    const auto xs = mast_places(g);
    for (int i = 0; i < g.masts; ++i) {
        const double x = xs[static_cast<std::size_t>(i)];
        glow(cr, x, g.mast_top + 2, 50 + 80 * g.light, kLamp, 0.25 + 0.2 * g.light, true);
        glow(cr, x, g.mast_top + 2, 10, kWhiteRgb, 0.6, true);
    }
}

// Rows of fans and empty seats between y0 and y1.
void crowd(cairo_t* cr, double x0, double x1, double y0, double y1, double step, double taken, Dice& d, double light) {
    // A dark backing first, so that the gaps between people look like shadow and not like sky.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill(cr, lit(kPanel, 0.75 * light));
    int row = 0;
    // Rows run from the back to the front, so nearer people overlap those behind. At level 2 (82
    // to 102, step 5.6) they fall at 85.08, 90.68, 96.28 and 101.88: four rows.
    for (double y = y0 + step * 0.55; y < y1; y += step, ++row) {
        // The back row gets about 0.65 of the light and the front nearly all of it. The max keeps
        // the division sound for a strip less than one unit high.
        const double shade = light * (0.65 + 0.35 * (y - y0) / std::max(1.0, y1 - y0));
        // Odd rows are shifted by half a step, like staggered seats. A row may overrun x1 by about
        // half a step, so a caller that needs a sharp edge must clip or cover it.
        for (double x = x0 + (row % 2) * step * 0.5; x < x1 + step * 0.5; x += step) {
            const double jx = x + d.between(-0.6, 0.6);
            // A roll above the share taken leaves an empty seat: with 0.6, about four seats in
            // ten.
            if (d.between(0, 1) > taken) {
                cairo_rectangle(cr, jx - step * 0.36, y - step * 0.05, step * 0.72, step * 0.42);
                fill(cr, lit(kSteel, shade));
                continue;
            }
            // The same lift moves body and head, so that a fan standing up stays in one piece.
            const double lift = d.between(0, step * 0.25);
            oval(cr, jx, y + step * 0.3 - lift, step * 0.44, step * 0.46);
            fill(cr, lit(kShirts[static_cast<std::size_t>(d.below(9))], shade * d.between(0.7, 1)));
            oval(cr, jx, y - step * 0.22 - lift, step * 0.24, step * 0.26);
            fill(cr, lit(kSkins[static_cast<std::size_t>(d.below(7))], shade));
        }
    }
}

// Banners held up in the stands, in the club's colours.
void banners(cairo_t* cr, double x0, double x1, double y0, double y1, Dice& d) {
    for (double x = x0 + d.between(8, 20); x < x1 - 8; x += d.between(28, 44)) {
        // The lower limit of y1 - 8 leaves room for the 6 units of cloth and its wave of 1.5.
        const double y = d.between(y0 + 3, y1 - 8), w = d.between(9, 14);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.3, y - 1.5, x + w * 0.7, y + 1.5, x + w, y);
        cairo_line_to(cr, x + w, y + 6);
        cairo_curve_to(cr, x + w * 0.7, y + 7.5, x + w * 0.3, y + 4.5, x, y + 6);
        cairo_close_path(cr);
        // Two banners in three are blue, the rest gold.
        fill(cr, d.below(3) ? kBlue : kGold);
        cairo_move_to(cr, x, y + 3);
        cairo_line_to(cr, x + w, y + 3);
        stroke(cr, kWhiteRgb, 1.4, 0.9);
    }
}

// More tiers mean smaller people: 100 units of a row hold about 24 seats at step 4.2 but 18 at
// 5.6.
double step_of(const Ground& g) { return g.tiers >= 3 ? 4.2 : g.tiers == 2 ? 4.8 : 5.6; }
// Never falls below 0.55, so the crowd can still be seen at the darkest ground.
double shade_of(const Ground& g) { return 0.55 + 0.45 * g.light; }

// Paints from back to front: terrace, seats tier by tier, banners, then the walls of the small
// stand.
void stands(cairo_t* cr, const Ground& g, Dice& d) {
    const double front = kTouchline - 8;
    if (g.terrace > 0) {  // open terrace along the whole touchline, behind the covered stand
        crowd(cr, -2, kW + 2, g.terrace, front, 5.4, 0.42, d, shade_of(g) * 0.85);
        cairo_rectangle(cr, -2, g.terrace - 2.5, kW + 4, 2.5);
        fill(cr, hex(0x6b7688));
        for (double x = 6; x < kW; x += 18) {  // crush barriers
            cairo_move_to(cr, x, g.terrace + 4);
            cairo_line_to(cr, x + 12, g.terrace + 4);
        }
        // All the barriers are one path, drawn by a single stroke.
        stroke(cr, hex(0x8a94a6), 0.8, 0.7);
    }
    // Without a main stand there is nothing to hang banners or walls on.
    if (g.top == 0) return;
    const double height = front - g.top, step = step_of(g);
    for (int t = 0; t < g.tiers; ++t) {
        // Splits the height evenly: at level 6 the 58 units from 44 to 102 give tiers of 44 to 73
        // and 73 to 102.
        const double y0 = g.top + height * t / g.tiers, y1 = g.top + height * (t + 1) / g.tiers;
        crowd(cr, g.left, g.right, y0, y1, step, g.fill, d, shade_of(g));
        // Painted after the crowds of both tiers, so that it covers the seam between them. The top
        // tier has no tier above it, hence t > 0.
        if (t > 0) {  // the concrete face of the tier above, with its row of advert panels
            cairo_rectangle(cr, g.left, y0 - 2.5, g.right - g.left, 4);
            fill(cr, hex(0x3a4a62));
            int k = 0;
            for (double x = g.left + 4; x < g.right - 10; x += 22, ++k) {
                cairo_rectangle(cr, x, y0 - 2, 16, 3);
                fill(cr, k % 2 ? kGold : kPaper, 0.8);
            }
        }
    }
    if (g.flags) banners(cr, g.left, g.right, g.top, front, d);
    if (g.roof == 1) {  // a small wooden stand: its walls
        cairo_rectangle(cr, g.left - 4, g.top, 4, height);
        cairo_rectangle(cr, g.right, g.top, 4, height);
        fill(cr, hex(0x5a3b28));
    }
}

// The ends of the bowl, coming round towards us over the corners of the pitch.
void wings(cairo_t* cr, const Ground& g, Dice& d) {
    if (!g.wings) return;
    const double front = kTouchline - 8, low = kTouchline + 44;
    // s is -1 for the left end and 1 for the right; multiplying offsets by it mirrors one shape to
    // both sides.
    for (double s : {-1.0, 1.0}) {
        const double edge = s < 0 ? -2 : kW + 2, inner = s < 0 ? g.left : g.right;
        // Runs along the top, down the join with the main stand, then along a curve to the
        // picture's edge. On the left at level 7 the curve goes from (40, 102) to (-2, 154),
        // pulled by (52, 120) and (-12, 148).
        const auto outline = [&] {
            cairo_move_to(cr, edge, g.top - 6);
            cairo_line_to(cr, inner, g.top);
            cairo_line_to(cr, inner, front);
            cairo_curve_to(cr, inner - s * 12, front + 18, edge + s * 10, low - 6, edge, low);
            cairo_close_path(cr);
        };
        cairo_save(cr);
        outline();
        // crowd fills plain rectangles, so the curved shape comes from this clip. The restore
        // below brings back the card's own clip; without it all later painting would stay inside
        // the wing.
        cairo_clip(cr);
        // min and max are needed because the inner side is the smaller x on the right but the
        // larger on the left. People are a quarter bigger here, being nearer to us.
        crowd(cr, std::min(edge, inner) - 4, std::max(edge, inner) + 4, g.top - 8, low + 2, step_of(g) * 1.25, g.fill,
              d, shade_of(g) * 0.9);
        cairo_restore(cr);
        // its wall of advert boards, following the curve
        cairo_move_to(cr, inner, front + 3);
        cairo_curve_to(cr, inner - s * 12, front + 21, edge + s * 10, low - 3, edge, low + 3);
        stroke(cr, hex(0x0f1c30), 6);
        // The curve is laid a second time because the first stroke used it up. The narrower
        // coloured line leaves 1.3 units of dark rim on each side.
        cairo_move_to(cr, inner, front + 3);
        cairo_curve_to(cr, inner - s * 12, front + 21, edge + s * 10, low - 3, edge, low + 3);
        stroke(cr, s < 0 ? kRed : kGold, 3.4, 0.6 + 0.3 * g.light);
        cairo_move_to(cr, inner, g.top);
        cairo_line_to(cr, inner, front);
        stroke(cr, hex(0x0a1220), 1.5, 0.8);
    }
}

void roof(cairo_t* cr, const Ground& g) {
    const double top = g.top;
    const Rgb iron = hex(0x0a1220);
    switch (g.roof) {
        case 1: {
            cairo_move_to(cr, g.left - 7, top + 2);
            cairo_line_to(cr, (g.left + g.right) / 2, top - 12);
            cairo_line_to(cr, g.right + 7, top + 2);
            cairo_close_path(cr);
            fill(cr, hex(0x6b4630));
            cairo_move_to(cr, g.left - 7, top + 2);
            cairo_line_to(cr, g.right + 7, top + 2);
            stroke(cr, hex(0x2a1a10), 2);
            for (double x = g.left + 14; x < g.right - 6; x += 14) {  // roof boards
                cairo_move_to(cr, x, top + 1);
                // Each board's upper end keeps a fifth of its distance from the middle, so the
                // boards lean towards the ridge. For a stand from 112 to 218, a board at 126 ends
                // at 157.2.
                cairo_line_to(cr, (g.left + g.right) / 2 + (x - (g.left + g.right) / 2) * 0.2, top - 10);
            }
            stroke(cr, hex(0x4a2f20), 0.7);
            break;
        }
        case 2: {
            // Stands that run off the picture are cut to just outside it, which also fixes where
            // the supports and lamps start.
            const double x0 = std::max(g.left, -2.0), x1 = std::min(g.right, kW + 2);
            cairo_move_to(cr, x0, top - 12);
            cairo_line_to(cr, x1, top - 12);
            cairo_line_to(cr, x1, top - 3);
            cairo_line_to(cr, x0, top - 3);
            cairo_close_path(cr);
            fade(cr, top - 12, top - 3, hex(0x3c5a80), kPanel);
            cairo_fill(cr);
            cairo_rectangle(cr, x0, top - 3.5, x1 - x0, 3.5);
            fill(cr, iron);
            for (double x = x0 + 26; x < x1 - 10; x += 52) {  // the roof's supports
                cairo_move_to(cr, x, top - 12);
                cairo_line_to(cr, x + 10, top - 17);
                cairo_line_to(cr, x + 20, top - 12);
            }
            stroke(cr, iron, 1.2);
            if (g.roof_lamps) {
                for (double x = x0 + 8; x < x1 - 4; x += 7) oval(cr, x, top - 1.6, 1, 1);
                fill(cr, kWhiteRgb, 0.95);
            }
            break;
        }
        case 3: {
            // A ring seen from inside the bowl: its far side runs straight along the top, its ends come round
            // and down towards us at both sides.
            const double inner_mid = top - 4, inner_end = top + 34;
            // Continues the path from the current point, which must already be (kW, inner_end).
            // Used for both the filled ring and its rim, so that the two edges agree.
            const auto inner = [&] {
                cairo_curve_to(cr, kW * 0.7, inner_mid - 2, kW * 0.3, inner_mid - 2, 0, inner_end);
            };
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, kW, 0);
            cairo_line_to(cr, kW, inner_end);
            inner();
            cairo_close_path(cr);
            fade(cr, 0, inner_end, hex(0x1a3050), kSteel);
            cairo_fill(cr);
            for (int i = 1; i < 22; ++i) {  // the roof's girders, fanning out from the middle
                const double x = kW * i / 22.0;
                const double dy = std::pow(std::abs(x - kW / 2) / (kW / 2), 2.2) * (inner_end - inner_mid);
                cairo_move_to(cr, kW / 2 + (x - kW / 2) * 1.6, 0);
                cairo_line_to(cr, x, inner_mid + dy - 1);
            }
            stroke(cr, hex(0x0f1c30), 1.4, 0.9);
            for (double y = 6; y < inner_end; y += 8) {  // cross ties of the trusses
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, kW, y);
            }
            stroke(cr, hex(0x0f1c30), 0.6, 0.5);
            cairo_move_to(cr, kW, inner_end);
            inner();
            stroke(cr, hex(0x5b7aa3), 2.4);
            for (int i = 0; i <= 44; ++i) {  // lamps along the inner edge
                // Works out points on the same Bezier curve that `inner` draws, so its control
                // points must match. At level 10 the middle lamp (t = 0.5) gets x = 165, y = 30.
                const double t = i / 44.0, u = 1 - t;
                const double x = u * u * u * kW + 3 * u * u * t * kW * 0.7 + 3 * u * t * t * kW * 0.3;
                const double y = u * u * u * inner_end + 3 * u * u * t * (inner_mid - 2) +
                                 3 * u * t * t * (inner_mid - 2) + t * t * t * inner_end;
                oval(cr, x, y + 1.6, 1.2, 1.2);
            }
            fill(cr, kWhiteRgb);
            break;
        }
        default:
            break;
    }
}

void screens(cairo_t* cr, const Ground& g) {
    if (g.screens == 0) return;
    // Draws one screen with its top-left corner at (x, y); the dark frame reaches 2 units further
    // on each side.
    const auto one = [&](double x, double y, double w, double h) {
        rounded(cr, x - 2, y - 2, w + 4, h + 4, 2);
        fill(cr, hex(0x05090f));
        cairo_rectangle(cr, x, y, w, h);
        fade(cr, y, y + h, hex(0x2a7fd4), kBlue);
        cairo_fill(cr);
        const double bw = w * 0.24;  // the score, in two lit blocks
        cairo_rectangle(cr, x + w * 0.16, y + h * 0.28, bw, h * 0.44);
        fill(cr, kGold);
        cairo_rectangle(cr, x + w * 0.6, y + h * 0.28, bw, h * 0.44);
        fill(cr, kPaper);
    };
    if (g.screens == 1) {
        one(14, g.top + 6, 36, 16);
    } else {
        const double y = g.roof == 3 ? g.top + 6 : g.top + 2;
        one(8, y, 44, 20);
        one(kW - 52, y, 44, 20);
    }
}

// The advert boards along the far touchline, or the park's wooden fence.
void touchline(cairo_t* cr, const Ground& g) {
    if (g.park) {
        cairo_rectangle(cr, 0, kTouchline - 10, kW, 10);
        fill(cr, hex(0x2b5a34));
        // The pickets are gathered into one path before the fill; the two rails then go over them.
        for (double x = 4; x < kW; x += 13) cairo_rectangle(cr, x, kTouchline - 13, 2.4, 12);
        fill(cr, hex(0x8a6a44));
        cairo_rectangle(cr, 0, kTouchline - 11, kW, 1.8);
        cairo_rectangle(cr, 0, kTouchline - 6, kW, 1.8);
        fill(cr, hex(0xa88556));
        return;
    }
    cairo_rectangle(cr, 0, kTouchline - 8, kW, 8);
    fill(cr, hex(0x0f1c30));
    const std::array<Rgb, 4> boards = {kBlue, kPaper, kRed, kGold};
    const double w = 41;
    // Nine boards: the last starts at 328 and is cut by the picture's edge. i stays an integer
    // because it also picks the colour.
    for (int i = 0; i * w < kW; ++i) {
        cairo_rectangle(cr, i * w + 0.5, kTouchline - 7, w - 1, 6);
        fill(cr, lit(boards[static_cast<std::size_t>(i % 4)], 0.7 + 0.3 * g.light));
        cairo_rectangle(cr, i * w + 8, kTouchline - 5, w - 16, 2);
        // Board 1 of each four is pale, so its lettering bar is navy; white would not show on it.
        fill(cr, i % 4 == 1 ? kNavy : kWhiteRgb, 0.7);
    }
}

void pitch(cairo_t* cr, const Ground& g) {
    const double cx = kW / 2;
    cairo_rectangle(cr, 0, kTouchline, kW, kH - kTouchline);
    fill(cr, lit(kGrass2, 0.75 + 0.25 * g.light));
    // Only even i are painted, and the darker grass shows between them. Stripe 2 runs from 213 to
    // 237 at the far edge and from 285 to 345 at the near one, which gives the perspective.
    for (int i = -10; i <= 10; ++i) {  // mowing stripes that open towards us
        if (i % 2 != 0) continue;
        cairo_move_to(cr, cx + i * 24, kTouchline);
        cairo_line_to(cr, cx + (i + 1) * 24, kTouchline);
        cairo_line_to(cr, cx + (i + 1) * 60, kH);
        cairo_line_to(cr, cx + i * 60, kH);
        cairo_close_path(cr);
        fill(cr, lit(kGrass, 0.75 + 0.25 * g.light));
    }
    const double line = 0.35 + 0.45 * g.light;
    cairo_move_to(cr, cx, kTouchline + 3);
    cairo_line_to(cr, cx, kH);
    // The circle's lowest point is 165, one unit above the dark band that covers the foot of the
    // picture.
    oval(cr, cx, 148, 58, 17);
    stroke(cr, kWhiteRgb, 1.4, line);
    // In a park the far line stops 18 units short of each edge, so that the corners and goals fit;
    // elsewhere it runs out of the picture.
    cairo_move_to(cr, g.park ? 18 : -20, kTouchline + 3);
    cairo_line_to(cr, g.park ? kW - 18 : kW + 20, kTouchline + 3);
    stroke(cr, kWhiteRgb, 1.2, line);
    if (g.park) {  // the two ends and their goals are in view on a small pitch
        for (double s : {-1.0, 1.0}) {
            const double x = cx + s * (cx - 18), bottom = cx + s * (cx + 40);
            cairo_move_to(cr, x, kTouchline + 3);
            cairo_line_to(cr, bottom, kH);
            stroke(cr, kWhiteRgb, 1.2, line);
            // the goal, seen from the side: near post, crossbar, far post and the net behind
            const double gx = x + s * 4, gy = 134;
            // The left goal has its near post at x = 14 (134 up to 117), its far post at 21 (120
            // up to 105) and the back of the net at (8, 126). The faint sheet comes first, then
            // the frame and the thin cords.
            cairo_move_to(cr, gx, gy);
            cairo_line_to(cr, gx, gy - 17);
            cairo_line_to(cr, gx - s * 7, gy - 29);
            cairo_line_to(cr, gx - s * 7, gy - 14);
            cairo_line_to(cr, gx + s * 6, gy - 8);
            cairo_line_to(cr, gx, gy);
            fill(cr, kWhiteRgb, 0.14);
            cairo_move_to(cr, gx, gy);
            cairo_line_to(cr, gx, gy - 17);
            cairo_line_to(cr, gx - s * 7, gy - 29);
            cairo_line_to(cr, gx - s * 7, gy - 14);
            stroke(cr, kWhiteRgb, 1.6, 0.9);
            cairo_move_to(cr, gx, gy);
            cairo_line_to(cr, gx + s * 6, gy - 8);
            cairo_line_to(cr, gx - s * 7, gy - 14);
            cairo_move_to(cr, gx, gy - 17);
            cairo_line_to(cr, gx + s * 6, gy - 8);
            stroke(cr, kWhiteRgb, 0.6, 0.45);
        }
    }
}

// A few people along the park's fence, and the substitutes' bench.
void onlookers(cairo_t* cr, const Ground& g, Dice& d) {
    if (!g.park) return;
    const std::array<double, 6> xs = {92, 100, 106, 232, 240, 262};
    for (double x : xs) {
        // Leaves out people who would stand in front of the covered stand. At level 2 that zone is
        // 104 to 226, so only the one at 106 goes.
        if (g.top > 0 && x > g.left - 8 && x < g.right + 8) continue;
        const double h = d.between(12, 15);
        rounded(cr, x - 3, kTouchline - h + 4, 6, h - 4, 2.5);
        fill(cr, kShirts[static_cast<std::size_t>(d.below(9))], 0.9);
        oval(cr, x, kTouchline - h + 2, 2.4, 2.6);
        fill(cr, kSkins[static_cast<std::size_t>(d.below(7))]);
    }
    rounded(cr, 146, kTouchline - 6, 30, 2.6, 1);  // the substitutes' bench in front of the fence
    fill(cr, hex(0x5a4330));
}

void spectacle(cairo_t* cr, const Ground& g, Dice& d) {
    if (!g.beams) return;
    // Each beam widens from 6 units to 52, and its lean goes from -36 to 36, so the outer beams
    // spread outwards.
    for (int i = 0; i < 5; ++i) {  // beams sweeping down from the roof ring
        const double x = 30 + i * 67, lean = (i - 2) * 18.0;
        cairo_move_to(cr, x - 3, g.top);
        cairo_line_to(cr, x + 3, g.top);
        cairo_line_to(cr, x + lean + 26, kH);
        cairo_line_to(cr, x + lean - 26, kH);
        cairo_close_path(cr);
        fill(cr, kLamp, 0.1);
    }
    for (int i = 0; i < 30; ++i) {  // cameras flashing in the crowd
        const double x = d.between(6, kW - 6), y = d.between(g.top + 16, kTouchline - 10);
        glow(cr, x, y, 3.4, kWhiteRgb, 0.95, true);
    }
    for (int i = 0; i < 40; ++i) {  // paper streamers in the air over the pitch
        const double x = d.between(0, kW), y = d.between(g.top + 20, kTouchline + 30);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Half a turn is enough, since a rectangle looks the same after it.
        cairo_rotate(cr, d.between(0, kPi));
        cairo_rectangle(cr, -1.1, -0.5, 2.2, 1);
        // cairo keeps the path through a restore, with its points already turned, so the fill
        // below still paints a tilted streamer.
        cairo_restore(cr);
        fill(cr, d.below(2) ? kGold : kWhiteRgb, 0.85);
    }
}

// Must come after the whole scene: it hides the near pitch and the feet of the beams under the
// card's text area.
void band(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFaixaCartaoEstadio, kW, kH - kFaixaCartaoEstadio);
    fade(cr, kFaixaCartaoEstadio, kH, hex(0x0f2140), kNavy);
    cairo_fill(cr);
    cairo_move_to(cr, 0, kFaixaCartaoEstadio + 0.5);
    cairo_line_to(cr, kW, kFaixaCartaoEstadio + 0.5);
    stroke(cr, kGold, 1, 0.55);
}

}  // namespace

// Paints from far to near, each layer covering the last, then light, the dark band and the border.
// The order of the calls is therefore part of the picture. The context's state is given back as it
// was.
void paint_stadium(cairo_t* cr, int index, double w, double h) {
    // Without this, index 0 would fall into ground_of's default case and show the grandest stadium
    // instead of the smallest.
    index = std::clamp(index, 1, 10);
    const Ground g = ground_of(index);
    // Seeded by the level alone, so a level's picture is the same at every repaint. The helpers
    // share this one sequence: an added or removed roll changes everything painted after it.
    Dice d(0x57ad1a00ULL + static_cast<std::uint64_t>(index) * 7919);
    cairo_save(cr);
    // Line widths and circles scale too, so a shape other than 330 to 196 stretches them. w and h
    // must not be zero, as cairo refuses a scale that cannot be reversed.
    cairo_scale(cr, w / kW, h / kH);
    rounded(cr, 0, 0, kW, kH, 10);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    sky(cr, g, d);
    skyline(cr, g, d);
    masts(cr, g);
    stands(cr, g, d);
    touchline(cr, g);
    pitch(cr, g);
    onlookers(cr, g, d);
    wings(cr, g, d);
    roof(cr, g);
    screens(cr, g);
    mast_glow(cr, g);
    if (g.roof == 3) glow(cr, kW / 2, g.top + 20, 240, kLamp, 0.1 + 0.12 * g.light, true);
    spectacle(cr, g, d);
    band(cr);
    // Set in by half a unit so that the whole width of the line lies inside the clip.
    rounded(cr, 0.5, 0.5, kW - 1, kH - 1, 9.5);
    stroke(cr, kWhiteRgb, 1, 0.22);
    cairo_restore(cr);
}

}  // namespace hfc

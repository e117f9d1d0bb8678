// The trophy pictures and the wooden cabinet they stand in.
#include <cmath>

#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/season/season_art.h"
#include "art/season/season_art_pieces.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the trophy cabinet as a single backdrop and provides the separate trophy pictures that
// stand in it. The painter and the two position functions share the constants below, so velvet,
// lamps, plaques and trophy places stay aligned when one changes. The backdrop is painted strictly
// back to front: wall, body, velvet, shadows, shelves, plaques, then glass. Each picture getter
// hands out one static description that names its painter.
constexpr double kEsquerda = 100, kDireita = 900;  // the cabinet's inside
// Each value is the top of a shelf's 24-unit front edge. The lit strip in the 6 units above it is
// the surface trophies stand on, hence the `- 6` in the position functions.
constexpr double kPrateleira1 = 300, kPrateleira2 = 500;
constexpr double kTopo = 112;

void paint_league_trophy(PaintContext& p, int frame) { season_art::league_trophy(p.cr, frame); }
void paint_cup_trophy(PaintContext& p, int frame) { season_art::cup_trophy(p.cr, frame); }

// Grain lines lie 5 units apart, so a 24-unit shelf edge gets 4 and a piece under 5 high gets
// none. The sine wobble takes `x` as its phase and uses no random numbers, so repainting gives the
// same grain.
void wood(cairo_t* cr, double x, double y, double w, double h, double light) {
    cairo_rectangle(cr, x, y, w, h);
    fade(cr, y, y + h, 0x6b3d1a, 0x3e220c, light, light);
    cairo_fill(cr);
    for (int i = 0; i < static_cast<int>(h / 5); ++i) {
        const double yy = y + 2 + i * 5 + std::sin(i * 1.7 + x) * 1.5;
        cairo_move_to(cr, x, yy);
        cairo_curve_to(cr, x + w * 0.3, yy + 1.5, x + w * 0.7, yy - 1.5, x + w, yy);
        stroke(cr, 0x2a1608, 0.7, 0.22);
    }
}

void plaque(cairo_t* cr, double cx, double cy) {
    rounded(cr, cx - kLarguraPlaca / 2, cy - 10, kLarguraPlaca, 20, 3);
    season_art::metal(cr, cx - kLarguraPlaca / 2, cx + kLarguraPlaca / 2, season_art::Metal::ouro, 1.05);
    // The path must survive this fill, because the next stroke outlines the same plate.
    cairo_fill_preserve(cr);
    stroke(cr, 0x4a3000, 1, 0.7);
    for (double dx : {-kLarguraPlaca / 2 + 5, kLarguraPlaca / 2 - 5}) {
        oval(cr, cx + dx, cy, 1.6, 1.6);
        fill(cr, 0x4a3000, 0.8);
    }
}

void paint_cabinet(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // The room: a dark panelled wall.
    fade(cr, 0, 562, 0x1b2233, 0x0b1220);
    cairo_paint(cr);
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 86.0 + 4, 0, 78, 562);
        fill(cr, 0xffffff, 0.018);
    }
    glow(cr, 500, 40, 520, 0xffe9b0, 0.12);
    // The cabinet's body and crown.
    rounded(cr, 62, 86, 876, 470, 8);
    // This reaches 8 units past the body at the left, right and bottom, leaving a dark rim once
    // the wood covers the rest.
    fill(cr, 0x000000, 0.45);
    wood(cr, 70, 82, 860, 466, 1);
    rounded(cr, 60, 74, 880, 30, 6);
    fade(cr, 74, 104, 0x7e4a22, 0x4a2a10);
    cairo_fill(cr);
    cairo_rectangle(cr, 60, 100, 880, 4);
    fill(cr, 0x000000, 0.3);
    // Inside: red velvet with a faint diamond weave, lit from above.
    cairo_rectangle(cr, kEsquerda, kTopo, kDireita - kEsquerda, kPrateleira2 - kTopo);
    fade(cr, kTopo, kPrateleira2, 0x6a1d24, 0x2a0a0e);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, kEsquerda, kTopo, kDireita - kEsquerda, kPrateleira2 - kTopo);
    // The weave starts as far left as x = -460, and the glows are round, so without the clip both
    // would spill onto the wood.
    cairo_clip(cr);
    for (int i = -20; i < 40; ++i) {
        cairo_move_to(cr, kEsquerda + i * 28, kTopo);
        cairo_line_to(cr, kEsquerda + i * 28 + 400, kPrateleira2);
        cairo_move_to(cr, kEsquerda + i * 28, kTopo);
        cairo_line_to(cr, kEsquerda + i * 28 - 400, kPrateleira2);
    }
    // All the diagonals go down in one stroke, so their crossings come out no darker than the
    // lines.
    stroke(cr, 0x000000, 0.8, 0.12);
    for (int d = 1; d <= 4; ++d) glow(cr, posicao_trofeu_liga(d).x, kTopo + 10, 130, 0xfff1c8, 0.22);
    for (int n = 1; n <= 6; ++n) glow(cr, posicao_trofeu_copa(n).x, kPrateleira1 + 30, 110, 0xfff1c8, 0.2);
    cairo_restore(cr);
    // Inner shadows at the top of each compartment.
    for (double y : {kTopo, kPrateleira1 + 24}) {
        // The strips are 4, 9, 14 and 19 high and overlap at the top, so the shadow is deepest
        // there and fades downwards.
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, kEsquerda, y, kDireita - kEsquerda, 4 + i * 5);
            fill(cr, 0x000000, 0.1);
        }
    }
    // The middle shelf and the floor, each with its front edge.
    for (double y : {kPrateleira1, kPrateleira2}) {
        cairo_rectangle(cr, kEsquerda - 6, y - 6, kDireita - kEsquerda + 12, 6);
        fill(cr, 0x8a5a30);
        wood(cr, kEsquerda - 6, y, kDireita - kEsquerda + 12, 24, 1.15);
        cairo_rectangle(cr, kEsquerda - 6, y + 24, kDireita - kEsquerda + 12, 3);
        fill(cr, 0x000000, 0.35);
    }
    for (int d = 1; d <= 4; ++d) plaque(cr, posicao_trofeu_liga(d).x, posicao_trofeu_liga(d).y + kPlacaTrofeu.y);
    for (int n = 1; n <= 6; ++n) plaque(cr, posicao_trofeu_copa(n).x, posicao_trofeu_copa(n).y + kPlacaTrofeu.y);
    // The glass: a thin frame and long reflections.
    rounded(cr, kEsquerda - 2, kTopo - 2, kDireita - kEsquerda + 4, kPrateleira2 - kTopo + 30, 2);
    stroke(cr, 0xc89a5a, 3, 0.8);
    cairo_save(cr);
    cairo_rectangle(cr, kEsquerda, kTopo, kDireita - kEsquerda, kPrateleira2 - kTopo + 26);
    // The slanted reflections run down to y = 530 and, for x = 150, left to -16; the clip cuts
    // them at the glass.
    cairo_clip(cr);
    for (double x : {150.0, 190.0, 520.0, 560.0, 800.0}) {
        cairo_move_to(cr, x, kTopo);
        cairo_line_to(cr, x + 46, kTopo);
        cairo_line_to(cr, x - 120, kPrateleira2 + 30);
        cairo_line_to(cr, x - 166, kPrateleira2 + 30);
        cairo_close_path(cr);
        fill(cr, 0xffffff, x < 200 || x > 700 ? 0.035 : 0.05);
    }
    cairo_restore(cr);
    // Feet of the cabinet.
    for (double x : {90.0, 890.0}) {
        rounded(cr, x - 18, 538, 36, 18, 4);
        fill(cr, 0x2e1808);
    }
}

}  // namespace

// The 4 frames are the divisions, counted from 0, and {65, 160} is the trophy's base centre.
const Picture& league_trophy() {
    static const Picture p{"season_league_trophy", {130, 160}, {65, 160}, 4, paint_league_trophy, {}, {}};
    return p;
}

const Picture& cup_trophy() {
    static const Picture p{"season_cup_trophy", {130, 160}, {65, 160}, 6, paint_cup_trophy, {}, {}};
    return p;
}

const Picture& cabinet_backdrop() {
    static const Picture p{"season_cabinet", {1000, 562}, {0, 0}, 1, paint_cabinet, {}, {}};
    return p;
}

Vec2 posicao_trofeu_liga(int divisao) {
    // The climb reads from left to right: division 4 first, the top division last.
    const int i = 4 - divisao;
    // Four columns of 200: division 4 is centred at x = 200 and division 1 at 800. The argument
    // isn't clamped, so 5 would give x = 0, outside the cabinet.
    return {kEsquerda + (kDireita - kEsquerda) * (i + 0.5) / 4, kPrateleira1 - 6};
}

Vec2 posicao_trofeu_copa(int nivel) {
    // Six columns, with level 1 at the left: x is about 167 for level 1 and 833 for level 6.
    return {kEsquerda + (kDireita - kEsquerda) * (nivel - 0.5) / 6, kPrateleira2 - 6};
}

}  // namespace hfc::pictures

// The cup screens: each level's bracket around its trophy and the match-up sheet, the tie boxes, the cup badges,
// the cup-won panel and the post-match panel.
#include <array>
#include <cmath>
#include <utility>

#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/season/season_art.h"
#include "art/season/season_art_pieces.h"

namespace hfc::pictures {

namespace {

using namespace kit;
using season_art::Metal;

// Paints the cup pictures: the bracket backdrop, the box for one tie, a badge, the cup-won panel
// and the post-match panel. In the pictures with six frames the frame picks the cup and so its
// light colour, and the painters clamp it to 0..5 before using it as an index. Bracket positions
// come from kCaixasChave. The box constants here serve both the empty places on the backdrop and
// the tie box picture, which keeps the two in line. Each painter works from back to front.
constexpr double kCaixaW = 118, kCaixaH = 72, kCaixaOY = 22;  // the tie box and its origin's depth
// 36 - 22 = 14: a box's position lies 22 below its top edge, so its middle is 14 further down.
constexpr double kMeioCaixa = kCaixaH / 2 - kCaixaOY;         // the box's middle, below its position

// Each cup's own light.
constexpr std::array<Colour, 6> kLuz = {0x7ec8f0, 0x57c46a, 0x4f8fe0, 0xe08a3a, 0x9a7cff, 0xf2c14e};

Vec2 caixa(int i) { return kCaixasChave[static_cast<std::size_t>(i)]; }

// The bracket line from the side of box `de` to the side of box `para`, with an elbow halfway.
void ligar(cairo_t* cr, int de, int para) {
    const Vec2 a = caixa(de), b = caixa(para);
    // A box to the right gives 1, otherwise -1, so the line leaves and enters by the sides that
    // face each other. With centres at x 100 and 300 it runs from 159 to 241 and turns at 200.
    const double lado = b.x > a.x ? 1 : -1;
    const double x0 = a.x + lado * kCaixaW / 2, x1 = b.x - lado * kCaixaW / 2;
    const double y0 = a.y + kMeioCaixa, y1 = b.y + kMeioCaixa;
    const double xm = (x0 + x1) / 2;
    // Each call only adds to the current path, beginning with its own move, so the caller can
    // collect many lines and stroke them together.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, xm, y0);
    cairo_line_to(cr, xm, y1);
    cairo_line_to(cr, x1, y1);
}

void empty_place(cairo_t* cr, Vec2 at, Colour luz) {
    rounded(cr, at.x - kCaixaW / 2, at.y - kCaixaOY, kCaixaW, kCaixaH, 8);
    fill(cr, kNavy, 0.55);
    rounded(cr, at.x - kCaixaW / 2 + 1, at.y - kCaixaOY + 1, kCaixaW - 2, kCaixaH - 2, 7);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, luz, 1.2, 0.35);
    // Cairo keeps a dash pattern until it is changed, so without this reset later outlines could
    // come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void paint_cup(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // kLuz has six entries and is read without a bounds check, so a frame outside them is pulled
    // to the nearest end: -1 becomes 0 and 9 becomes 5.
    const int f = frame < 0 ? 0 : frame > 5 ? 5 : frame;
    const Colour luz = kLuz[static_cast<std::size_t>(f)];
    season_art::dim_stadium(cr, 30 + f, 0.62);
    glow(cr, 500, 190, 300, luz, 0.28);
    // The title's banner.
    plate(cr, 238, -20, 496, 58, kPanel, 14, 0);
    cairo_move_to(cr, 252, 36);
    cairo_line_to(cr, 720, 36);
    stroke(cr, kGold, 1.5, 0.8);
    // Lines first, so that the boxes sit on them.
    constexpr std::array<std::array<int, 2>, 14> kLigacoes = {{
        {0, 4},
        {1, 4},
        {2, 5},
        {3, 5},
        {4, 6},
        {5, 6},
        {6, 7},
        {14, 10},
        {13, 10},
        {12, 9},
        {11, 9},
        {10, 8},
        {9, 8},
        {8, 7},
    }};
    // Boxes 0 to 6 form one half of the bracket and 14 to 8 the other. They meet at box 7, the
    // only one that feeds no other box. All 14 lines go into one path.
    for (const auto& [de, para] : kLigacoes) ligar(cr, de, para);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr, 0x000000, 0.45);
    cairo_set_line_width(cr, 6);
    // The path is kept for the second stroke. Laying down the whole dark edge first keeps it from
    // crossing a coloured line where two lines meet.
    cairo_stroke_preserve(cr);
    ink(cr, luz, 0.85);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    for (int i = 0; i < 15; ++i) empty_place(cr, caixa(i), luz);
    // The trophy's pedestal of light, and the match-up sheet beneath it.
    oval(cr, kTrofeuChave.x, kTrofeuChave.y - 2, 60, 9);
    fill(cr, luz, 0.35);
    season_art::paper(cr, 338, 254, 324, 206, 10, 40 + f);
    rounded(cr, 338, 254, 324, 10, 5);
    fill(cr, luz, 0.8);
    for (double x : {422.0, 583.0}) {
        rounded(cr, x - 30, 258, 60, 36, 6);
        fill(cr, 0x14294a, 0.12);
        rounded(cr, x - 30, 258, 60, 36, 6);
        stroke(cr, 0x14294a, 1, 0.3);
    }
    cairo_rectangle(cr, 494, 275, 12, 3);
    fill(cr, 0x14294a, 0.5);
    for (const auto& [placa, cor] :
         {std::pair{kPlacaClubeCopa, kClubBlue}, std::pair{kPlacaAdversarioCopa, kOpponentRed}}) {
        rounded(cr, placa.min.x, placa.min.y, placa.size().x, placa.size().y, 8);
        fill(cr, cor, cor == kClubBlue ? 0.14 : 0.13);
    }
    oval(cr, 495, 362, 9, 9);
    fill(cr, 0x14294a);
    season_art::icon_ball(cr, 495, 362, 6);
    cairo_move_to(cr, 350, 398);
    cairo_line_to(cr, 650, 398);
    stroke(cr, 0x14294a, 1, 0.3);
    cairo_move_to(cr, 500, 404);
    cairo_line_to(cr, 500, 454);
    stroke(cr, 0x14294a, 1, 0.25);
    // A few of the cup's stars down the empty corners.
    for (int i = 0; i < 6; ++i) {
        season_art::star(cr, 30 + i * 18, 470 + (i % 2) * 12, 4, luz, 0.5);
        season_art::star(cr, 970 - i * 18, 470 + (i % 2) * 12, 4, luz, 0.5);
    }
}

void paint_tie_box(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const double w = kCaixaW, h = kCaixaH;
    rounded(cr, 1, 3, w - 2, h - 3, 8);
    fill(cr, 0x000000, 0.35);
    if (frame == 1) {
        rounded(cr, 0, 0, w, h - 2, 8);
        fade(cr, 0, h, 0xfbf7ec, 0xe8dfc8);
        cairo_fill(cr);
        // The club's colour along the top name, the opponent's along the bottom one.
        rounded(cr, 0, 0, kFaixaCaixa, h / 2 - 1, 3);
        fill(cr, kClubBlue);
        // With h = 72 the upper strip covers 0 to 35 and this one 37 to 70. That leaves a gap for
        // the dividing line at 36, and the strip ends with the card at h - 2.
        rounded(cr, 0, h / 2 + 1, kFaixaCaixa, h / 2 - 3, 3);
        fill(cr, kOpponentRed);
        rounded(cr, 0.5, 0.5, w - 1, h - 3, 8);
        stroke(cr, kGold, 1.6);
    } else {
        rounded(cr, 0, 0, w, h - 2, 8);
        fade(cr, 0, h, 0x2f527e, 0x1a3358);
        cairo_fill(cr);
        rounded(cr, 0.5, 0.5, w - 1, h - 3, 8);
        stroke(cr, 0xffffff, 1, 0.25);
    }
    cairo_move_to(cr, 10, h / 2);
    cairo_line_to(cr, w - 10, h / 2);
    stroke(cr, frame == 1 ? 0x14294a : 0xffffff, 1, 0.25);
}

void paint_cup_badge(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const int f = frame < 0 ? 0 : frame > 5 ? 5 : frame;
    oval(cr, 45, 47, 40, 40);
    fill(cr, 0x000000, 0.35);
    oval(cr, 44, 44, 40, 40);
    season_art::metal(cr, 4, 84, f >= 3 ? Metal::ouro : Metal::prata);
    cairo_fill(cr);
    oval(cr, 44, 44, 33, 33);
    fade(cr, 11, 77, kPanel, kNavy, 1.3, 1);
    cairo_fill(cr);
    cairo_save(cr);
    oval(cr, 44, 44, 33, 33);
    cairo_clip(cr);
    glow(cr, 44, 40, 34, kLuz[static_cast<std::size_t>(f)], 0.55);
    // Brings the trophy's base from (65, 160) to (44, 72). At 0.38 scale it is 60.8 units tall,
    // which puts its top near 11, the upper edge of the round face.
    cairo_translate(cr, 44 - 65 * 0.38, 72 - 160 * 0.38);
    cairo_scale(cr, 0.38, 0.38);
    season_art::cup_trophy(cr, f);
    cairo_restore(cr);
}

void paint_cup_won(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const int f = frame < 0 ? 0 : frame > 5 ? 5 : frame;
    const Colour luz = kLuz[static_cast<std::size_t>(f)];
    plate(cr, 8, 8, 504, 422, kPanel, 22, 6);
    cairo_save(cr);
    rounded(cr, 18, 18, 484, 402, 16);
    cairo_clip(cr);
    // Rays behind the trophy.
    for (int i = 0; i < 24; ++i) {
        // The 24 rays start about 0.26 radians apart and are 0.12 wide, so the gaps are a little
        // wider than the rays. Their length of 420 passes the clip's farthest corner, about 327
        // away, so no ray ends in view.
        const double a0 = i * 6.2831853 / 24, a1 = a0 + 0.12;
        cairo_move_to(cr, 260, 200);
        cairo_line_to(cr, 260 + std::cos(a0) * 420, 200 + std::sin(a0) * 420);
        cairo_line_to(cr, 260 + std::cos(a1) * 420, 200 + std::sin(a1) * 420);
        cairo_close_path(cr);
        fill(cr, luz, 0.09);
    }
    glow(cr, 260, 190, 190, luz, 0.45);
    season_art::confetti(cr, 24, 24, 496, 330, 90, 70 + f);
    cairo_restore(cr);
    // Drawn after the clip is lifted, because the clip follows this same outline and would cut
    // away the outer half of the line.
    rounded(cr, 18, 18, 484, 402, 16);
    stroke(cr, kGold, 2.5, 0.9);
    season_art::laurel(cr, 150, 318, 120, -1, kGold);
    season_art::laurel(cr, 370, 318, 120, 1, kGold);
    for (int i = -2; i <= 2; ++i) season_art::star(cr, 260 + i * 34, 40 + std::abs(i) * 5, i == 0 ? 12 : 8, kGold);
    cairo_save(cr);
    cairo_translate(cr, 260 - 65 * 1.42, 322 - 160 * 1.42);
    cairo_scale(cr, 1.42, 1.42);
    season_art::cup_trophy(cr, f);
    cairo_restore(cr);
    // The prize's dark plate.
    rounded(cr, 120, 346, 280, 64, 14);
    fill(cr, kNavy, 0.92);
    rounded(cr, 120, 346, 280, 64, 14);
    stroke(cr, kGold, 1.5, 0.8);
    season_art::icon_coins(cr, 148, 378, 36);
    season_art::icon_coins(cr, 372, 378, 36);
}

void paint_post_match(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    plate(cr, 8, 8, 444, 440, kPanel, 20, 6);
    rounded(cr, 18, 18, 424, 420, 14);
    stroke(cr, kGold, 2, 0.85);
    // Rows for the ticket income, the fans and the match money.
    const double rows[3] = {75, 155, 232};
    for (double row : rows) {
        rounded(cr, 30, row - 28, 400, 56, 12);
        fill(cr, kNavy, 0.7);
        rounded(cr, 30, row - 28, 400, 56, 12);
        stroke(cr, 0xffffff, 1, 0.12);
    }
    // 230 is the panel's origin across, so kIconeFinalX is measured from that origin and not from
    // the left edge.
    const double icone = 230 + kIconeFinalX;
    season_art::icon_ticket(cr, icone, rows[0], 30, kGold);
    season_art::icon_fans(cr, icone, rows[1], 2 * kIconeFinalMeio, 0xcfe0f5);
    season_art::icon_coins(cr, icone, rows[2], 2 * kIconeFinalMeio);
    // The result on a paper ribbon.
    season_art::paper_ribbon(cr, 230, 170, 288, 60, 28, 18, 8, 0xcfc4a8);
    cairo_move_to(cr, 140, 378);
    cairo_line_to(cr, 320, 378);
    stroke(cr, kGold, 1, 0.4);
}

}  // namespace

const Picture& cup_backdrop() {
    static const Picture p{"season_cup_backdrop", {1000, 562}, {0, 0}, 6, paint_cup, {}, {}};
    return p;
}

const Picture& tie_box() {
    // The size and origin match an empty place on the backdrop, so a tie box put at a bracket
    // position covers that place exactly.
    static const Picture p{"season_tie_box", {kCaixaW, kCaixaH}, {kCaixaW / 2, kCaixaOY}, 2, paint_tie_box, {}, {}};
    return p;
}

const Picture& cup_badge() {
    static const Picture p{
        "season_cup_badge", {88, 88}, {44, 44}, 6, paint_cup_badge, box_shape({88, 88}, {44, 44}), {}};
    return p;
}

const Picture& cup_won_panel() {
    // The box shape repeats the picture's size and origin, so change both pairs together.
    static const Picture p{
        "season_cup_won_panel", {520, 440}, {260, 220}, 6, paint_cup_won, box_shape({520, 440}, {260, 220}), {}};
    return p;
}

const Picture& post_match_panel() {
    static const Picture p{"season_post_match_panel",         {460, 456}, {230, 200}, 1, paint_post_match,
                           box_shape({460, 456}, {230, 200}), {}};
    return p;
}

}  // namespace hfc::pictures

// The league screens: the pre-match sheet on its clipboard, the chalkboard table, the club's row strip, the
// season-end panel and the division badges.
#include <string>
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

constexpr double kQuadroX = 604, kQuadroY = 36, kQuadroW = 302, kQuadroH = 424;

void table_board(cairo_t* cr) {
    season_art::chalkboard(cr, kQuadroX, kQuadroY, kQuadroW, kQuadroH);
    const int chalk = font_id(Font::chalk);
    for (int i = 0; i < 10; ++i) {
        const double y = 65 + 38.0 * i;
        text(cr, std::to_string(i + 1), chalk, 20, 630, y + 13, 0xf4efe2, Align::centre);
        if (i > 0) {
            cairo_move_to(cr, 620, y - 5);
            cairo_line_to(cr, 890, y - 5 + (i % 2 ? 0.8 : -0.6));
            stroke(cr, 0xf4efe2, 1, 0.16);
        }
    }
    // Promotion and relegation marks beside the top two and bottom two places.
    for (int i : {0, 1, 8, 9}) {
        const double y = 65 + 38.0 * i + 13;
        cairo_move_to(cr, 897, y + (i < 2 ? 6 : -6));
        cairo_line_to(cr, 901, y + (i < 2 ? -6 : 6));
        cairo_line_to(cr, 905, y + (i < 2 ? 6 : -6));
        stroke(cr, i < 2 ? 0x7fe08a : 0xff8a7a, 2.2, 0.9);
    }
    cairo_move_to(cr, 805, 58);
    cairo_line_to(cr, 806, 442);
    stroke(cr, 0xf4efe2, 1.2, 0.22);
}

void sheet(cairo_t* cr) {
    // The clipboard and its sheet.
    rounded(cr, 52, 14, 376, 398, 14);
    fill(cr, 0x000000, 0.35);
    rounded(cr, 48, 8, 376, 398, 14);
    fade(cr, 8, 406, 0x9a6a3a, 0x6e4520);
    cairo_fill(cr);
    season_art::paper(cr, 62, 30, 348, 364, 4, 21);
    rounded(cr, 186, 6, 108, 34, 8);
    season_art::metal(cr, 186, 294, Metal::prata);
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 1, 0.35);
    oval(cr, 240, 18, 9, 5);
    fill(cr, 0x333a44);
    // Header rule and the week's band.
    cairo_move_to(cr, 80, 94);
    cairo_line_to(cr, 392, 94);
    stroke(cr, 0x14294a, 2, 0.8);
    rounded(cr, 170, 96, 140, 24, 12);
    fill(cr, 0x14294a, 0.08);
    // The other fixtures of the round: rows with a small ball between the two clubs.
    for (int i = 0; i < 4; ++i) {
        const double dy = kEntreJogos * i, y = kJogoCasa.middle().y + dy;
        rounded(cr, kJogoCasa.min.x, kJogoCasa.min.y + dy, kJogoFora.max.x - kJogoCasa.min.x, kJogoCasa.size().y, 6);
        fill(cr, 0x14294a, i % 2 ? 0.05 : 0.09);
        season_art::icon_ball(cr, (kJogoCasa.max.x + kJogoFora.min.x) / 2, y, 6);
    }
    cairo_move_to(cr, 80, 264);
    cairo_line_to(cr, 392, 264);
    stroke(cr, 0x14294a, 1.2, 0.5);
    // The club against the next opponent.
    for (const auto& [placa, cor] : {std::pair{kPlacaClube, kClubBlue}, std::pair{kPlacaAdversario, kOpponentRed}}) {
        rounded(cr, placa.min.x, placa.min.y, placa.size().x, placa.size().y, 8);
        fill(cr, cor, cor == kClubBlue ? 0.14 : 0.13);
    }
    const double bola_x = (kPlacaClube.max.x + kPlacaAdversario.min.x) / 2, bola_y = kPlacaClube.middle().y;
    oval(cr, bola_x, bola_y, 13, 13);
    fill(cr, 0x14294a);
    season_art::icon_ball(cr, bola_x, bola_y, 8);
    rounded(cr, 86, 326, 148, 64, 6);
    rounded(cr, 246, 326, 150, 64, 6);
    fill(cr, 0x14294a, 0.07);
}

void paint_league(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    season_art::dim_stadium(cr, 17, 0.55);
    table_board(cr);
    if (frame == 0) {
        sheet(cr);
        return;
    }
    // The table screen's heading: the division's badge in a spotlight over a dark plate.
    glow(cr, 300, 190, 220, 0xcfe6ff, 0.25);
    plate(cr, 130, 296, 340, 118, kPanel, 14, 4);
    rounded(cr, 140, 306, 320, 98, 10);
    stroke(cr, kGold, 1.5, 0.7);
}

void paint_row_plate(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    rounded(cr, 1, 2, 166, 31, 5);
    fill(cr, 0x000000, 0.25);
    rounded(cr, 0, 0, 166, 31, 5);
    fade(cr, 0, 31, 0xfbf7ec, 0xe9e0c8);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 4, 3, 23);
    fill(cr, kClubBlue);
}

// Frame 0 closes a season that ended in a title, a promotion or a stay, in gold with stars and confetti; frame 1 a
// relegation, in muted slate and silver, with one low mark of the fall in their place.
void paint_season_end(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const bool fall = frame == 1;
    const Colour rule = fall ? 0x8d99a8 : kGold;
    plate(cr, 8, 8, 364, 452, fall ? 0x1f2a3a : kPanel, 20, 6);
    rounded(cr, 18, 18, 344, 432, 14);
    stroke(cr, rule, 2.5, fall ? 0.6 : 0.9);
    rounded(cr, 24, 24, 332, 420, 11);
    stroke(cr, rule, 1, fall ? 0.3 : 0.45);
    if (fall) {
        cairo_move_to(cr, 172, 26);
        cairo_line_to(cr, 190, 38);
        cairo_line_to(cr, 208, 26);
        stroke(cr, 0xb86a60, 3, 0.75);
    } else {
        glow(cr, 190, 90, 200, 0x6fa8ff, 0.18);
        for (int i = -1; i <= 1; ++i)
            season_art::star(cr, 190 + i * 30, 30 + (i == 0 ? -2 : 3), i == 0 ? 11 : 8, kGold);
    }
    // The ribbon that carries the place.
    season_art::paper_ribbon(cr, 190, 150, 204, 62, 34, 22, 8, fall ? 0xb9b5ab : 0xd8ceb4);
    // The prize, between two stacks of coins.
    rounded(cr, 40, 304, 300, 60, 12);
    fill(cr, 0x000000, 0.28);
    season_art::icon_coins(cr, 62, 334, 40);
    season_art::icon_coins(cr, 318, 334, 40);
    if (!fall) season_art::confetti(cr, 34, 380, 346, 440, 34, 9);
}

void paint_division_badge(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    static constexpr Colour kFace[4] = {0x8a1c2b, 0x1f64aa, 0x1d6b45, 0x27466f};
    static constexpr Metal kRim[4] = {Metal::ouro, Metal::ouro, Metal::prata, Metal::bronze};
    auto shield = [&](double inset) {
        const double l = 6 + inset, r = 78 - inset, t = 8 + inset, b = 96 - inset;
        cairo_move_to(cr, l, t + 6);
        cairo_curve_to(cr, 28, t, 56, t, r, t + 6);
        cairo_line_to(cr, r, t + (b - t) * 0.5);
        cairo_curve_to(cr, r, t + (b - t) * 0.8, 52, b - 6, 42, b);
        cairo_curve_to(cr, 32, b - 6, l, t + (b - t) * 0.8, l, t + (b - t) * 0.5);
        cairo_close_path(cr);
    };
    const int f = frame < 0 ? 0 : frame > 3 ? 3 : frame;
    cairo_save(cr);
    cairo_translate(cr, 1.5, 3);
    shield(-1);
    fill(cr, 0x000000, 0.35);
    cairo_restore(cr);
    shield(0);
    season_art::metal(cr, 6, 78, kRim[f]);
    cairo_fill(cr);
    shield(6);
    fade(cr, 14, 90, kFace[f], kFace[f], 1.25, 0.75);
    cairo_fill(cr);
    cairo_save(cr);
    shield(6);
    cairo_clip(cr);
    cairo_rectangle(cr, 6, 8, 36, 90);
    fill(cr, 0xffffff, 0.07);
    cairo_restore(cr);
    // One star per division climbed, over the number.
    const int estrelas = 4 - f;
    for (int i = 0; i < estrelas; ++i) season_art::star(cr, 42 + (i - (estrelas - 1) / 2.0) * 12, 24, 5, kGold);
    text(cr, std::to_string(f + 1), font_id(Font::button), 46, 43, 58, 0x000000, Align::centre);
    text(cr, std::to_string(f + 1), font_id(Font::button), 46, 42, 56, 0xffffff, Align::centre);
}

}  // namespace

const Picture& league_backdrop() {
    static const Picture p{"season_league_backdrop", {1000, 562}, {0, 0}, 2, paint_league, {}, {}};
    return p;
}

const Picture& table_row_plate() {
    static const Picture p{"season_table_row", {168, 34}, kFaixaTabela, 1, paint_row_plate, {}, {}};
    return p;
}

const Picture& season_end_panel() {
    static const Picture p{"season_end_panel", {380, 470}, {190, 235}, 2, paint_season_end, {}, {}};
    return p;
}

const Picture& division_badge() {
    static const Picture p{"season_division_badge",        {84, 100}, {42, 50}, 4, paint_division_badge,
                           box_shape({84, 100}, {42, 50}), {}};
    return p;
}

}  // namespace hfc::pictures

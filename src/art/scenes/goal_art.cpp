// Painters of the goal seen from the pitch, its net and marker, the dive shadows and the shoot-out's boxes and area.
#include "art/scenes/goal_art.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/paint/turns.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the pitch, stands, goal, net roof, landing mark, dive shadows and shoot-out pieces as
// separate pictures, so that a scene can layer them. Each public function builds its picture on
// the first call, tying a painter to a size and an origin, and then returns the same object.
// Pitch, stands and goal are drawn in room coordinates, each painter first shifting them to its
// picture's corner. The sizes and shifts in the painters must therefore agree with those in the
// picture definitions.
constexpr Colour kLinhaCampo = 0xf7f7f0;
constexpr Colour kRelva[2] = {kGrass, kGrassDark};

// The goal's corners in room units: posts on the line, the bar above it, the back of the net.
constexpr double kXe = 390, kXd = 598;                     // inner edges of the posts
// The painters write the ground line as 120, so changing boca::kLinha alone would move the bar but
// not the posts' feet or the pitch's lines.
constexpr double kYBar = boca::kLinha - boca::kTravessao;  // 51
constexpr double kXeFundo = 402, kXdFundo = 586;           // the back of the net, seen smaller
constexpr double kYFundoTopo = 38, kYFundoChao = 92;
// The middle of the goal mouth on the goal line, which anchors both the frame and the net roof.
constexpr Vec2 kOrigemGol{494, 120};

void caminho(cairo_t* cr, std::initializer_list<Vec2> pontos) {
    // Each call starts a new open subpath, so several calls can gather lines for a single stroke.
    bool primeiro = true;
    for (Vec2 p : pontos) {
        if (primeiro)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        primeiro = false;
    }
}

constexpr double kFimArquibancada = 40;  // the stands' boards and their shadow end above this y

// Sponsors of the boards: invented names, none of them real.
constexpr const char* kPatrocinios[] = {"AURORA", "Café Sol", "VOLT", "Rádio 90", "Lume", "Maré Alta"};

// Mown bands that narrow as they go away from the viewer, the goal line and the penalty box; the stands are a picture
// of their own, drawn over what lies on the grass.
void pintar_campo(cairo_t* cr, double largura, double altura, double x0) {
    // From here x is the room's, and x0 is how far the picture reaches left of the room's zero:
    // 1400 wide with x0 = 200 runs from -200 to 1200.
    cairo_translate(cr, x0, 0);
    const double esquerda = -x0, direita = largura - x0;
    // The bands start at 30, 60, 94.8 and about 135, each 1.16 times as deep as the one before.
    // Nothing is painted above 30, where the stands' picture goes.
    double y = 30, passo = 30;
    for (int i = 0; y < altura; ++i) {
        // The extra unit runs under the next band, so no seam shows between them.
        cairo_rectangle(cr, esquerda, y, direita - esquerda, passo + 1);
        fill(cr, kRelva[i % 2]);
        y += passo;
        passo *= 1.16;
    }
    // Light and shade go on before the lines, which keep their own colour.
    glow(cr, 500, 260, 520, 0xf4ffb0, 0.13);
    glow(cr, 500, altura, 420, 0x000000, 0.10);
    // The lines: goal line, goal area, penalty box, arc and spot.
    caminho(cr, {{esquerda, 120}, {direita, 120}});
    caminho(cr, {{320, 120}, {304, 205}, {684, 205}, {668, 120}});
    caminho(cr, {{170, 120}, {84, 372}, {904, 372}, {818, 120}});
    stroke(cr, kLinhaCampo, 2.6, 0.85);
    // The scale turns a unit circle into an ellipse and is undone before the stroke, so that the
    // pen keeps an even width. The arc's ends lie at 340 + 92 * sin(0.36), about 372, just on the
    // edge of the penalty box.
    cairo_save(cr);
    cairo_translate(cr, 494, 340);
    cairo_scale(cr, 150, 92);
    cairo_arc(cr, 0, 0, 1, 0.36, kTau / 2 - 0.36);
    cairo_restore(cr);
    stroke(cr, kLinhaCampo, 2.6, 0.85);
    oval(cr, 494, 322, 5, 3);
    fill(cr, kLinhaCampo, 0.85);
    // Only the 700 high pitch gets this. The circle's top is at 760 - 110 = 650, and the arc's
    // ends, near 738, run off the bottom edge.
    if (altura > 600) {
        // The attacking run's longer pitch: the centre circle's top far below.
        cairo_save(cr);
        cairo_translate(cr, 494, 760);
        cairo_scale(cr, 230, 110);
        cairo_arc(cr, 0, 0, 1, kTau / 2 + 0.2, kTau - 0.2);
        cairo_restore(cr);
        stroke(cr, kLinhaCampo, 2.6, 0.85);
    }
    // The ground inside the goal, in the net's shade.
    caminho(cr, {{kXe, 120}, {kXeFundo, kYFundoChao}, {kXdFundo, kYFundoChao}, {kXd, 120}});
    fill(cr, 0x000000, 0.16);
}

// The crowd behind the goal and the sponsors' boards in front of it, on the grass, with their shadow.
void pintar_arquibancada(cairo_t* cr, double largura, double x0) {
    cairo_translate(cr, x0, 0);
    const double esquerda = -x0, direita = largura - x0;
    // The crowd reaches down to 22 and the boards start at 20, so the boards hide its lower edge.
    crowd(cr, esquerda, -6, direita, 22, 7, 0.85, 11);
    const Colour placas[4] = {kClubBlue, kPaper, kOpponentRed, kGold};
    int k = 0;
    // Boards are counted from x = -250 in both widths, so the same board stands at the same place
    // in the room. In the narrow picture the first two fall outside, and the one at x = 0 is the
    // third.
    for (double x = -125 * 2; x < direita; x += 125, ++k) {
        // Colours repeat after 4 boards and names after 6, so a pairing comes back after 12.
        const int i = ((k % 4) + 4) % 4;
        cairo_rectangle(cr, x, 20, 125, 16);
        fill(cr, placas[i]);
        // Dark letters on the paper and gold boards, white on the blue and red.
        text(cr, kPatrocinios[((k % 6) + 6) % 6], font_id(Font::card), 12, x + 62, 28,
             i == 1 || i == 3 ? kInk : kWhite);
    }
    // The shadow ends at 39, inside the 40 units that kFimArquibancada gives the picture.
    cairo_rectangle(cr, esquerda, 36, direita - esquerda, 3);
    fill(cr, 0x000000, 0.25);
}

void pintar_campo_falta(PaintContext& p, int) { pintar_campo(p.cr, 1000, 562, 0); }
// The 200 here must equal the origin's x in campo_atacante, so that the anchor falls on the room's
// zero; 1400 and 700 must equal its size.
void pintar_campo_atacante(PaintContext& p, int) { pintar_campo(p.cr, 1400, 700, 200); }
void pintar_arquibancada_falta(PaintContext& p, int) { pintar_arquibancada(p.cr, 1000, 0); }
void pintar_arquibancada_atacante(PaintContext& p, int) { pintar_arquibancada(p.cr, 1400, 200); }

// The goal's own units: the picture's top-left is (354, 20) of the room.
constexpr Vec2 kCantoGol{354, 20};

void pintar_trave(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // Room coordinates are kept for the drawing: the left post's inner edge at 390 lands at 36 in
    // the picture.
    cairo_translate(cr, -kCantoGol.x, -kCantoGol.y);
    // The back and the sides of the net.
    for (int k = 0; k <= 26; ++k) {
        const double xf = kXeFundo + k * (kXdFundo - kXeFundo) / 26;
        caminho(cr, {{xf, kYFundoTopo}, {xf, kYFundoChao}});
    }
    for (int k = 0; k <= 7; ++k) {
        const double yf = kYFundoTopo + k * (kYFundoChao - kYFundoTopo) / 7;
        caminho(cr, {{kXeFundo, yf}, {kXdFundo, yf}});
    }
    // Strings of the side nets, from post to back. Halfway down (t = 0.5) one runs from y = 85.5
    // at the post to 65 at the back, which gives the depth.
    for (int k = 0; k <= 8; ++k) {
        const double t = k / 8.0;
        const double ya = kYBar + t * (120 - kYBar), yb = kYFundoTopo + t * (kYFundoChao - kYFundoTopo);
        caminho(cr, {{kXe, ya}, {kXeFundo, yb}});
        caminho(cr, {{kXd, ya}, {kXdFundo, yb}});
    }
    // Upright strings at one and two thirds of the depth; the posts and the edges of the back
    // already stand at the ends.
    for (int k = 1; k <= 2; ++k) {
        const double t = k / 3.0;
        const double xe = kXe + t * (kXeFundo - kXe), xd = kXd + t * (kXdFundo - kXd);
        const double ya = kYBar + t * (kYFundoTopo - kYBar), yb = 120 + t * (kYFundoChao - 120);
        caminho(cr, {{xe, ya}, {xe, yb}});
        caminho(cr, {{xd, ya}, {xd, yb}});
    }
    // The whole net is one stroke, so its half-transparent strings do not brighten where they
    // cross.
    stroke(cr, 0xffffff, 0.7, 0.55);
    caminho(cr, {{kXeFundo, kYFundoTopo}, {kXeFundo, kYFundoChao}, {kXdFundo, kYFundoChao}, {kXdFundo, kYFundoTopo}});
    stroke(cr, 0xdfe6ee, 1.4, 0.8);
    // The frame: dark outline under white posts and bar, and their shadow on the grass.
    cairo_move_to(cr, kXe + 2, 121);
    cairo_line_to(cr, kXe + 16, 127);
    cairo_move_to(cr, kXd + 2, 121);
    cairo_line_to(cr, kXd + 16, 127);
    stroke(cr, 0x000000, 4, 0.18);
    // The wide dark line goes first and the narrower white one over it, which leaves (7.5 - 5.5) /
    // 2 = 1 unit of outline on each side.
    for (auto [colour, width] : {std::pair<Colour, double>{kInk, 7.5}, {0xffffff, 5.5}}) {
        caminho(cr, {{kXe - 2, 122}, {kXe - 2, kYBar}, {kXd + 2, kYBar}, {kXd + 2, 122}});
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        stroke(cr, colour, width);
    }
    caminho(cr, {{kXe - 3.5, 121}, {kXe - 3.5, kYBar + 1}});
    caminho(cr, {{kXd + 0.5, 121}, {kXd + 0.5, kYBar + 1}});
    stroke(cr, 0x9aa3b0, 1.2, 0.9);
}

void pintar_rede_cima(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // Uses the same shift, size and origin as the goal frame, so the two pictures match when
    // placed at the same point.
    cairo_translate(cr, -kCantoGol.x, -kCantoGol.y);
    caminho(cr, {{kXe, kYBar}, {kXeFundo, kYFundoTopo}, {kXdFundo, kYFundoTopo}, {kXd, kYBar}});
    fill(cr, 0xffffff, 0.06);
    // The strings draw together with distance: 8 units apart at the bar, about 7.1 at the back.
    for (int k = 0; k <= 26; ++k) {
        const double t = k / 26.0;
        caminho(cr, {{kXe + t * (kXd - kXe), kYBar}, {kXeFundo + t * (kXdFundo - kXeFundo), kYFundoTopo}});
    }
    for (int k = 1; k <= 2; ++k) {
        const double t = k / 3.0;
        caminho(cr, {{kXe + t * (kXeFundo - kXe), kYBar + t * (kYFundoTopo - kYBar)},
                     {kXd + t * (kXdFundo - kXd), kYBar + t * (kYFundoTopo - kYBar)}});
    }
    stroke(cr, 0xffffff, 0.7, 0.6);
    // The bar is painted again in this picture, over the front ends of the strings, with the
    // widths used for the frame.
    for (auto [colour, width] : {std::pair<Colour, double>{kInk, 7.5}, {0xffffff, 5.5}}) {
        caminho(cr, {{kXe - 2, kYBar}, {kXd + 2, kYBar}});
        stroke(cr, colour, width);
    }
}

void pintar_mira(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 15, 8);
    // Rings twice as wide as high look flat on the grass. The outer one reaches 13 + 1.1 = 14.1
    // sideways and 7.6 up and down, just inside the 30 x 16 picture.
    for (double r : {1.0, 0.55}) {
        oval(cr, 0, 0, 13 * r, 6.5 * r);
        stroke(cr, kGold, 2.2, 0.9);
    }
    oval(cr, 0, 0, 2, 1);
    fill(cr, kGold);
}

template <Anim A>
void pintar_sombra_mergulho(PaintContext& p, int frame) {
    // A painter receives only a context and a frame, so the animation comes in as the template
    // argument. The shift puts the corner of the figure's bounds at the picture's corner.
    const Box b = figure_bounds(A);
    cairo_translate(p.cr, -b.min.x, -b.min.y);
    paint_figure_shadow(p.cr, A, frame, 6, 0.35);
}

template <Anim A>
const Picture& sombra_de() {
    // Each animation has its own set of these statics, and the box and the name must come before
    // the picture built from them. The origin is the negated corner: bounds starting at (-30, -50)
    // would give (30, 50).
    static const Box b = figure_bounds(A);
    static const std::string nome = "goal_dive_shadow_" + std::to_string(static_cast<int>(A));
    static const Picture p{nome, b.max - b.min, b.min * -1.0, frame_count(A), pintar_sombra_mergulho<A>, {}, {}};
    return p;
}

// Places of the five marks, measured from the box's anchor: with its x of 170 they stand at 42,
// 103, 167, 231 and 294 of the 340 wide picture.
constexpr double kMarcas[5] = {-128, -67, -3, 61, 124};
constexpr Vec2 kOrigemCaixa{170, 26};

void pintar_caixa(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    plate(cr, 4, 4, 332, 92, kPaper, 12, 3);
    const Box& faixa = kFaixaNomePlacar;
    // The name band is measured from the anchor too, so the origin is added to reach the picture's
    // own units.
    rounded(cr, kOrigemCaixa.x + faixa.min.x, kOrigemCaixa.y + faixa.min.y, faixa.size().x, faixa.size().y, 8);
    fill(cr, 0xe6dfcc);
    for (double dx : kMarcas) {
        oval(cr, kOrigemCaixa.x + dx, kOrigemCaixa.y + 38, 15, 15);
        fill(cr, 0xd9d1bb);
        oval(cr, kOrigemCaixa.x + dx, kOrigemCaixa.y + 38, 15, 15);
        stroke(cr, 0xb9ae92, 1.5);
    }
}

// The disc under a kick's mark in the score box, centred in its 40 x 40 picture.
void disco_da_marca(cairo_t* cr, Colour cor, Colour aro) {
    // This shift is left in place on purpose: the callers draw their tick or cross around the
    // disc's centre.
    cairo_translate(cr, 20, 20);
    oval(cr, 0, 0, 16, 16);
    fill(cr, cor);
    oval(cr, 0, 0, 16, 16);
    stroke(cr, aro, 2);
}

void pintar_marca_gol(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    disco_da_marca(cr, kLeadGreen, 0x1c5e2c);
    caminho(cr, {{-7, 1}, {-2, 6}, {8, -6}});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, 0xffffff, 4);
}

void pintar_marca_errou(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    disco_da_marca(cr, kOpponentRed, 0x5e1010);
    // Two subpaths in one stroke, so the cross is even where its arms meet.
    caminho(cr, {{-6, -6}, {6, 6}});
    caminho(cr, {{6, -6}, {-6, 6}});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 0xffffff, 4);
}

// Two arrows, left and right of a ring: mark a side for the keeper, or the middle for none.
void pintar_area(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double w = kAreaMergulho.x, h = kAreaMergulho.y;
    // Inset by 2, the 2.5 wide border stays 0.75 inside the picture's edge.
    rounded(cr, 2, 2, w - 4, h - 4, 18);
    fill(cr, kNavy, 0.28);
    rounded(cr, 2, 2, w - 4, h - 4, 18);
    cairo_set_dash(cr, std::array<double, 2>{9, 6}.data(), 2, 0);
    stroke(cr, 0xffffff, 2.5, 0.75);
    // The dash pattern would otherwise carry over to the ring, which is solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    oval(cr, w / 2, h / 2, 39, 39);
    stroke(cr, 0xffffff, 2, 0.55);
    for (int lado : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + lado * 98, h / 2);
        // A factor of -1 mirrors the right-hand arrow into the left one, so both come from the
        // same points. Their tips end 98 + 28 = 126 units from the middle.
        cairo_scale(cr, lado, 1);
        caminho(cr, {{-22, -9}, {2, -9}, {2, -22}, {28, 0}, {2, 22}, {2, 9}, {-22, 9}});
        cairo_close_path(cr);
        fill(cr, 0xffffff, 0.8);
        cairo_restore(cr);
    }
}

void pintar_marca_mergulho(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 20, 20);
    oval(cr, 0, 0, 16, 16);
    fill(cr, kGold, 0.9);
    oval(cr, 0, 0, 16, 16);
    stroke(cr, kInk, 2);
    oval(cr, 0, 0, 6, 6);
    fill(cr, kInk);
}

}  // namespace

const Picture& campo_falta() {
    static const Picture p{"goal_pitch", {1000, 562}, {0, 0}, 1, pintar_campo_falta, {}, {}};
    return p;
}
const Picture& campo_atacante() {
    static const Picture p{"goal_pitch_long", {1400, 700}, {200, 0}, 1, pintar_campo_atacante, {}, {}};
    return p;
}
const Picture& arquibancada_falta() {
    static const Picture p{"goal_pitch_stand", {1000, kFimArquibancada}, {0, 0}, 1, pintar_arquibancada_falta, {}, {}};
    return p;
}
const Picture& arquibancada_atacante() {
    static const Picture p{
        "goal_pitch_long_stand", {1400, kFimArquibancada}, {200, 0}, 1, pintar_arquibancada_atacante, {}, {}};
    return p;
}
const Picture& trave_falta() {
    // The origin works out as (140, 100), the middle of the goal line; the net roof must keep the
    // same one.
    static const Picture p{"goal_frame", {280, 110}, kOrigemGol - kCantoGol, 1, pintar_trave, {}, {}};
    return p;
}
const Picture& rede_cima_falta() {
    static const Picture p{"goal_net_roof", {280, 110}, kOrigemGol - kCantoGol, 1, pintar_rede_cima, {}, {}};
    return p;
}
const Picture& mira_bola_falta() {
    static const Picture p{"goal_landing_mark", {30, 16}, {15, 8}, 1, pintar_mira, {}, {}};
    return p;
}
const Picture& sombra_mergulho(Anim anim) {
    switch (anim) {
        case Anim::keeper_dive_medium:
            return sombra_de<Anim::keeper_dive_medium>();
        case Anim::keeper_dive_high:
            return sombra_de<Anim::keeper_dive_high>();
        // Any other animation gets the low dive's shadow, so the caller always receives a picture.
        default:
            return sombra_de<Anim::keeper_dive_low>();
    }
}
const Picture& caixa_placar() {
    static const Picture p{"shootout_score_box", {340, 100}, kOrigemCaixa, 1, pintar_caixa, {}, {}};
    return p;
}
const Picture& marca_gol() {
    static const Picture p{"shootout_mark_scored", {40, 40}, {20, 20}, 1, pintar_marca_gol, {}, {}};
    return p;
}
const Picture& marca_errou() {
    static const Picture p{"shootout_mark_missed", {40, 40}, {20, 20}, 1, pintar_marca_errou, {}, {}};
    return p;
}
const Picture& area_mergulho() {
    // The shape takes the same size and origin as the picture, and has to change along with them
    // to keep matching what is drawn.
    static const Picture p{"shootout_dive_area",
                           kAreaMergulho,
                           kAreaMergulho * 0.5,
                           1,
                           pintar_area,
                           box_shape(kAreaMergulho, kAreaMergulho * 0.5),
                           {}};
    return p;
}
const Picture& marca_mergulho() {
    static const Picture p{"shootout_dive_mark", {40, 40}, {20, 20}, 1, pintar_marca_mergulho, {}, {}};
    return p;
}

}  // namespace hfc::pictures

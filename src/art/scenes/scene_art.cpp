// Painters of the action scenes' figures, ball, aim pieces, switches, banners and glove.
#include "art/scenes/scene_art.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/paint/turns.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the action scenes' pictures and answers which figure picture, frame number and shape
// belong to a pose. Figures come from two tables built once: one Picture per shirt and anim, with
// man, sector and anim frame packed into a single frame number, and one shape per anim, frame and
// sector. The packing in quadro_figura and the unpacking in pintar_figura are inverses and must
// change together. The remaining pictures are function-local statics, each pairing a painter with
// a size and origin that match the painter's own coordinates.
constexpr int kCamisas = 4;

// ---- figures ----

constexpr std::array<Anim, kAnimCount> kAnims{
    Anim::standing,
    Anim::running,
    Anim::receiving,
    Anim::kicking,
    Anim::heading,
    Anim::sliding,
    Anim::wall,
    Anim::keeper_ready,
    Anim::keeper_guard,
    Anim::keeper_walk,
    Anim::keeper_dive_low,
    Anim::keeper_dive_medium,
    Anim::keeper_dive_high,
    Anim::keeper_jump,
    Anim::keeper_hold,
    Anim::keeper_corner_dive,
};

// An FNV-1a style hash taken over whole ints. The same shirt and man give the same seed in every
// frame, so a man keeps his looks as he moves. The arithmetic is unsigned, so overflow wraps and
// is well defined.
std::uint32_t semente(int camisa, int homem) {
    std::uint32_t h = 2166136261u;
    for (int v : {camisa, homem, 77}) h = (h ^ static_cast<std::uint32_t>(v)) * 16777619u;
    return h;
}

// A painter receives just a context and a frame number, so the shirt and the anim are fixed as
// template arguments, with one instance for each pair.
template <int S, int A>
void pintar_figura(PaintContext& p, int frame) {
    constexpr Anim anim = kAnims[A];
    const int n = frame_count(anim);
    // Unpacks the frame number, with the anim frame running fastest, then the sector, then the
    // man. Were n 10 and kSectors 8, frame 107 would give f 7, resto 10, setor 2 and homem 1.
    const int f = frame % n;
    const int resto = frame / n;
    const int setor = resto % kSectors;
    const int homem = resto / kSectors;
    const Box b = figure_bounds(anim);
    // Moves the top-left of the figure's bounds to the picture's corner. The table sets the origin
    // to minus the same corner, so bounds starting at (-30, -80) give an origin of (30, 80), back
    // at the figure's own zero.
    cairo_translate(p.cr, -b.min.x, -b.min.y);
    paint_figure(p.cr, anim, f, setor, make_kit(static_cast<Shirt>(S), semente(S, homem)));
}

// Expands to one painter per index at compile time: the quotient by kAnimCount is the shirt, the
// remainder the anim. With 16 anims, index 35 is shirt 2 and anim 3, kicking.
template <std::size_t... I>
constexpr std::array<PaintFn, sizeof...(I)> pintores(std::index_sequence<I...>) {
    return {&pintar_figura<static_cast<int>(I / kAnimCount), static_cast<int>(I % kAnimCount)>...};
}

// Both members run in the same order, shirt by shirt and anim by anim within a shirt. The
// generated names are kept here for as long as the pictures built from them.
struct TabelaFiguras {
    std::array<std::string, kCamisas * kAnimCount> nomes;
    std::vector<Picture> pics;
};

// Built on the first call and constant from then on, so references into pics stay valid for the
// rest of the program.
const TabelaFiguras& figuras() {
    static const TabelaFiguras t = [] {
        TabelaFiguras out;
        constexpr auto fns = pintores(std::make_index_sequence<kCamisas * kAnimCount>{});
        out.pics.reserve(fns.size());
        for (std::size_t i = 0; i < fns.size(); ++i) {
            const Anim anim = kAnims[i % kAnimCount];
            out.nomes[i] = "scene_figure_" + std::to_string(i / kAnimCount) + "_" + std::to_string(i % kAnimCount);
            // The bounds cover the whole anim, so its frames share one size and one origin and the
            // figure doesn't jump between frames.
            const Box b = figure_bounds(anim);
            const Vec2 size = b.max - b.min;
            const Vec2 origin = b.min * -1.0;
            // The total number of frames has to be the product of the three parts pintar_figura
            // unpacks, or some men or sectors could not be reached.
            out.pics.push_back(Picture{out.nomes[i],
                                       size,
                                       origin,
                                       frame_count(anim) * kSectors * kHomens,
                                       fns[i],
                                       box_shape(size, origin),
                                       {},
                                       frame_count(anim),
                                       kSectors});
        }
        return out;
    }();
    return t;
}

// The enum's value is used as a table index, so kAnims must list the anims in the enum's order
// with none left out. Otherwise figura would return another anim's picture.
int indice_anim(Anim a) { return static_cast<int>(a); }

// Anims differ in their number of frames, so a shape's place can't be had by multiplication alone:
// inicio holds where each anim's run begins in formas.
struct TabelaFormas {
    std::array<int, kAnimCount> inicio{};
    std::vector<Shape> formas;
};

const TabelaFormas& formas() {
    static const TabelaFormas t = [] {
        TabelaFormas out;
        for (Anim a : kAnims) {
            // Noted before the anim's shapes are added, so the current size is the index of its
            // first one.
            out.inicio[static_cast<std::size_t>(indice_anim(a))] = static_cast<int>(out.formas.size());
            for (int f = 0; f < frame_count(a); ++f)
                for (int s = 0; s < kSectors; ++s) out.formas.push_back(figure_shape(a, f, s));
        }
        return out;
    }();
    return t;
}

// ---- ball ----

void pintar_bola(PaintContext& p, int frame) {
    // The extra unit is a margin round the ball, matched by the picture's size of two radii plus
    // 2, so the soft edge isn't cut off.
    cairo_translate(p.cr, kRaioBola + 1, kRaioBola + 1);
    paint_ball(p.cr, kRaioBola, 36.0 * frame);
}
void pintar_sombra_bola(PaintContext& p, int) {
    cairo_translate(p.cr, kRaioBola + 3, kRaioBola + 3);
    paint_ball_shadow(p.cr, kRaioBola);
}
void pintar_bola_grande(PaintContext& p, int frame) {
    cairo_translate(p.cr, kRaioBolaGrande + 2, kRaioBolaGrande + 2);
    paint_ball(p.cr, kRaioBolaGrande, 36.0 * frame);
}
void pintar_sombra_bola_grande(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, kRaioBolaGrande + 4, 24);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.32);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, kRaioBolaGrande);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    // cairo ties a source to the scale in force when it is set. Setting it inside the squashed
    // space flattens the fade along with the circle, so the shadow still reaches zero at its edge.
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, kRaioBolaGrande, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// ---- aim ----

constexpr double kSetaMax = 118;

// Frame 0 stands for no power and paints nothing. The lengths below depend on this: at the base
// length of 26 the shaft would run backwards, from 10 to 8, while frame 1 is already about 34
// long.
void pintar_seta(PaintContext& p, int frame) {
    if (frame <= 0) return;
    cairo_t* cr = p.cr;
    cairo_translate(cr, 0, 20);
    // Frame 11 is full power and later frames are held there. Frame 4 gives t of about 0.36 and a
    // length of about 59.
    const double t = std::min(1.0, frame / 11.0);
    const double len = 26 + (kSetaMax - 26) * t;
    // From green through gold to red as the power grows.
    const double r = t < 0.5 ? 0.25 + t * 1.4 : 0.95;
    const double g = t < 0.5 ? 0.75 : 0.75 - (t - 0.5) * 1.3;
    const double w = 7 + 5 * t;
    cairo_move_to(cr, 10, -w / 2);
    cairo_line_to(cr, len - 18, -w / 2);
    cairo_line_to(cr, len - 20, -w / 2 - 8);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len - 20, w / 2 + 8);
    cairo_line_to(cr, len - 18, w / 2);
    cairo_line_to(cr, 10, w / 2);
    cairo_close_path(cr);
    // One path serves three passes. The wide dark stroke goes first, the fill then covers its
    // inner half, and the thin white line ends on top. The preserve calls keep the path for the
    // next pass and the last stroke uses it up.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* pat = cairo_pattern_create_linear(10, 0, len, 0);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(pat, 1, r, g, 0.12);
    cairo_set_source(cr, pat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pat);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A glow at the tip marks full charge. The test is for exactly 11, so a higher frame would be
    // drawn at full length without it.
    if (frame == 11) {
        oval(cr, len - 6, 0, 9, 9);
        fill(cr, 0xffffff, 0.5);
    }
}

void pintar_marca_mira(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 14, 14);
    oval(cr, 0, 0, 10, 10);
    // The dark ring is twice as wide as the white one over it, so a unit shows on either side and
    // the mark stands out on pale ground too.
    stroke(cr, 0x000000, 4, 0.35);
    oval(cr, 0, 0, 10, 10);
    stroke(cr, 0xffffff, 2);
    oval(cr, 0, 0, 3, 3);
    fill(cr, kGold);
}

// A small flight seen from the side of the kick: a ball lobbed over `w` that rises by `altura` (0 low, 1 the
// highest) and bends by `curva` (-1 to 1; the end swings up or down the picture).
void trajetoria(cairo_t* cr, double x, double y, double w, double altura, double curva, Colour c, double alpha) {
    const double pico = 4 + 26 * altura;
    // y grows downwards, so a positive curva ends higher in the picture than it began, by up to 9
    // units.
    const double fim_y = y - curva * 9;
    cairo_move_to(cr, x - w / 2, y);
    // A cubic curve with both control points at one height rises to three quarters of it, so the
    // factor 1.3 brings the top close to pico. With altura 0.5 and no bend, pico is 17, the
    // controls stand at 22.1 and the curve peaks near 16.6.
    cairo_curve_to(cr, x - w / 6, y - pico * 1.3, x + w / 6 + curva * 6, fim_y - pico * 1.3, x + w / 2, fim_y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, c, 2.2, alpha);
    // The small white dot is where the flight starts and the larger coloured one where it ends,
    // which gives the line its direction.
    oval(cr, x - w / 2, y, 2.4, 2.4);
    fill(cr, 0xffffff, alpha);
    oval(cr, x + w / 2, fim_y, 3.2, 3.2);
    fill(cr, c, alpha);
}

// The picker: every cell shows the flight a press there gives. Rows farther above or below the centre line fly
// higher (both halves alike); columns farther from the middle bend more, left one way and right the other.
void pintar_seletor(cairo_t* cr, double base) {
    const double L = kLadoSeletor, m = 10, c = L / 2;
    plate(cr, 4, 4, L - 8, L - 8, kPanel, 18, 5);
    const int colunas = 5, linhas = 3;
    const double cw = (L - 2 * m) / colunas, ch = (c - m) / linhas;
    for (int metade = 0; metade < 2; ++metade) {
        for (int r = 0; r < linhas; ++r) {
            // Rows count outwards from the centre line in both halves. With a side of 200, c is
            // 100 and ch is 30, so row 2 starts at y 10 above and at 160 below.
            const double y0 = metade == 0 ? c - (r + 1) * ch : c + r * ch;
            cairo_rectangle(cr, m, y0, L - 2 * m, ch);
            fill(cr, kGold, 0.05 + 0.07 * r);
            for (int k = 0; k < colunas; ++k) {
                // The flight's foot is set low in the cell because the curve rises from it.
                const double cx = m + (k + 0.5) * cw, cy = y0 + ch * 0.72;
                // The five columns give bends of -1, -0.5, 0, 0.5 and 1; the middle one is
                // straight and drawn in white.
                const double curva = (k - 2) / 2.0;
                trajetoria(cr, cx, cy, cw * 0.62, (r + 0.5) / linhas, curva, k == 2 ? 0xffffff : 0x9fd4ff,
                           k == 2 ? 0.95 : 0.85);
            }
        }
    }
    for (int k = 1; k < colunas; ++k) {
        cairo_move_to(cr, m + k * cw, m);
        cairo_line_to(cr, m + k * cw, L - m);
    }
    stroke(cr, 0xffffff, 1, 0.12);
    cairo_move_to(cr, m, c);
    cairo_line_to(cr, L - m, c);
    stroke(cr, 0xffffff, 2.5, 0.7);
    oval(cr, c, c, 7, 7);
    fill(cr, 0xffffff);
    oval(cr, c, c, 7, 7);
    stroke(cr, kInk, 1.5);
    // The value of base changes this label and nothing else in the picture.
    kit::text(cr, base > 20 ? "30" : "20", 0, 11, c + 14, c + 10, 0xffffff, Align::left);
}

// Two thin wrappers fix the label, since a painter has no parameter for it.
void pintar_seletor_altura(PaintContext& p, int) { pintar_seletor(p.cr, 20); }
void pintar_seletor_falta(PaintContext& p, int) { pintar_seletor(p.cr, 30); }

void pintar_onda(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 40, 40);
    // Counting from 1 makes the eighth frame reach t 1. The ring grows from radius 11.5 to 36
    // while its line thins from 4.5 to 1. It still has 0.15 opacity at the end, so it vanishes
    // when the picture is taken away.
    const double t = (frame + 1) / 8.0;
    oval(cr, 0, 0, 8 + 28 * t, 8 + 28 * t);
    stroke(cr, 0xffffff, 4 * (1 - t) + 1, 1 - t * 0.85);
}

void pintar_marca_movimento(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 16, 12);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.5);
    oval(cr, 0, 0, 13, 13);
    // Stroked while the squash is in force, so the line itself is thinner at the top and bottom,
    // as a ring lying on the ground would look. The cross is drawn after the restore and keeps an
    // even width.
    stroke(cr, kGold, 4);
    cairo_restore(cr);
    cairo_move_to(cr, -6, -3);
    cairo_line_to(cr, 6, 3);
    cairo_move_to(cr, 6, -3);
    cairo_line_to(cr, -6, 3);
    stroke(cr, 0xffffff, 2.5);
}

void pintar_circulo(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 102, 102);
    if (frame == 0) {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 100);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 1, 0, 0, 0);
        // The circle is drawn up to some 1,300 pixels across: its gradient is worked out coarse.
        cairo_save(cr);
        cairo_arc(cr, 0, 0, 100, 0, kTau);
        // paint_soft is given the whole 200 x 200 square, so the clip is what makes the result
        // round. The restore lifts it again.
        cairo_clip(cr);
        paint_soft(cr, g, -100, -100, 200, 200);
        cairo_restore(cr);
        cairo_pattern_destroy(g);
    } else {
        cairo_arc(cr, 0, 0, 99, 0, kTau);
        // cairo copies the dash lengths during the call, so a temporary array is enough.
        cairo_set_dash(cr, std::array<double, 2>{8, 6}.data(), 2, 0);
        stroke(cr, 0xffffff, 1.6, 0.7);
    }
}

void pintar_placa(PaintContext& p, int) {
    rounded(p.cr, 14, 2, 110, 20, 10);
    fill(p.cr, kNavy, 0.85);
}

void pintar_painel(PaintContext& p, int) { plate(p.cr, 6, 4, 178, 74, kPanel, 10, 3); }

void pintar_anel(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 22, 10);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.42);
    oval(cr, 0, 0, 19, 19);
    // The restore comes before the stroke: the path stays flattened, but the pen is round again,
    // so the line is 3 wide all the way round.
    cairo_restore(cr);
    stroke(cr, kGold, 3, 0.95);
}

void pintar_dica(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 84, 84);
    oval(cr, 0, 0, 80, 80);
    fill(cr, 0xffffff, 0.07);
    oval(cr, 0, 0, 79, 79);
    cairo_set_dash(cr, std::array<double, 2>{10, 8}.data(), 2, 0);
    stroke(cr, 0xffffff, 2.5, 0.85);
    // The dash pattern stays in the context until it is changed. Cleared here, or the chevrons
    // would come out broken too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Four chevrons pointing at the ball.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // The extra eighth of a turn puts the chevrons on the diagonals, with their points inwards
        // at 48 units from the centre.
        cairo_rotate(cr, i * kTau / 4 + kTau / 8);
        cairo_move_to(cr, 58, -9);
        cairo_line_to(cr, 48, 0);
        cairo_line_to(cr, 58, 9);
        stroke(cr, kGold, 4);
        cairo_restore(cr);
    }
}

// ---- camera and switches ----

void pintar_seta_camera(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    oval(cr, 32, 32, 26, 26);
    fill(cr, kNavy, 0.75);
    oval(cr, 32, 32, 26, 26);
    stroke(cr, 0xffffff, 2, 0.8);
    cairo_move_to(cr, 22, 20);
    cairo_line_to(cr, 44, 32);
    cairo_line_to(cr, 22, 44);
    cairo_close_path(cr);
    fill(cr, 0xffffff);
}

void pintar_centro_camera(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    oval(cr, 32, 32, 26, 26);
    fill(cr, kNavy, 0.75);
    oval(cr, 32, 32, 26, 26);
    stroke(cr, 0xffffff, 2, 0.8);
    oval(cr, 32, 32, 9, 9);
    stroke(cr, 0xffffff, 3);
    // The four ticks are gathered into one path and stroked together after the loop. They run from
    // 12 to 19 units out, between the small ring and the edge of the disc.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kTau / 4;
        cairo_move_to(cr, 32 + std::cos(a) * 12, 32 + std::sin(a) * 12);
        cairo_line_to(cr, 32 + std::cos(a) * 19, 32 + std::sin(a) * 19);
    }
    stroke(cr, 0xffffff, 3);
}

void pintar_auto(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    plate(cr, 6, 6, 58, 58, frame == 1 ? kLeadGreen : kPaper, 12, 4);
    // Frame 1 is the lit state: a green plate with a gold ring just outside it. Any other frame
    // gives the plain paper plate.
    if (frame == 1) {
        rounded(cr, 3, 3, 64, 64, 14);
        stroke(cr, kGold, 3);
    }
}

// ---- banners ----

enum class Selo { estrelas, cruz, rede };

// A small five-pointed star.
void estrela(cairo_t* cr, double x, double y, double r, Colour c) {
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it.
        // Starting a quarter turn back puts the first point straight up.
        const double a = -kTau / 4 + i * kTau / 10, rr = i % 2 == 0 ? r : r * 0.45;
        if (i == 0)
            cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        else
            cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fill(cr, c);
}

// The badge at each end of the ribbon: stars for a goal, a cross for a miss, a ball in a net for a goal against.
void selo(cairo_t* cr, double x, double y, Selo s, Colour c) {
    oval(cr, x, y, 30, 30);
    fill(cr, 0x000000, 0.25);
    oval(cr, x, y, 27, 27);
    fill(cr, 0xffffff, 0.95);
    oval(cr, x, y, 27, 27);
    stroke(cr, c, 3);
    switch (s) {
        case Selo::estrelas:
            estrela(cr, x, y + 1, 17, kGold);
            estrela(cr, x, y + 1, 7, 0xfff3c4);
            break;
        case Selo::cruz:
            cairo_move_to(cr, x - 11, y - 11);
            cairo_line_to(cr, x + 11, y + 11);
            cairo_move_to(cr, x + 11, y - 11);
            cairo_line_to(cr, x - 11, y + 11);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, c, 6);
            break;
        case Selo::rede:
            // The grid's farthest ends lie at (14, 16) from the centre, about 21 units out, so the
            // net stays inside the disc of 27 without a clip.
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, x + i * 7, y - 16);
                cairo_line_to(cr, x + i * 7, y + 16);
                cairo_move_to(cr, x - 16, y + i * 7);
                cairo_line_to(cr, x + 16, y + i * 7);
            }
            stroke(cr, c, 1.5, 0.6);
            cairo_save(cr);
            cairo_translate(cr, x + 3, y + 3);
            paint_ball(cr, 11, 30);
            cairo_restore(cr);
            break;
    }
}

// Draws one step of the ribbon's entrance, centred in a 660 x 210 picture. The order of painting
// is the order of depth: confetti, tails, plate, border, badges.
void pintar_banner(cairo_t* cr, int frame, Colour cor, Colour faixa, Selo s, bool festa) {
    // The six frames run t from 1/6 to 1, so the divisor must match the frame count of the banner
    // pictures. The easing starts fast and settles: frame 0 has ease of about 0.31 and a width of
    // about 307, frame 5 the full 560.
    const double t = std::min(1.0, (frame + 1) / 6.0);
    const double ease = 1 - (1 - t) * (1 - t);
    const double w = 560 * (0.35 + 0.65 * ease), h = 112;
    cairo_translate(cr, 330, 105);
    if (festa) {
        // Confetti thrown out from behind the ribbon as it arrives.
        static constexpr Colour kConfete[] = {kGold, 0xffffff, kClubBlue, 0x4cc36a, 0xff7a59};
        for (int i = 0; i < 46; ++i) {
            // The step is the golden angle in radians, which spreads the pieces round the centre
            // without lining them up in spokes. Nothing is random: a piece keeps its angle, colour
            // and turn in every frame and just moves outwards with ease.
            const double a = i * 2.399963, r = (70 + (i * 37) % 230) * ease;
            const double x = std::cos(a) * r * 1.15, y = std::sin(a) * r * 0.42;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a * 3);
            cairo_rectangle(cr, -4, -2, 8, 4);
            fill(cr, kConfete[i % 5], ease);
            cairo_restore(cr);
        }
    }
    cairo_save(cr);
    // Tilts the ribbon by about two degrees, right end up. The confetti was drawn before this and
    // stays level.
    cairo_rotate(cr, -0.035);
    // Tails of the ribbon.
    for (int side = -1; side <= 1; side += 2) {
        // The tails start 30 units inside the ribbon's ends, so the plate painted next hides the
        // joins. The point drawn back to w / 2 + 6 cuts the swallowtail notch.
        cairo_move_to(cr, side * (w / 2 - 30), -h / 2 + 18);
        cairo_line_to(cr, side * (w / 2 + 26), -h / 2 + 18);
        cairo_line_to(cr, side * (w / 2 + 6), 10);
        cairo_line_to(cr, side * (w / 2 + 26), h / 2 + 4);
        cairo_line_to(cr, side * (w / 2 - 30), h / 2 + 4);
        cairo_close_path(cr);
        fill(cr, cor, 0.95 * ease, 0.7);
    }
    plate(cr, -w / 2, -h / 2, w, h, cor, 14, 6);
    rounded(cr, -w / 2 + 8, -h / 2 + 8, w - 16, h - 16, 10);
    stroke(cr, faixa, 3, ease);
    // The badges wait for the last frame, when the ribbon has its full width, so they don't slide
    // outwards with its ends.
    if (t >= 1) {
        selo(cr, -w / 2 + 4, -h / 2 + 6, s, cor);
        selo(cr, w / 2 - 4, -h / 2 + 6, s, cor);
    }
    cairo_restore(cr);
}

void pintar_goal(PaintContext& p, int f) { pintar_banner(p.cr, f, kLeadGreen, kGold, Selo::estrelas, true); }
void pintar_miss(PaintContext& p, int f) { pintar_banner(p.cr, f, kSteel, 0xcfd8e6, Selo::cruz, false); }
void pintar_goal_contra(PaintContext& p, int f) { pintar_banner(p.cr, f, kOpponentRed, 0xf4c9c9, Selo::rede, false); }

// ---- keeper save ----

void pintar_luva(PaintContext& p, int) {
    cairo_translate(p.cr, kRaioLuva + 2, kRaioLuva + 2);
    paint_glove(p.cr, kRaioLuva);
}

void pintar_alvo(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // The margin of 4 leaves room for the cross ticks, which reach 3 units past the rim.
    cairo_translate(cr, kRaioAlvo + 4, kRaioAlvo + 4);
    oval(cr, 0, 0, kRaioAlvo, kRaioAlvo);
    fill(cr, 0xff3b2f, 0.25);
    for (double r : {kRaioAlvo, kRaioAlvo * 0.55}) {
        oval(cr, 0, 0, r, r);
        stroke(cr, 0xffffff, 3);
    }
    oval(cr, 0, 0, 4, 4);
    fill(cr, 0xff3b2f);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kTau / 4;
        cairo_move_to(cr, std::cos(a) * (kRaioAlvo - 6), std::sin(a) * (kRaioAlvo - 6));
        cairo_line_to(cr, std::cos(a) * (kRaioAlvo + 3), std::sin(a) * (kRaioAlvo + 3));
    }
    stroke(cr, 0xffffff, 3);
}

// The circle is centred on the picture's origin, so it fits pictures whose origin is the middle of
// what they show.
Shape circulo(double r) { return Shape{{Circle{{0, 0}, r}}}; }

}  // namespace

// Builds both tables now. Otherwise the first call to figura, and the first to forma_figura, would
// each pay for a table in the middle of a scene.
void preparar_figuras() {
    (void)figuras();
    (void)formas();
}

const Picture& figura(Shirt camisa, Anim anim) {
    // The same order as the table: shirt 2 with anim 3 is entry 35 when there are 16 anims. An
    // index past the end throws from at().
    return figuras().pics.at(static_cast<std::size_t>(static_cast<int>(camisa) * kAnimCount + indice_anim(anim)));
}

int quadro_figura(Anim anim, int homem, int setor, int quadro) {
    const int n = frame_count(anim);
    // In C++ the remainder of a negative number is negative, so k is added and the remainder taken
    // again. With 8 sectors, setor -1 becomes 7 and setor 9 becomes 1.
    const int h = ((homem % kHomens) + kHomens) % kHomens;
    const int s = ((setor % kSectors) + kSectors) % kSectors;
    return (h * kSectors + s) * n + ((quadro % n) + n) % n;
}

// Wraps quadro and setor just as quadro_figura does, so a caller can pass both functions the same
// values and get the shape of the frame being shown.
const Shape& forma_figura(Anim anim, int quadro, int setor) {
    const TabelaFormas& t = formas();
    const int n = frame_count(anim);
    const int q = ((quadro % n) + n) % n, s = ((setor % kSectors) + kSectors) % kSectors;
    return t.formas.at(
        static_cast<std::size_t>(t.inicio[static_cast<std::size_t>(indice_anim(anim))] + q * kSectors + s));
}

const Picture& bola() {
    // The shape has the ball's own radius and leaves out the margin, so contact happens at the
    // drawn edge.
    static const Picture p{"scene_ball",
                           {2 * kRaioBola + 2, 2 * kRaioBola + 2},
                           {kRaioBola + 1, kRaioBola + 1},
                           kBallSpinFrames,
                           pintar_bola,
                           circulo(kRaioBola),
                           {}};
    return p;
}
const Picture& sombra_bola() {
    static const Picture p{"scene_ball_shadow",
                           {2 * kRaioBola + 6, 2 * kRaioBola + 6},
                           {kRaioBola + 3, kRaioBola + 3},
                           1,
                           pintar_sombra_bola,
                           {},
                           {}};
    return p;
}
const Picture& bola_grande() {
    static const Picture p{"scene_big_ball",
                           {2 * kRaioBolaGrande + 4, 2 * kRaioBolaGrande + 4},
                           {kRaioBolaGrande + 2, kRaioBolaGrande + 2},
                           kBallSpinFrames,
                           pintar_bola_grande,
                           circulo(kRaioBolaGrande),
                           {}};
    return p;
}
const Picture& sombra_bola_grande() {
    static const Picture p{"scene_big_ball_shadow",
                           {2 * kRaioBolaGrande + 8, 48},
                           {kRaioBolaGrande + 4, 24},
                           1,
                           pintar_sombra_bola_grande,
                           {},
                           {}};
    return p;
}
const Picture& seta_forca() {
    // The origin is at the arrow's tail end, so turning the picture aims it about that point.
    static const Picture p{"scene_power_arrow", {kSetaMax + 4, 40}, {0, 20}, kQuadrosSeta, pintar_seta, {}, {}};
    return p;
}
const Picture& marca_mira() {
    static const Picture p{"scene_aim_mark", {28, 28}, {14, 14}, 1, pintar_marca_mira, {}, {}};
    return p;
}
const Picture& seletor_altura() {
    static const Picture p{"scene_picker",
                           {kLadoSeletor, kLadoSeletor},
                           {kLadoSeletor / 2, kLadoSeletor / 2},
                           1,
                           pintar_seletor_altura,
                           box_shape({kLadoSeletor, kLadoSeletor}, {kLadoSeletor / 2, kLadoSeletor / 2}),
                           {}};
    return p;
}
const Picture& seletor_altura_falta() {
    static const Picture p{"scene_picker_free_kick",
                           {kLadoSeletor, kLadoSeletor},
                           {kLadoSeletor / 2, kLadoSeletor / 2},
                           1,
                           pintar_seletor_falta,
                           box_shape({kLadoSeletor, kLadoSeletor}, {kLadoSeletor / 2, kLadoSeletor / 2}),
                           {}};
    return p;
}
const Picture& onda_clique() {
    static const Picture p{"scene_click_ripple", {80, 80}, {40, 40}, 8, pintar_onda, {}, {}};
    return p;
}
const Picture& marca_movimento() {
    static const Picture p{"scene_move_mark", {32, 24}, {16, 12}, 1, pintar_marca_movimento, {}, {}};
    return p;
}
const Picture& circulo_alcance() {
    static const Picture p{"scene_range_circle", {204, 204}, {102, 102}, 2, pintar_circulo, {}, {}};
    return p;
}
const Picture& placa_nome() {
    // The origin is the middle of the left edge and the plate starts 14 units to its right, so the
    // space between stays free.
    static const Picture p{"scene_name_plate", {128, 24}, {0, 12}, 1, pintar_placa, {}, {}};
    return p;
}
const Picture& painel_stats() {
    // The origin is the middle of the painted panel, (6 + 178 / 2, 4 + 74 / 2), which is 2 units
    // above the middle of the picture.
    static const Picture p{"scene_stats_panel", {190, 86}, {95, 41}, 1, pintar_painel, {}, {}};
    return p;
}
const Picture& anel_posse() {
    static const Picture p{"scene_holder_ring", {44, 20}, {22, 10}, 1, pintar_anel, {}, {}};
    return p;
}
const Picture& dica_toque() {
    static const Picture p{"scene_press_hint", {168, 168}, {84, 84}, 1, pintar_dica, {}, {}};
    return p;
}
const Picture& seta_camera() {
    // The press area is the full 64 x 64 box, larger than the drawn disc of radius 26, which makes
    // the button easier to hit.
    static const Picture p{"scene_camera_arrow",          {64, 64}, {32, 32}, 1, pintar_seta_camera,
                           box_shape({64, 64}, {32, 32}), {}};
    return p;
}
const Picture& centro_camera() {
    static const Picture p{"scene_camera_centre",         {64, 64}, {32, 32}, 1, pintar_centro_camera,
                           box_shape({64, 64}, {32, 32}), {}};
    return p;
}
const Picture& botao_chute_auto() {
    static const Picture p{"scene_auto_kick", {70, 70}, {35, 35}, 2, pintar_auto, box_shape({70, 70}, {35, 35}), {}};
    return p;
}
const Picture& banner_goal() {
    static const Picture p{"scene_banner_goal", {660, 210}, {330, 105}, 6, pintar_goal, {}, {}};
    return p;
}
const Picture& banner_miss() {
    static const Picture p{"scene_banner_miss", {660, 210}, {330, 105}, 6, pintar_miss, {}, {}};
    return p;
}
const Picture& banner_goal_contra() {
    static const Picture p{"scene_banner_goal_against", {660, 210}, {330, 105}, 6, pintar_goal_contra, {}, {}};
    return p;
}
const Picture& luva() {
    static const Picture p{"scene_glove",
                           {2 * kRaioLuva + 4, 2 * kRaioLuva + 4},
                           {kRaioLuva + 2, kRaioLuva + 2},
                           1,
                           pintar_luva,
                           circulo(kRaioLuva),
                           {}};
    return p;
}
const Picture& alvo_defesa() {
    // The shape stops at the rim: the ticks that stick out past it are not part of the target.
    static const Picture p{"scene_save_target",
                           {2 * kRaioAlvo + 8, 2 * kRaioAlvo + 8},
                           {kRaioAlvo + 4, kRaioAlvo + 4},
                           1,
                           pintar_alvo,
                           circulo(kRaioAlvo),
                           {}};
    return p;
}

}  // namespace hfc::pictures

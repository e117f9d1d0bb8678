// Painters of the scenes' pitches and goals, drawn from the same geometry as the zones the ball meets.
#include "art/match/pitch_art.h"

#include <array>
#include <cmath>

#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/paint/turns.h"

namespace hfc::pictures {

namespace {

using namespace kit;
using campo::kGolAdversario;
using campo::kGolEscanteio;
using campo::kGolTime;

constexpr Colour kLinha = 0xf7f7f0;
constexpr Colour kBoard[] = {kClubBlue, kPaper, kOpponentRed, kGold, kSteel};

void linha(cairo_t* cr, Vec2 a, Vec2 b, double w = 3) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    stroke(cr, kLinha, w, 0.9);
}

// A line parallel to a goal line, `recuo` units toward the field, from y0 to y1.
Vec2 paralela(const LinhaDeGol& l, double recuo, double y) { return {l.x_em(y) - l.lado * recuo, y}; }

// Mown stripes that fan out with the slant of the goal lines: a stripe boundary at x (on the row y_meio) runs with
// the slope the goal line would have there, so the stripes beside each goal line lie parallel to it.
void listras(cairo_t* cr, double x0, double x1, double y0, double y1, double passo, double y_meio, double centro,
             double x_gol, double inclinacao_gol) {
    auto x_em = [&](double xc, double y) {
        const double k = inclinacao_gol * (xc - centro) / (x_gol - centro);
        return xc + k * (y - y_meio);
    };
    // Grass under the stripes, so that their shared edges do not let the picture's empty background through.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill(cr, kGrass);
    int i = 0;
    for (double xa = centro - passo * std::ceil((centro - x0) / passo) - 4 * passo; xa < x1 + 4 * passo;
         xa += passo, ++i) {
        const double xb = xa + passo;
        cairo_move_to(cr, x_em(xa, y0), y0);
        cairo_line_to(cr, x_em(xb, y0), y0);
        cairo_line_to(cr, x_em(xb, y1), y1);
        cairo_line_to(cr, x_em(xa, y1), y1);
        cairo_close_path(cr);
        fill(cr, i % 2 == 0 ? kGrass : kGrassDark);
    }
}

void placas(cairo_t* cr, double x0, double x1, double y, double h, unsigned seed) {
    const double w = 140;
    int k = static_cast<int>(seed % 5);
    for (double x = x0; x < x1; x += w, ++k) {
        cairo_rectangle(cr, x, y, w - 2, h);
        fill(cr, kBoard[k % 5], 1, 0.95);
        cairo_rectangle(cr, x + 10, y + h * 0.35, w - 22, h * 0.3);
        fill(cr, k % 5 == 1 ? kNavy : 0xffffff, 0.55);
    }
    cairo_rectangle(cr, x0, y + h, x1 - x0, 3);
    fill(cr, 0x000000, 0.35);
}

// A corner arc of radius r at `canto`, from the touchline to the goal line, both given as directions into the
// field, so that it meets the slanted goal line; `achatar` squeezes it in y as the view's slant does.
void arco_de_canto(cairo_t* cr, Vec2 canto, double r, Vec2 lateral, Vec2 linha_de_gol, double achatar) {
    double a0 = std::atan2(lateral.y / achatar, lateral.x);
    double a1 = std::atan2(linha_de_gol.y / achatar, linha_de_gol.x);
    if (a1 < a0) a1 += kTau;
    if (a1 - a0 > kTau / 2) {
        const double fim = a0 + kTau;
        a0 = a1;
        a1 = fim;
    }
    cairo_save(cr);
    cairo_translate(cr, canto.x, canto.y);
    cairo_scale(cr, 1, achatar);
    cairo_arc(cr, 0, 0, r, a0, a1);
    cairo_restore(cr);
    stroke(cr, kLinha, 3, 0.9);
}

// The markings of one end of the slanted pitch: goal line, penalty box, goal area, spot, arc and corner arcs.
void marcas_de_uma_area(cairo_t* cr, const LinhaDeGol& l, double topo, double base) {
    linha(cr, {l.x_em(topo), topo}, {l.x_em(base), base});
    const double meio = (l.y_cima + l.y_baixo) / 2;
    // Penalty box and goal area.
    const double ya = meio - 150, yb = meio + 150, recuo = 165;
    linha(cr, {l.x_em(ya), ya}, paralela(l, recuo, ya));
    linha(cr, paralela(l, recuo, ya), paralela(l, recuo, yb));
    linha(cr, paralela(l, recuo, yb), {l.x_em(yb), yb});
    const double ga = meio - 75, gb = meio + 75, recuo2 = 60;
    linha(cr, {l.x_em(ga), ga}, paralela(l, recuo2, ga));
    linha(cr, paralela(l, recuo2, ga), paralela(l, recuo2, gb));
    linha(cr, paralela(l, recuo2, gb), {l.x_em(gb), gb});
    const Vec2 marca = paralela(l, 112, meio);
    oval(cr, marca.x, marca.y, 4, 3);
    fill(cr, kLinha);
    // The arc outside the box.
    cairo_save(cr);
    cairo_translate(cr, marca.x, marca.y);
    cairo_scale(cr, 1, 0.8);
    const double a0 = l.lado > 0 ? kTau / 2 - 0.93 : -0.93, a1 = l.lado > 0 ? kTau / 2 + 0.93 : 0.93;
    cairo_arc(cr, 0, 0, 72, a0, a1);
    cairo_restore(cr);
    stroke(cr, kLinha, 3, 0.9);
    const Vec2 lateral{-static_cast<double>(l.lado), 0};
    arco_de_canto(cr, {l.x_em(topo), topo}, 14, lateral, {l.inclinacao, 1}, 0.8);
    arco_de_canto(cr, {l.x_em(base), base}, 14, lateral, {-l.inclinacao, -1}, 0.8);
}

// The picture of a side-view goal: its origin is the foot of the upper post.
constexpr double kMargemGol = 20;
Vec2 tamanho_gol(const LinhaDeGol& l) {
    return {l.x_em(l.y_baixo) - l.x_em(l.y_cima) + l.fundo + 2 * kMargemGol,
            l.y_baixo - l.y_cima + l.altura + 2 * kMargemGol};
}
Vec2 origem_gol(const LinhaDeGol& l) { return {kMargemGol, l.altura + kMargemGol}; }

// A goal frame and its net as the side view shows it (lado +1), painted in the goal picture's units.
void pintar_gol_lateral(cairo_t* cr, const LinhaDeGol& l, int frame) {
    const Vec2 o = origem_gol(l);
    cairo_translate(cr, o.x - l.x_em(l.y_cima), o.y - l.y_cima);
    const Vec2 pc{l.x_em(l.y_cima), l.y_cima}, pb{l.x_em(l.y_baixo), l.y_baixo};
    const Vec2 fc = pc + Vec2{l.fundo, 0}, fb = pb + Vec2{l.fundo, 0};
    const double h = l.altura, hf = h * 0.62;
    auto up = [](Vec2 p, double d) { return Vec2{p.x, p.y - d}; };
    // Shadow of the goal on the grass.
    cairo_move_to(cr, pc.x, pc.y);
    cairo_line_to(cr, fc.x + 8, fc.y);
    cairo_line_to(cr, fb.x + 8, fb.y + 2);
    cairo_line_to(cr, pb.x, pb.y + 2);
    cairo_close_path(cr);
    fill(cr, 0x000000, 0.18);
    // Net panels: the roof, the back and the two sides, a light fill and a mesh. A ball in the net swells the back
    // panel outward for a few frames.
    const double inchar = frame == 0 ? 0 : std::sin(frame / static_cast<double>(kQuadrosRedeLateral) * kTau / 2) * 9;
    auto painel = [&](std::array<Vec2, 4> q, double a, double bojo) {
        auto ponto = [&](double t, double u) {
            const Vec2 e = q[0] + (q[1] - q[0]) * t, d = q[3] + (q[2] - q[3]) * t;
            return e + (d - e) * u + Vec2{bojo * std::sin(t * kTau / 2) * std::sin(u * kTau / 2), 0};
        };
        for (int k = 0; k <= 16; ++k) {
            const Vec2 v = k <= 4    ? ponto(k / 4.0, 0)
                           : k <= 8  ? ponto(1, (k - 4) / 4.0)
                           : k <= 12 ? ponto(1 - (k - 8) / 4.0, 1)
                                     : ponto(0, 1 - (k - 12) / 4.0);
            if (k == 0)
                cairo_move_to(cr, v.x, v.y);
            else
                cairo_line_to(cr, v.x, v.y);
        }
        cairo_close_path(cr);
        fill(cr, 0xffffff, a);
        for (int i = 1; i < 10; ++i) {
            const double t = i / 10.0;
            for (int j = 0; j <= 8; ++j) {
                const Vec2 v = ponto(t, j / 8.0);
                if (j == 0)
                    cairo_move_to(cr, v.x, v.y);
                else
                    cairo_line_to(cr, v.x, v.y);
            }
            for (int j = 0; j <= 8; ++j) {
                const Vec2 w = ponto(j / 8.0, t);
                if (j == 0)
                    cairo_move_to(cr, w.x, w.y);
                else
                    cairo_line_to(cr, w.x, w.y);
            }
        }
        stroke(cr, 0xffffff, 0.8, 0.55);
    };
    painel({fc, fb, up(fb, hf), up(fc, hf)}, 0.10, inchar);
    painel({pc, fc, up(fc, hf), up(pc, h)}, 0.12, 0);
    painel({up(pc, h), up(pb, h), up(fb, hf), up(fc, hf)}, 0.08, 0);
    painel({pb, fb, up(fb, hf), up(pb, h)}, 0.12, 0);
    // The rear frame, then the posts and the bar in front.
    for (auto [a, b] :
         {std::pair{fc, up(fc, hf)}, std::pair{fb, up(fb, hf)}, std::pair{up(fc, hf), up(fb, hf)}, std::pair{fc, fb}}) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        stroke(cr, 0xd9dde3, 1.8);
    }
    for (auto [a, b] : {std::pair{pc, up(pc, h)}, std::pair{pb, up(pb, h)}, std::pair{up(pc, h), up(pb, h)}}) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        stroke(cr, 0x3a3f48, 6.5, 0.5);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        stroke(cr, 0xffffff, 4.5);
    }
}

// ---- the open-play pitch ----

// The far stand ends at this y, where the grass and its boards begin; the near boards and stand begin at the other.
constexpr double kArquibancadaPartida = 92, kPlacasPartidaPerto = 700;
constexpr Vec2 kTamanhoArquibancadaPartida{campo::kPartida.x, kArquibancadaPartida + 22};
constexpr Vec2 kTamanhoArquibancadaPartidaPerto{campo::kPartida.x, campo::kPartida.y - kPlacasPartidaPerto};

// Grass and lines; the stands are pictures of their own, drawn over what lies on the grass.
void pintar_campo_partida(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double W = campo::kPartida.x, H = campo::kPartida.y;
    const double topo = campo::kPartidaTopo, base = campo::kPartidaBase;
    // Under the far stand: the backdrop stays opaque everywhere.
    cairo_rectangle(cr, 0, 0, W, kArquibancadaPartida);
    fill(cr, kNavy);
    listras(cr, 0, W, kArquibancadaPartida, H, 93, (campo::kPartidaTopo + campo::kPartidaBase) / 2,
            campo::kPartidaEspelho, kGolAdversario.x0, kGolAdversario.inclinacao);
    // Lines.
    const double xe0 = kGolTime.x_em(topo), xd0 = kGolAdversario.x_em(topo);
    const double xe1 = kGolTime.x_em(base), xd1 = kGolAdversario.x_em(base);
    linha(cr, {xe0, topo}, {xd0, topo});
    linha(cr, {xe1, base}, {xd1, base});
    marcas_de_uma_area(cr, kGolAdversario, topo, base);
    marcas_de_uma_area(cr, kGolTime, topo, base);
    const double m = campo::kPartidaEspelho, meio = (topo + base) / 2;
    linha(cr, {m, topo}, {m, base});
    oval(cr, m, meio, 95, 74);
    stroke(cr, kLinha, 3, 0.9);
    oval(cr, m, meio, 4, 3);
    fill(cr, kLinha);
}

// The stand behind the far touchline, lit from above, and the boards in front of it on the grass.
void pintar_arquibancada_partida(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double W = campo::kPartida.x, fim = kArquibancadaPartida;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, W, fim);
    cairo_clip(cr);
    fade(cr, 0, 112, kNavy, 0x1d3a66);
    cairo_paint(cr);
    crowd(cr, 0, 8, W, fim, 9, 0.62, 11);
    cairo_rectangle(cr, 0, 0, W, 10);
    fill(cr, kNavy);
    for (double x : {260.0, 919.0, 1580.0}) glow(cr, x, 0, 260, 0xcfe6ff, 0.16);
    cairo_restore(cr);
    placas(cr, 0, W, fim, 18, 3);
}

// The near side: boards on the grass strip and the front rows.
void pintar_arquibancada_partida_perto(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double W = campo::kPartida.x, H = campo::kPartida.y;
    cairo_translate(cr, 0, -kPlacasPartidaPerto);
    placas(cr, 0, W, kPlacasPartidaPerto, 22, 1);
    crowd(cr, 0, 724, W, H + 10, 10, 0.55, 29);
    cairo_rectangle(cr, 0, 722, W, 3);
    fill(cr, kNavy);
}

void pintar_gol_partida(PaintContext& p, int frame) { pintar_gol_lateral(p.cr, kGolAdversario, frame); }

// ---- the corner's end of the pitch ----

// The stand along the far touchline ends where the grass begins at this y; the stand behind the goal line begins
// `kRecuoEscanteio` beyond the line, its boards 8 nearer, and its picture at x `kCantoFundoEscanteio`.
constexpr double kArquibancadaEscanteio = 30, kRecuoEscanteio = 92, kCantoFundoEscanteio = 900;
constexpr Vec2 kTamanhoArquibancadaEscanteio{campo::kEscanteio.x, campo::kEscanteioTopo + 3};
constexpr Vec2 kTamanhoFundoEscanteio{campo::kEscanteio.x - kCantoFundoEscanteio, campo::kEscanteio.y};

// Grass and lines; the stands (and the flag before them) are pictures of their own, drawn over what lies on the grass.
void pintar_campo_escanteio(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double W = campo::kEscanteio.x, H = campo::kEscanteio.y;
    const double topo = campo::kEscanteioTopo, base = campo::kEscanteioBase;
    const LinhaDeGol& l = kGolEscanteio;
    // Under the far stand: the backdrop stays opaque everywhere.
    cairo_rectangle(cr, 0, 0, W, kArquibancadaEscanteio);
    fill(cr, kNavy);
    listras(cr, 0, W, kArquibancadaEscanteio, H, 86, kGolEscanteio.y0, -900, kGolEscanteio.x0,
            kGolEscanteio.inclinacao);
    // Lines: touchline, goal line, box, goal area, spot, arc, corner arc.
    linha(cr, {0, topo}, {l.x_em(topo), topo});
    linha(cr, {0, base}, {l.x_em(base), base});
    linha(cr, {l.x_em(topo), topo}, {l.x_em(base), base});
    const double ya = campo::kCabeceioTopo, yb = campo::kCabeceioBase, r1 = 300;
    linha(cr, {l.x_em(ya), ya}, paralela(l, r1, ya));
    linha(cr, paralela(l, r1, ya), paralela(l, r1, yb));
    linha(cr, paralela(l, r1, yb), {l.x_em(yb), yb});
    const double ga = 220, gb = 390, r2 = 105;
    linha(cr, {l.x_em(ga), ga}, paralela(l, r2, ga));
    linha(cr, paralela(l, r2, ga), paralela(l, r2, gb));
    linha(cr, paralela(l, r2, gb), {l.x_em(gb), gb});
    const double ym = (l.y_cima + l.y_baixo) / 2;
    const Vec2 marca = paralela(l, 205, ym);
    oval(cr, marca.x, marca.y, 5, 4);
    fill(cr, kLinha);
    cairo_save(cr);
    cairo_translate(cr, marca.x, marca.y);
    cairo_scale(cr, 1, 0.85);
    cairo_arc(cr, 0, 0, 150, kTau / 2 - 0.72, kTau / 2 + 0.72);
    cairo_restore(cr);
    stroke(cr, kLinha, 3, 0.9);
    // The corner arc holds the spot the corner is taken from.
    const Vec2 canto{l.x_em(topo), topo};
    arco_de_canto(cr, canto, distance(canto, campo::kMarcaEscanteio) + 9, {-1, 0}, {l.inclinacao, 1}, 1);
}

// The stand along the far touchline, its boards, and the corner flag standing up before them.
void pintar_arquibancada_escanteio(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double W = campo::kEscanteio.x, fim = kArquibancadaEscanteio, topo = campo::kEscanteioTopo;
    const LinhaDeGol& l = kGolEscanteio;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, W, fim);
    cairo_clip(cr);
    fade(cr, 0, 44, kNavy, 0x1d3a66);
    cairo_paint(cr);
    crowd(cr, 0, 0, W, fim, 8, 0.62, 5);
    cairo_restore(cr);
    placas(cr, 0, W, fim, 14, 2);
    // The corner flag.
    const Vec2 f{l.x_em(topo) + 2, topo};
    cairo_move_to(cr, f.x, f.y);
    cairo_line_to(cr, f.x, f.y - 40);
    stroke(cr, 0xffffff, 2.5);
    cairo_move_to(cr, f.x, f.y - 40);
    cairo_line_to(cr, f.x + 22, f.y - 33);
    cairo_line_to(cr, f.x, f.y - 26);
    cairo_close_path(cr);
    fill(cr, kGold);
}

// Behind the goal line: a strip of grass, boards and a stand.
void pintar_arquibancada_escanteio_fundo(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double W = campo::kEscanteio.x, H = campo::kEscanteio.y;
    const LinhaDeGol& l = kGolEscanteio;
    const double recuo = kRecuoEscanteio;
    cairo_translate(cr, -kCantoFundoEscanteio, 0);
    cairo_move_to(cr, l.x_em(0) + recuo, 0);
    cairo_line_to(cr, W + 10, 0);
    cairo_line_to(cr, W + 10, H);
    cairo_line_to(cr, l.x_em(H) + recuo, H);
    cairo_close_path(cr);
    fill(cr, kNavy);
    cairo_save(cr);
    cairo_move_to(cr, l.x_em(0) + recuo + 16, 0);
    cairo_line_to(cr, W + 10, 0);
    cairo_line_to(cr, W + 10, H);
    cairo_line_to(cr, l.x_em(H) + recuo + 16, H);
    cairo_close_path(cr);
    cairo_clip(cr);
    crowd(cr, 900, 0, W + 10, H, 9, 0.55, 17);
    cairo_restore(cr);
    for (int i = 0; i < 9; ++i) {
        const double y0 = 40 + i * 70, y1 = y0 + 66;
        cairo_move_to(cr, l.x_em(y0) + recuo - 8, y0);
        cairo_line_to(cr, l.x_em(y0) + recuo + 8, y0);
        cairo_line_to(cr, l.x_em(y1) + recuo + 8, y1);
        cairo_line_to(cr, l.x_em(y1) + recuo - 8, y1);
        cairo_close_path(cr);
        fill(cr, kBoard[i % 5], 1, 0.95);
    }
}

void pintar_gol_escanteio(PaintContext& p, int frame) { pintar_gol_lateral(p.cr, kGolEscanteio, frame); }

// ---- the goal from the front ----

using campo::kRedeBase;
using campo::kRedeDireita;
using campo::kRedeEsquerda;
using campo::kRedeTopo;

void pintar_campo_frontal(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    fade(cr, 0, 330, kNavy, 0x1d4478);
    cairo_paint(cr);
    crowd(cr, 0, 20, 1000, 330, 11, 0.5, 23);
    for (double x : {120.0, 880.0}) glow(cr, x, 0, 300, 0xcfe6ff, 0.22);
    placas(cr, -40, 1040, 312, 30, 4);
    // Grass in perspective below the boards.
    for (int i = -8; i < 18; ++i) {
        cairo_move_to(cr, i * 80 + 100, 342);
        cairo_line_to(cr, i * 80 + 180, 342);
        cairo_line_to(cr, i * 190 - 400, 562);
        cairo_line_to(cr, i * 190 - 590, 562);
        fill(cr, (i % 2 + 2) % 2 ? kGrassDark : kGrass);
    }
    // The goal line and the goal area, converging away from the viewer.
    linha(cr, {0, kRedeBase + 2}, {1000, kRedeBase + 2}, 4);
    linha(cr, {60, kRedeBase + 2}, {-40, 470}, 4);
    linha(cr, {940, kRedeBase + 2}, {1040, 470}, 4);
    linha(cr, {-40, 470}, {1040, 470}, 4);
    oval(cr, 500, 545, 7, 4);
    fill(cr, kLinha);
}

// The net's picture covers the goal and its roof, not the whole view: a picture of the whole view would be painted
// for each of its frames and blended over every pixel at every frame. Its corner in the view, on whole output pixels
// at the usual scales.
constexpr Vec2 kCantoRede{125, 0};
constexpr Vec2 kTamanhoRede{750, 400};

void pintar_rede(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, -kCantoRede.x, -kCantoRede.y);
    const double l = kRedeEsquerda, r = kRedeDireita, t = kRedeTopo, b = kRedeBase;
    // The back of the goal seen through the mouth: darker, with the net's mesh.
    const double bulge = frame == 0 ? 0 : std::sin(frame / 8.0 * kTau / 2) * 22;
    cairo_rectangle(cr, l, t, r - l, b - t);
    fill(cr, 0x0b1729, 0.30);
    auto malha = [&](double x, double y) {
        // The net swells toward the middle while it ripples.
        const double dx = (x - (l + r) / 2) / ((r - l) / 2), dy = (y - (t + b) / 2) / ((b - t) / 2);
        const double k = std::max(0.0, 1 - dx * dx - dy * dy);
        return Vec2{x + dx * bulge * k * 0.4, y + dy * bulge * k * 0.4 - bulge * k * 0.3};
    };
    for (double x = l; x <= r + 0.1; x += 19) {
        for (double y = t; y < b; y += 4) {
            const Vec2 a = malha(x, y), c = malha(x, std::min(b, y + 4));
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, c.x, c.y);
        }
    }
    for (double y = t; y <= b + 0.1; y += 19) {
        for (double x = l; x < r; x += 4) {
            const Vec2 a = malha(x, y), c = malha(std::min(r, x + 4), y);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, c.x, c.y);
        }
    }
    stroke(cr, 0xffffff, 1.2, 0.5);
    // The roof of the net, seen over the bar as it runs back to the rear frame: the upper net.
    const double w = campo::kLarguraPoste, topo_fundo = 28;
    const double te = t - w;
    cairo_move_to(cr, l - w + 4, te);
    cairo_line_to(cr, r + w - 4, te);
    cairo_line_to(cr, r - 15, topo_fundo);
    cairo_line_to(cr, l + 15, topo_fundo);
    cairo_close_path(cr);
    fill(cr, 0xffffff, 0.16 + (frame == 0 ? 0 : 0.06));
    for (int i = 0; i <= 36; ++i) {
        const double k = i / 36.0;
        cairo_move_to(cr, l - w + 4 + (r - l + 2 * w - 8) * k, te);
        cairo_line_to(cr, l + 15 + (r - l - 30) * k,
                      topo_fundo - (frame == 0 ? 0 : bulge * 0.15 * std::sin(k * kTau / 2)));
    }
    for (int i = 1; i < 3; ++i) {
        const double y = te - (te - topo_fundo) * i / 3.0;
        const double x0 = l - w + 4 + (l + 15 - (l - w + 4)) * i / 3.0,
                     x1 = r + w - 4 + (r - 15 - (r + w - 4)) * i / 3.0;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    stroke(cr, 0xffffff, 1.1, 0.55);
    cairo_move_to(cr, l + 15, topo_fundo);
    cairo_line_to(cr, r - 15, topo_fundo);
    stroke(cr, 0xd9dde3, 3);
    // The frame: posts and bar with their shadow.
    cairo_rectangle(cr, l - w, t - w, w, b - t + w + 10);
    cairo_rectangle(cr, r, t - w, w, b - t + w + 10);
    cairo_rectangle(cr, l - w, t - w, r - l + 2 * w, w);
    fill(cr, 0xffffff);
    cairo_rectangle(cr, l - 3, t, 3, b - t + 10);
    cairo_rectangle(cr, r + w - 3, t, 3, b - t + 10);
    cairo_rectangle(cr, l - w, t - 3, r - l + 2 * w, 3);
    fill(cr, 0x9aa3b0);
}

}  // namespace

const Picture& campo_partida() {
    static const Picture p{"pitch_open_play", campo::kPartida, {0, 0}, 1, pintar_campo_partida, {}, {}};
    return p;
}
const Picture& arquibancada_partida() {
    static const Picture p{
        "pitch_open_play_stand", kTamanhoArquibancadaPartida, {0, 0}, 1, pintar_arquibancada_partida, {}, {}};
    return p;
}
const Picture& arquibancada_partida_perto() {
    static const Picture p{"pitch_open_play_near_stand",
                           kTamanhoArquibancadaPartidaPerto,
                           {0, -kPlacasPartidaPerto},
                           1,
                           pintar_arquibancada_partida_perto,
                           {},
                           {}};
    return p;
}
const Picture& gol_partida() {
    static const Picture p{"pitch_open_play_goal",
                           tamanho_gol(kGolAdversario),
                           origem_gol(kGolAdversario),
                           kQuadrosRedeLateral,
                           pintar_gol_partida,
                           {},
                           {}};
    return p;
}
const Picture& campo_escanteio() {
    static const Picture p{"pitch_corner", campo::kEscanteio, {0, 0}, 1, pintar_campo_escanteio, {}, {}};
    return p;
}
const Picture& arquibancada_escanteio() {
    static const Picture p{
        "pitch_corner_stand", kTamanhoArquibancadaEscanteio, {0, 0}, 1, pintar_arquibancada_escanteio, {}, {}};
    return p;
}
const Picture& arquibancada_escanteio_fundo() {
    static const Picture p{"pitch_corner_end_stand",
                           kTamanhoFundoEscanteio,
                           {-kCantoFundoEscanteio, 0},
                           1,
                           pintar_arquibancada_escanteio_fundo,
                           {},
                           {}};
    return p;
}
const Picture& gol_escanteio() {
    static const Picture p{"pitch_corner_goal",
                           tamanho_gol(kGolEscanteio),
                           origem_gol(kGolEscanteio),
                           kQuadrosRedeLateral,
                           pintar_gol_escanteio,
                           {},
                           {}};
    return p;
}
const Picture& campo_frontal() {
    static const Picture p{"pitch_goal_front", {1000, 562}, {0, 0}, 1, pintar_campo_frontal, {}, {}};
    return p;
}
const Picture& rede_frontal() {
    static const Picture p{"pitch_goal_front_net", kTamanhoRede, kCantoRede * -1.0, kQuadrosRede, pintar_rede, {}, {}};
    return p;
}

}  // namespace hfc::pictures

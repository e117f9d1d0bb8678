// The side-view goal's parts and bounces.
#include "match/side_goal.h"

#include <cmath>

namespace hfc {

namespace {

// A strip along the goal line between the posts, from `de` to `ate` units beyond the line (negative: in front).
Polygon faixa(const LinhaDeGol& l, double de, double ate) {
    const double yc = l.y_cima, yb = l.y_baixo;
    return Polygon{{{l.x_em(yc) + l.lado * de, yc},
                    {l.x_em(yb) + l.lado * de, yb},
                    {l.x_em(yb) + l.lado * ate, yb},
                    {l.x_em(yc) + l.lado * ate, yc}}};
}

// A side net: a strip along y from the line to the rear, on the outer side of y.
Polygon lado(const LinhaDeGol& l, double y, double para_fora) {
    const double x = l.x_em(y);
    return Polygon{{{x, y}, {x + l.lado * l.fundo, y}, {x + l.lado * l.fundo, y + para_fora}, {x, y + para_fora}}};
}

Vec2 normalizado(Vec2 v) {
    const double n = length(v);
    return n > 0 ? v * (1 / n) : Vec2{0, 0};
}

void refletir(Instance& bola, Vec2 normal) {
    const Vec2 v = bola.velocity();
    const double vn = dot(v, normal);
    if (vn >= 0) return;  // already moving away
    bola.set_velocity(v - normal * (2 * vn));
}

}  // namespace

BocaLateral::BocaLateral(const LinhaDeGol& l) : linha_(l), boca_{{faixa(l, 0, kEspessuraGol)}} {}

bool BocaLateral::toca_boca(const Shape& bola) const { return overlaps(boca_, bola); }

GolLateral::GolLateral(const LinhaDeGol& l) : BocaLateral(l) {
    travessao_ = Shape{{faixa(l, -4, kEspessuraGol)}};
    postes_ = Shape{{Circle{poste_cima(), kRaioPoste}, Circle{poste_baixo(), kRaioPoste}}};
    fundo_ = Shape{{faixa(l, l.fundo, l.fundo + kEspessuraGol)}};
    lado_cima_ = Shape{{lado(l, l.y_cima, -kEspessuraGol)}};
    lado_baixo_ = Shape{{lado(l, l.y_baixo, kEspessuraGol)}};
}

bool GolLateral::toca(PecaGol p, const Shape& bola) const {
    switch (p) {
        case PecaGol::boca:
            return toca_boca(bola);
        case PecaGol::travessao:
            return overlaps(travessao_, bola);
        case PecaGol::postes:
            return overlaps(postes_, bola);
        case PecaGol::fundo:
            return overlaps(fundo_, bola);
        case PecaGol::lado_baixo:
            return overlaps(lado_baixo_, bola);
        case PecaGol::lado_cima:
            return overlaps(lado_cima_, bola);
    }
    return false;
}

void GolLateral::rebater(Instance& bola, PecaGol p) const {
    if (p == PecaGol::postes) {
        const Vec2 a = poste_cima(), b = poste_baixo();
        const Vec2 perto = distance(bola.pos, a) < distance(bola.pos, b) ? a : b;
        refletir(bola, normalizado(bola.pos - perto));
        return;
    }
    // The bar's strip, and any other part: off the goal line, toward the field.
    refletir(bola, normalizado(Vec2{-static_cast<double>(linha_.lado), linha_.lado * linha_.inclinacao}));
}

Shape BocaLateral::alem_da_linha(Vec2 sala) const {
    const double margem = 200;
    const double y0 = -margem, y1 = sala.y + margem;
    const double borda = linha_.lado > 0 ? sala.x + margem : -margem;
    return Shape{{Polygon{{{linha_.x_em(y0), y0}, {borda, y0}, {borda, y1}, {linha_.x_em(y1), y1}}}}};
}

GolDesenho::GolDesenho(const Picture& p, bool espelho) {
    picture = &p;
    if (espelho) scale = {-1, 1};
}

void GolDesenho::balancar() {
    if (frame_speed != 0) return;
    frame = 1;
    frame_speed = 0.3;
}

GolDesenho* gol_mais_perto(World& world, Vec2 p) { return world.nearest<GolDesenho>(p); }

}  // namespace hfc

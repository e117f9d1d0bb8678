// The front keeper's reading of the ball, his walk, dives and jump, and the keeper-line test.
#include "scenes/keeper/front_keeper.h"

#include <algorithm>
#include <cmath>

#include "art/scenes/goal_art.h"

namespace hfc {

namespace {

// Decides how the front keeper moves and what touching him does to the ball. vigiar is the main
// step: it finishes a dive that has played out, keeps him within his limits and then, while
// observa accepts the ball, projects its path onto his line and dives, jumps or walks toward the
// crossing. pulou ties these together, since it stops further observation until fim_do_salto
// clears it. testar_goleiro tells a catch from a parry but leaves the ball alone; espalmar changes
// its flight.
constexpr int kFrenteSetor = 6;        // he faces down the screen, toward the kicker
constexpr double kQuadrosJanela = 15;  // the dive window: the distance the ball covers in this many frames
constexpr double kRumoMinimo = 10;     // headings at or beyond these, nearly along his line, are never dived for
constexpr double kRumoMaximo = 170;
constexpr double kFolgaAndar = 15;  // he walks only while the crossing point is farther than this
constexpr double kRaioBolaContato = 5;
constexpr double kDivisorParry = 1.3;

// The smallest distance from a point to a box, 0 inside it.
double distancia_caixa(const Box& b, Vec2 p) {
    const double dx = std::max({b.min.x - p.x, 0.0, p.x - b.max.x});
    const double dy = std::max({b.min.y - p.y, 0.0, p.y - b.max.y});
    return std::hypot(dx, dy);
}

double distancia_caixas(const Box& a, const Box& b) {
    const double dx = std::max({a.min.x - b.max.x, 0.0, b.min.x - a.max.x});
    const double dy = std::max({a.min.y - b.max.y, 0.0, b.min.y - a.max.y});
    return std::hypot(dx, dy);
}

}  // namespace

// Only headings strictly between 0 and 180, up the screen, are projected; any other gives the
// ball's own x. From (300, 500) toward a line at 400, heading 45 crosses at x 400 and heading 135
// at x 200.
double ponto_de_cruzamento(Vec2 bola, double rumo, double linha) {
    const double d = wrap_degrees(rumo);
    if (!(d > 0 && d < 180)) return bola.x;
    const double vertical = std::abs(linha - bola.y);
    const double inclinacao = d <= 90 ? 90 - d : d - 90;
    const double lateral = std::abs(std::tan(inclinacao * kPi / 180)) * vertical;
    return d <= 90 ? bola.x + lateral : bola.x - lateral;
}

Salto mergulho_por_altura(double altura) {
    if (altura > 50) return Salto::alto;
    if (altura > 20) return Salto::medio;
    return Salto::baixo;
}

// At 80 or more to the side he does not try, and at 20 or less he leaves the ground only for a
// ball higher than 50. At height 60, a lateral of 20 gives a jump and 21 a high dive.
Salto decidir_salto(double lateral, double altura) {
    if (lateral > 20 && lateral < 80) return mergulho_por_altura(altura);
    if (lateral <= 20 && altura > 50) return Salto::cima;
    return Salto::nenhum;
}

void GoleiroDeLinha::segurar() {
    espelho = false;
    tocar(Anim::keeper_hold, 0.1);
}

GoleiroFrente::GoleiroFrente(Shirt camisa_, RegrasGoleiro regras_) : GoleiroDeLinha(camisa_, 0), regras(regras_) {
    setor_fixo = kFrenteSetor;
    parado(Anim::keeper_ready, 1);
    distanciaComecarVerificar = regras.alcance;
}

bool GoleiroFrente::observa(const BolaVista& b) const {
    if (b.parar || b.voltando || pulou || b.verificou_goleiro) return false;
    if (b.pos.y < pos.y) return false;
    return distancia_caixas(bounds(shape()), b.caixa) < distanciaComecarVerificar;
}

void GoleiroFrente::mergulhar(Salto s, bool esquerda) {
    speed = 0;
    pulou = true;
    pularEsquerda = esquerda;
    pularDireita = !esquerda;
    switch (s) {
        case Salto::baixo:
            alturaPulo = 0;
            tocar(Anim::keeper_dive_low, 0.5, 4, false);
            espelho = esquerda;
            break;
        case Salto::medio:
            alturaPulo = 5;
            tocar(Anim::keeper_dive_medium, 0.4, 4, false);
            espelho = esquerda;
            break;
        default:
            alturaPulo = 10;
            tocar(Anim::keeper_dive_high, 0.5, 6, false);
            espelho = !esquerda;
            // The high dive sets the mirroring the other way round from the low and medium ones,
            // and also shifts him 10 px against the dive.
            pos.x += esquerda ? 10 : -10;
            break;
    }
}

void GoleiroFrente::pular(const BolaVista& b) {
    pulou = true;
    tocar(Anim::keeper_jump, 0.5, 5, false);
    espelho = !(b.pos.x < pos.x);
}

void GoleiroFrente::andar(double x) {
    direction = x < pos.x ? 180 : 0;
    speed = kPassoGoleiro;
    if (!tocando(Anim::keeper_walk)) tocar(Anim::keeper_walk, 0.5);
    espelho = direction == 0;
}

void GoleiroFrente::fim_do_salto() {
    speed = 0;
    vel_anim = 0;
    // Without levantar he stays down with pulou still set, so observa goes on refusing the ball.
    if (!regras.levantar) return;
    double passo = 0;
    if (anim == Anim::keeper_dive_high) passo = 85;
    if (anim == Anim::keeper_dive_medium) passo = 70;
    if (anim == Anim::keeper_dive_low) passo = 10;
    // The dive ran at speed 0, so the ground it covers is added only now: a medium dive to the
    // left from 400 leaves him at 330. A jump has a passo of 0 and stays put.
    pos.x += pularEsquerda ? -passo : passo;
    pulou = pularEsquerda = pularDireita = false;
    espelho = false;
    parado(Anim::keeper_walk, 0);
}

void GoleiroFrente::vigiar(const BolaVista* b) {
    if (animar() && pulou) fim_do_salto();
    if (regras.limitado && (pos.x < regras.x_min || pos.x > regras.x_max)) {
        pos.x = std::clamp(pos.x, regras.x_min, regras.x_max);
        quadro = 1;
        vel_anim = 0;
    }
    profundidade_por_y();
    if (!b) return;
    distanciaComecarVerificar = regras.alcance;
    if (!observa(*b)) {
        if (!pulou) {
            speed = 0;
            if (anim != Anim::keeper_hold) vel_anim = 0;
        }
        return;
    }
    const double x_cruza = ponto_de_cruzamento(b->pos, b->rumo, pos.y);
    const double lateral = std::abs(x_cruza - pos.x);
    const double rumo = wrap_degrees(b->rumo);
    // Using his own x leaves only the vertical gap, which is compared with 15 frames of the ball's
    // travel: 120 px at speed 8. A ball at rest gives 0 and cannot open the window.
    const bool janela = distancia_caixa(bounds(shape()), {pos.x, b->pos.y}) < kQuadrosJanela * b->velocidade &&
                        rumo > kRumoMinimo && rumo < kRumoMaximo;
    if (janela) {
        const double caminho = distance({x_cruza, pos.y}, b->pos);
        const double altura = altura_prevista(b->voo, b->velocidade, caminho);
        if (regras.escolha_do_jogador) {
            if (lado != LadoMarcado::meio)
                mergulhar(mergulho_por_altura(altura), lado == LadoMarcado::esquerda);
            else if (altura > 50)
                pular(*b);
        } else {
            const Salto s = decidir_salto(lateral, altura);
            if (s == Salto::cima)
                pular(*b);
            else if (s != Salto::nenhum)
                mergulhar(s, andando_para_esquerda());
        }
    }
    // A negative velocidade_andar lets him walk for a ball of any speed.
    const bool rapida = regras.velocidade_andar < 0 || b->velocidade > regras.velocidade_andar;
    // pulou is tested again because the branch above may have just started a dive, which andar
    // would replace with the walk.
    if (!pulou && lateral > kFolgaAndar && rapida) andar(x_cruza);
}

void GoleiroFrente::draw(const World&, DrawList& out) const {
    if (mergulho_lateral()) {
        const int q = std::min(quadro_mostrado(), frame_count(anim) - 1);
        out.picture(pictures::sombra_mergulho(anim), q, pos, {espelho ? -1.0 : 1.0, 1});
    } else {
        desenhar_sombra(out, 25, 0.3, {0, -6});
    }
    desenhar_figura(out);
}

Defesa testar_goleiro(GoleiroDeLinha& goleiro, Vec2 desenhada) {
    const Shape bola{{Circle{desenhada, kRaioBolaContato}}};
    if (!overlaps(bola, goleiro.shape())) return Defesa::nada;
    // On his feet he holds the ball; once he has dived the same touch is a parry, which the caller
    // has to apply with espalmar.
    if (!goleiro.mergulhou()) {
        goleiro.segurar();
        return Defesa::pegou;
    }
    return Defesa::espalmou;
}

void espalmar(Instance& bola, Voo& voo) {
    const double d = wrap_degrees(bola.direction);
    // Only a heading up the screen is mirrored, 60 becoming 300; a ball already level or going
    // down keeps its heading.
    if (d > 0 && d < 180) bola.direction = 360 - d;
    voo.angle /= 2;
    voo.start_angle /= kDivisorParry;
    bola.speed /= 2;
}

}  // namespace hfc

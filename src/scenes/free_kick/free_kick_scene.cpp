// The free-kick room: its set-up in each mode, the taker, the wall, and the ball's frame from the aim to the exits.
#include "scenes/free_kick/free_kick_scene.h"

#include <algorithm>
#include <cmath>

#include "gamestate/context.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr double kLateralBarreira = 20;
constexpr double kAlturaPuloBarreira = 40;
constexpr double kVelocidadeLeitura = 0.5;  // a slower ball is not read by the wall
constexpr double kQuadrosLeitura = 25;      // the wall reads a ball this many frames away, less a random margin
constexpr double kMargemLeitura = 50;
constexpr int kPrimeiroQuadroPulo = 8;

Barreira* barreira_tocada(World& world, const Shape& bola) {
    for (Barreira* b : world.all<Barreira>())
        if (overlaps(bola, b->shape())) return b;
    return nullptr;
}

double distancia_caixa(const Box& b, Vec2 p) {
    const double dx = std::max({b.min.x - p.x, 0.0, p.x - b.max.x});
    const double dy = std::max({b.min.y - p.y, 0.0, p.y - b.max.y});
    return std::hypot(dx, dy);
}

}  // namespace

// Column 0, row 0 is (340, 400); column 5 and row 1, the last ones the set-up draws, give (640,
// 450).
Vec2 lugar_da_falta(int coluna, int linha) { return {340.0 + 60 * coluna, 400.0 + 50 * linha}; }

// The wall covers the post nearer to the ball, the left one on a tie: ref lies kDistanciaBarreira
// along the line from ball to post. For the right post the offsets are 3, 2, 1 and 0 spacings to
// the left, for the left post 0 to 3 to the right, so one man stands on that line and the list
// runs from left to right either way. The ball must not lie on the post, as the distance is a
// divisor.
std::vector<Vec2> barreira_para(Vec2 bola) {
    const Vec2 esq = boca::kPosteEsquerdoNaLinha, dir = boca::kPosteDireitoNaLinha;
    const bool direita = distance(bola, dir) < distance(bola, esq);
    const Vec2 poste = direita ? dir : esq;
    const Vec2 ref = bola + (poste - bola) * (kDistanciaBarreira / distance(bola, poste));
    std::vector<Vec2> out;
    for (int k = 0; k < 4; ++k) {
        const double dx = direita ? -kEspacoBarreira * (3 - k) : kEspacoBarreira * k;
        out.push_back({ref.x + dx, ref.y});
    }
    return out;
}

// ---- taker ----

void JogadorFalta::draw(const World& world, DrawList& out) const {
    desenhar_painel(world, out, nome, chute, habilidade);
}

// ---- wall ----

Barreira::Barreira(int homem_) : Figurante(Shirt::opponent, homem_) {
    setor_fixo = 6;
    parado(Anim::wall, 0);
}

// He judges the ball once. It has to be at a greater y than his, within reading distance, and on a
// path that crosses his y less than 20 px from him. At speed 10 that distance is 250 px less a
// draw of up to 50, so 200 to 250.
void Barreira::on_update(World& world) {
    animar();
    profundidade_por_y();
    const BolaFalta* bola = world.first<BolaFalta>();
    if (!bola) return;
    // The margin is drawn every frame, also once he has decided.
    const double alcance = bola->speed * kQuadrosLeitura - world.random().real(0, kMargemLeitura);
    if (verificou || bola->voltando) return;
    if (!(bola->pos.y > pos.y) || distancia_caixa(bounds(shape()), bola->pos) >= alcance) return;
    const double x_cruza = ponto_de_cruzamento(bola->pos, bola->direction, pos.y);
    // This return leaves verificou unset, so a ball whose heading later brings it into his 20 px
    // is still judged in a following frame.
    if (std::abs(x_cruza - pos.x) >= kLateralBarreira) return;
    // A ball at 0.5 or slower skips the height forecast but still uses up his decision, as does
    // one forecast at 40 or lower, for which he does not jump.
    if (bola->speed > kVelocidadeLeitura) {
        const double caminho = distance({x_cruza, pos.y}, bola->pos);
        if (altura_prevista(bola->voo, bola->speed, caminho) > kAlturaPuloBarreira)
            tocar(Anim::wall, 0.5, kPrimeiroQuadroPulo, false);
    }
    verificou = true;
}

void Barreira::draw(const World&, DrawList& out) const {
    // His dark copy lies over him, not under.
    desenhar_figura(out);
    desenhar_sombra(out, 25, 0.3, {-2, -2});
}

// ---- ball ----

BolaFalta::BolaFalta() = default;

void BolaFalta::on_create(World&) {
    curvaChute = 0;
    voo.xKick = pos.x;
    voo.yKick = pos.y;
}

bool BolaFalta::mira_aberta(const World&) const { return !chutou && !chutar3 && !chutar; }

void BolaFalta::ao_comecar_mira(World& world) {
    for (AtacanteFalta* a : world.all<AtacanteFalta>()) a->desenhar = true;
}

void BolaFalta::ao_soltar_mira(World& world) {
    for (AtacanteFalta* a : world.all<AtacanteFalta>()) a->desenhar = false;
}

void BolaFalta::ao_escolher(World& world) {
    if (JogadorFalta* j = world.nearest<JogadorFalta>(pos); j && j->dominado) j->chutou = true;
}

// The first touch of the ball's shape with the wall decides for good. If the drawn circle touches
// a man too, the ball rebounds; if not, it has passed, and verificou_barreira keeps later frames
// from testing it again. voltando also stops the men from reading the rebound.
void BolaFalta::barreira(World& world) {
    if (verificou_barreira) return;
    if (!barreira_tocada(world, shape())) return;
    verificou_barreira = true;
    if (!barreira_tocada(world, circulo_desenhado())) return;
    play_sound(world, Som::bola);
    voltando = true;
    parar_bola(*this);
}

// The kick and the flight do not share a frame: the update that serves the kick removes the
// pre-play helpers and returns. From the next one on, the flight step runs before the goal and
// wall tests.
void BolaFalta::on_update(World& world) {
    idade += 1;
    if (JogadorFalta* j = world.nearest<JogadorFalta>(pos); j && j->dominado) chute = j->chute;
    if (!chutou) {
        entrada_de_chute(world);
        if (servir_chute(world)) {
            chutou = true;
            if (SombraJogad* s = world.first<SombraJogad>()) world.destroy(*s);
            if (Posicionamento* p = world.first<Posicionamento>()) world.destroy(*p);
            for (MarcaMovimento* m : world.all<MarcaMovimento>()) world.destroy(*m);
        }
        profundidade();
        return;
    }
    voar();
    regras_do_gol(world, world.first<GoleiroDaBoca>());
    if (modo == ModoFalta::falta) barreira(world);
    if (modo == ModoFalta::jogada) cruzamento(world);
    if (!criouMira && primeiroKick) {
        world.create<MiraBolaFalta>(voo.pouso());
        criouMira = true;
    }
    if (modo == ModoFalta::jogada)
        saidas_do_cruzamento(world);
    else
        saidas(world);
    profundidade();
    // This comes after the general depth so that the cross has the last word on it.
    if (modo == ModoFalta::jogada) profundidade_do_cruzamento(world);
}

// ---- set-up ----

void montar_falta(World& world, ModoFalta modo) {
    world.release_textures();
    Random& dado = world.random();
    const Career& c = career(world);
    montar_boca(world, pictures::campo_falta(), pictures::arquibancada_falta());
    auto& posicao = world.create<PosicaoFalta>({0, 0});
    auto& batedor = world.create<JogadorFalta>({0, 0});
    batedor.copiar(c.habilidades.Meio[static_cast<std::size_t>(dado.whole(1, 3) - 1)]);
    auto& bola = world.create<BolaFalta>(kBolaPenalti);
    bola.modo = modo;
    RegrasGoleiro regras;
    regras.alcance = modo == ModoFalta::jogada ? 300 : 200;
    regras.levantar = modo == ModoFalta::jogada;
    world.create<GoleiroDaBoca>(boca::kGoleiro, Shirt::opponent_keeper, regras);

    switch (modo) {
        case ModoFalta::penalti:
            bola.pos = kBolaPenalti;
            batedor.pos = kBatedorPenalti;
            break;
        case ModoFalta::jogada:
            posicao.jogada = true;
            montar_cruzamento(world, posicao, bola, batedor);
            break;
        case ModoFalta::falta: {
            const int coluna = dado.whole(0, 5);
            const int linha = dado.whole(0, 1);
            bola.pos = lugar_da_falta(coluna, linha);
            batedor.pos = bola.pos + Vec2{-10, 10};
            int homem = 0;
            for (Vec2 p : barreira_para(bola.pos)) world.create<Barreira>(world.view_pos() + p, homem++);
            break;
        }
    }
    // The final spot is known only after the switch. on_create took the kick's origin while the
    // ball still lay at kBolaPenalti, so the origin is recorded again here.
    posicao.posicao = bola.pos;
    bola.voo.xKick = bola.pos.x;
    bola.voo.yKick = bola.pos.y;
    bola.profundidade();
}

void build_falta(World& world) {
    const Cronometro* relogio = world.first<Cronometro>();
    montar_falta(world, relogio ? relogio->modo : ModoFalta::falta);
}

}  // namespace hfc

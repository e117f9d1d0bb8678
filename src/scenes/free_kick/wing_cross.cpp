// The wing cross: its set-up, the forwards who may be moved before the cross and shoot at a touch, the defenders who
// clear, and the ball's touches and exits in this mode.
#include "scenes/free_kick/free_kick_scene.h"

#include <algorithm>
#include <cmath>

#include "match/player_layers.h"
#include "gamestate/context.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr int kTimerToque = 0;
constexpr int kEsperaToque = 60;  // a player touches the ball again only after a second
constexpr double kPerto = 3;      // within this of a point he has reached it
constexpr double kYSeguir = 130;  // players never follow a ball nearer the goal than this
constexpr double kAlturaBaixa = 50;
constexpr double kAlturaToque = 52;  // a ball higher than this passes over a player
constexpr double kAlturaChute = 20;  // below this a touch is a kick, above kAlturaCabeca a header
constexpr double kAlturaCabeca = 35;
constexpr Vec2 kAlvoChute{500, 125};
constexpr double kVantagemDefensor = 7;  // a defender takes over as nearest only when this much nearer
constexpr double kAlcanceDefensor = 200;
constexpr double kVelocidadeCorte = 4.5;
constexpr double kImpulsoCorte = 6;
constexpr double kSeparacao = 20;
constexpr double kPeBola = 8;  // a ball more than this below a defender's y lies in front of him

struct Faixa {
    int x0, x1, y0, y1;
};
constexpr Faixa kAtacantes[3] = {{300, 400, 190, 350}, {450, 550, 190, 270}, {600, 700, 285, 350}};
constexpr Faixa kDefensores[4] = {
    {300, 485, 190, 255}, {515, 700, 190, 255}, {300, 485, 285, 350}, {515, 700, 285, 350}};

Vec2 sortear(Random& dado, const Faixa& f) {
    const double x = dado.whole(f.x0, f.x1);
    const double y = dado.whole(f.y0, f.y1);
    return {x, y};
}

// Plays the kick, the header or neither for a ball met at `altura`; true when one plays.
bool animar_toque(Figurante& f, double altura, bool& chutando, bool& cabeceando) {
    f.speed = 0;
    if (altura < kAlturaChute) {
        chutando = true;
        f.tocar(Anim::kicking, 0.5, 3, false, frame_count(Anim::kicking) - 6);
    } else if (altura > kAlturaCabeca) {
        cabeceando = true;
        f.tocar(Anim::heading, 0.5, 3, false, frame_count(Anim::heading) - 1);
    }
    if (!chutando && !cabeceando) f.quadro = 0;
    return chutando || cabeceando;
}

// The pictures of a wing-cross player after his motion orders: a kick or header plays out, else he runs or stands.
void figura(Figurante& f, bool& chutando, bool& cabeceando, double velocidade) {
    if (chutando || cabeceando) {
        f.speed = 0;
        if (f.animar() || f.vel_anim == 0) {
            chutando = cabeceando = false;
            f.parado(Anim::standing, 0);
        }
        return;
    }
    if (f.speed > 0) {
        if (!f.tocando(Anim::running)) f.tocar(Anim::running, velocidadeAnimacaoCorrer(velocidade));
        f.animar();
    } else {
        f.parado(Anim::standing, 0);
    }
    f.profundidade_por_y();
}

}  // namespace

Vec2 ponto_a_seguir(const BolaFalta& bola) {
    if (bola.voo.altura_anterior < kAlturaBaixa) return bola.pos;
    return {bola.voo.xKick, std::max(bola.voo.yKick, kYSeguir)};
}

double velocidade_defensor(Random& dado, int divisao) {
    switch (divisao) {
        case 4:
            return dado.real(0.2, 0.3);
        case 3:
            return dado.real(0.3, 0.5);
        case 2:
            return dado.real(0.6, 0.8);
        case 1:
            return dado.real(0.9, 1.2);
        default:
            return 0;
    }
}

// ---- forward ----

AtacanteFalta::AtacanteFalta(int homem_) : JogadorMovel(Shirt::own, homem_) {
    clickable = true;
    parado(Anim::standing, 0);
}

Shape AtacanteFalta::forma_de_toque() const {
    return placed(pictures::forma_figura(Anim::running, 0, 6), Placement{pos, {1, 1}, 0});
}

Shape AtacanteFalta::shape() const {
    if (!lancada_) return placed(picking_shape(), Placement{pos, {1, 1}, 0});
    return forma_de_toque();
}

void AtacanteFalta::on_press(World& world, int touch, Vec2) {
    BolaFalta* bola = world.first<BolaFalta>();
    if (touch != 0 || !bola || bola->chutou) return;
    desenhar = true;
    bola->idd = handle();
}

void AtacanteFalta::on_timer(World&, int timer) {
    if (timer == kTimerToque) dominado = chutou = false;
}

void AtacanteFalta::tocar_bola(double altura) { animar_toque(*this, altura, chutando, cabeceando); }

void AtacanteFalta::on_update(World& world) {
    BolaFalta* bola = world.first<BolaFalta>();
    if (!bola) return;
    const bool lancada = bola->chutou;
    lancada_ = lancada;
    const bool ocupado = chutando || cabeceando;
    const bool proximo = bola->proximo_j == handle();
    // He turns to the ball and keeps his motion: with no order below he runs on as he was.
    if (!ocupado) virar_para(*this, bola->pos);
    if (!proximo) {
        movimentar = false;
        if (!ocupado) {
            if (distance(pos, casa) >= kPerto)
                correr_para(*this, casa, velocidade);
            else
                ficar_virado(*this, bola->pos);
        }
    } else {
        movimentar = true;
    }
    if (swipe && lancada && !ocupado) {
        correr_para(*this, swipe_alvo, velocidade);
        if (distance(pos, swipe_alvo) <= kPerto) {
            ficar_virado(*this, bola->pos);
            swipe = false;
            casa = swipe_alvo;
        }
    }
    if (proximo && lancada && !ocupado) {
        if (dominado || bola->mostrouMiss) {
            ficar_virado(*this, bola->pos);
            casa = pos;
        }
        if (dominado && distance(bola->pos, casa) > range) {
            dominado = false;
            voltarInicio = true;
        }
        if (distance(pos, casa) >= range) voltarInicio = true;
        if (voltarInicio) {
            correr_para(*this, casa, velocidade);
            if (distance(pos, casa) <= kPerto) {
                ficar_virado(*this, bola->pos);
                voltarInicio = movimentar = false;
            }
        }
        const Vec2 seguir = ponto_a_seguir(*bola);
        if (!bola->mostrouMiss && distance(bola->pos, casa) <= range && !dominado && !voltarInicio) {
            if (bola->pos.y < kYSeguir || distance(pos, seguir) <= kPerto)
                ficar_virado(*this, bola->pos);
            else
                correr_para(*this, seguir, velocidade);
        }
    }
    correr = speed > 0;
    figura(*this, chutando, cabeceando, velocidade);
}

void AtacanteFalta::draw(const World& world, DrawList& out) const {
    if (world.names_ahead()) {
        antecipar_alcance(out, range);
        antecipar_nome_e_painel(world, out, nome, chute, habilidade);
    }
    // The forward's dark copy lies over him; the defenders' lies under them.
    desenhar_figura(out);
    desenhar_sombra(out, 25, 0.2);
}

void AtacanteFalta::desenhar_circulo(const World& world, DrawList& out) const {
    const BolaFalta* bola = world.first<BolaFalta>();
    if (desenhar || (bola && bola->proximo_j == handle() && bola->primeiro_chute)) desenhar_alcance(out, casa, range);
}

void AtacanteFalta::desenhar_rotulos(const World& world, DrawList& out) const {
    if (desenhar && !dominado) desenhar_nome(world, out, pos, nome);
}

// ---- defender ----

AdversarioFalta::AdversarioFalta(int homem_, double velocidade_)
    : Figurante(Shirt::opponent, homem_), velocidade(velocidade_) {
    parado(Anim::standing, 0);
}

Shape AdversarioFalta::forma_de_toque() const {
    return placed(pictures::forma_figura(Anim::running, 0, 6), Placement{pos, {1, 1}, 0});
}

void AdversarioFalta::on_timer(World&, int timer) {
    if (timer == kTimerToque) dominado = chutou = false;
}

void AdversarioFalta::tocar_bola(double altura) { animar_toque(*this, altura, chutando, cabeceando); }

void AdversarioFalta::on_update(World& world) {
    BolaFalta* bola = world.first<BolaFalta>();
    if (!bola) return;
    const bool ocupado = chutando || cabeceando;
    movimentar = bola->proximo_a == handle();
    if (!ocupado) {
        ficar_virado(*this, bola->pos);
        if (bola->chutou && movimentar && !dominado && !bola->mostrouMiss &&
            distance(bola->pos, pos) <= kAlcanceDefensor) {
            const Vec2 seguir = ponto_a_seguir(*bola);
            if (!(bola->pos.y < kYSeguir || distance(pos, seguir) <= kPerto)) correr_para(*this, seguir, velocidade);
        }
    }
    correr = speed > 0;
    figura(*this, chutando, cabeceando, velocidade);
}

void AdversarioFalta::draw(const World&, DrawList& out) const {
    desenhar_sombra(out, 25, 0.2);
    desenhar_figura(out);
}

// ---- the ball in the wing cross ----

void BolaFalta::cruzamento(World& world) {
    Random& dado = world.random();
    if (AtacanteFalta* j = world.nearest<AtacanteFalta>(pos)) proximo_j = j->handle();
    if (AdversarioFalta* d = world.nearest<AdversarioFalta>(pos)) {
        const AdversarioFalta* atual = world.get<AdversarioFalta>(proximo_a);
        if (!atual || distance(d->pos, pos) + kVantagemDefensor < distance(atual->pos, pos)) proximo_a = d->handle();
    }
    // Touches act only while the attempt is open: not on a scored ball, one in the keeper's hands, or one whose
    // miss is already on its way.
    if (!aberta(world) || segurou) return;
    const double h = voo.altura_anterior;
    bool tocou = false;
    if (AtacanteFalta* j = world.get<AtacanteFalta>(proximo_j);
        j && !j->chutou && h < kAlturaToque && overlaps(j->forma_de_toque(), shape())) {
        j->dominado = j->chutou = true;
        j->tocar_bola(h);
        const double rumo = wrap_degrees(direction_to(j->pos, kAlvoChute) + dado.whole(-30, 30));
        j->direction = rumo;
        chutar_bola(*this, voo, rumo, j->chute, dado.real(1, 3.5), curvaChute);
        voltando = verificou_linha_gol = verificou_goleiro = false;
        parar = false;  // a shot from rest is one the keeper watches
        j->set_timer(kTimerToque, kEsperaToque);
        tocou = true;
    }
    if (AdversarioFalta* d = world.get<AdversarioFalta>(proximo_a);
        !tocou && d && !d->chutou && h < kAlturaToque && overlaps(d->forma_de_toque(), shape())) {
        d->dominado = d->chutou = true;
        d->tocar_bola(h);
        const double rumo = dado.whole(225, 315);
        d->direction = rumo;
        chutar_bola(*this, voo, rumo, kVelocidadeCorte, kImpulsoCorte, curvaChute);
        parar = false;
        d->set_timer(kTimerToque, kEsperaToque);
        tocou = true;
    }
    if (!tocou) return;
    play_sound(world, Som::bola);
    primeiroKick = false;
    repouso = 0;
}

// A defender who holds the ball has it drawn at depth -1 once it lies more than 8 below his y, else at 1. The ball
// applies this itself, after its own depth, so that it holds whatever the order of the frame's updates.
void BolaFalta::profundidade_do_cruzamento(World& world) {
    for (const AdversarioFalta* d : world.all<AdversarioFalta>())
        if (d->dominado) depth = d->pos.y + kPeBola < pos.y ? -1 : 1;
}

void BolaFalta::saidas_do_cruzamento(World& world) {
    if (!aberta(world)) return;
    if (saiuRoom) {
        agendar_miss(world, 1);
        return;
    }
    if (speed < kVelocidadeParada) {
        const AtacanteFalta* j = world.get<AtacanteFalta>(proximo_j);
        if (segurou || !j || distance(pos, j->casa) > j->range || j->speed < kVelocidadeParada) agendar_miss(world, 1);
    }
    if (parada_sem_dono()) agendar_miss(world, 1);
}

// ---- set-up ----

void montar_cruzamento(World& world, PosicaoFalta& posicao, BolaFalta& bola, JogadorFalta& batedor) {
    Random& dado = world.random();
    const Career& c = career(world);
    const int lado = dado.whole(0, 1);
    const int k = dado.whole(0, 2);
    bola.pos = {(lado == 0 ? 150.0 : 750.0) + 50 * k, 500};
    batedor.pos = {bola.pos.x - 10, 510};
    world.create<Posicionamento>({0, 0});
    criar_camadas_dos_jogadores(world);

    std::vector<AtacanteFalta*> atacantes;
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = sortear(dado, kAtacantes[i]);
        auto& a = world.create<AtacanteFalta>(p, i + 1);
        const AtributosJogador& at = c.habilidades.Ata[static_cast<std::size_t>(i)];
        a.nome = at.Nome;
        a.chute = at.Chute / 2;
        a.velocidade = at.Vel;
        a.range = at.Range;
        a.habilidade = at.Hab;
        a.defesa = at.Def;
        a.ataque = at.Ata;
        a.casa = p;
        bola.proximo_j = a.handle();
        atacantes.push_back(&a);
        posicao.atacantes.push_back(a.handle());
    }
    std::vector<AdversarioFalta*> defensores;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = sortear(dado, kDefensores[i]);
        auto& d = world.create<AdversarioFalta>(p, i + 2, velocidade_defensor(dado, c.valores.divisao));
        bola.proximo_a = d.handle();
        defensores.push_back(&d);
        posicao.adversarios.push_back(d.handle());
    }
    for (const AtacanteFalta* a : atacantes)
        for (AdversarioFalta* d : defensores)
            if (distance(a->pos, d->pos) < kSeparacao) d->pos.x += d->pos.x >= a->pos.x ? kSeparacao : -kSeparacao;
}

}  // namespace hfc

// The attacking run's set-up, forward, defenders, ball and outcomes.
#include "scenes/attacker/attacker_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gamestate/context.h"
#include "art/scenes/joystick_art.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr int kTimerDefesa = 0;  // the ball's: a miss a second after the keeper met it
constexpr int kTimerToque = 2;   // the carry's touch rhythm
constexpr int kSegundo = kFrameRate;
constexpr double kQuadroFimChute = 13;
constexpr double kPertoDoGoleiro = 250;  // the defenders speed up once the forward is this near the keeper
constexpr double kAcelerar = 0.5;
constexpr double kVelocidadeConducao = 1;  // the carried ball's nominal ground speed, so the keeper reads it
constexpr double kLado = 20;               // a ball carried sideways sits this far out
constexpr double kQuadroInicioDesarme = 3;
constexpr int kQuadrosAntesDoFim = 6;  // a defender's tackle stops this many frames short of its picture's last

// The defenders' run speed, px per frame, in divisions 1 to 4.
constexpr VelocidadePorDivisao kVelocidadeDefensor{{{1.4, 1.7}, {1.2, 1.4}, {1.0, 1.2}, {0.7, 1.0}}};
// The two defenders' start boxes; defender k wears man k + 1.
constexpr std::array<ZonaInicial, 2> kZonasDefensores{{{484, 840, 275, 420}, {220, 440, 233, 392}}};

}  // namespace

Vec2 bola_nos_pes(Vec2 pes, double rumo, double distancia, double distanciaX, int choice) {
    const double d = wrap_degrees(rumo);
    const double x = choice == 1 ? pes.x - distanciaX : pes.x + distanciaX;
    if (d >= 205 && d <= 335) return {x, pes.y + distancia};
    if (d >= 25 && d <= 155) return {x, pes.y - distancia};
    if (d > 335 || d < 25) return {pes.x + kLado, pes.y};
    return {pes.x - kLado, pes.y};
}

// ---- forward ----

Atacante::Atacante() : Figurante(Shirt::own, 4) {
    direction = 0;
    parado(Anim::standing, 0);
}

void Atacante::on_update(World& world) {
    const ObjJoyVir* joy = world.first<ObjJoyVir>();
    BotaoChute* botao = world.first<BotaoChute>();
    if (!joy || !botao) return;
    if (joy->dirigindo() && !botao->dando_chute) {
        direction = joy->dire;
        speed = velocidade;
        correr = true;
    }
    // A kick under way takes the joystick's steering, not his run: he goes on as he went until it is released.
    if (botao->dando_chute) {
        if (botao->disparos != disparos_ || !chutando) tocar(Anim::kicking, 0.4, 0, false);
        chutando = chutar = true;
    }
    disparos_ = botao->disparos;
    if (!joy->dirigindo()) {
        speed = 0;
        direction = joy->dire;
        correr = false;
    }
    if (chutando) {
        animar();
        if (quadro >= kQuadroFimChute) {
            chutando = false;
            botao->dando_chute = false;
            parado(Anim::kicking, 0);
        }
    } else if (correr && speed > 0) {
        if (!tocando(Anim::running)) tocar(Anim::running, velocidadeAnimacaoCorrer(velocidade));
        animar();
    } else {
        parado(Anim::standing, 0);
    }
    profundidade_por_y();
}

void Atacante::draw(const World& world, DrawList& out) const {
    desenhar_painel(world, out, nome, chute, habilidade);
    const ObjJoyVir* joy = world.first<ObjJoyVir>();
    if (joy && joy->dirigindo()) out.picture(pictures::seta_direcao(), 0, pos, {0.7, 0.7}, direction, 0.5);
    desenhar_sombra(out, 25, 0.2);
    desenhar_figura(out);
}

// ---- defenders ----

AdversarioAtaque::AdversarioAtaque(int homem_) : Figurante(Shirt::opponent, homem_) { parado(Anim::standing, 0); }

void AdversarioAtaque::on_update(World& world) {
    BolaAtacante* bola = world.first<BolaAtacante>();
    Atacante* atacante = world.first<Atacante>();
    const GoleiroDaBoca* goleiro = world.first<GoleiroDaBoca>();
    if (chutando) {
        speed = 0;
        if (animar() || vel_anim == 0) {
            chutando = false;
            parado(Anim::standing, 0);
        }
    } else if (!dominado && bola) {
        const bool perto = atacante && goleiro && distance(atacante->pos, goleiro->pos) < kPertoDoGoleiro;
        correr_para(*this, bola->pos, velocidade + (perto ? kAcelerar : 0));
        correr = true;
        if (!tocando(Anim::running)) tocar(Anim::running, velocidadeAnimacaoCorrer(speed));
        vel_anim = velocidadeAnimacaoCorrer(speed);
        animar();
    }
    profundidade_por_y();
}

void AdversarioAtaque::desarmar(World& world, BolaAtacante& bola, Atacante& atacante) {
    Random& dado = world.random();
    atacante.desarmou = true;
    const int rumo = dado.whole(230, 320);  // drawn before the speed, not in the call, whose order is the compiler's
    const int rapidez = dado.whole(7, 11);
    chutar_bola(bola, bola.voo, rumo, rapidez, 5, 0);
    bola.chutou = true;
    play_sound(world, Som::bola);
    dominado = parar = chutando = true;
    correr = false;
    speed = 0;
    // The tackle goes on from the frame he shows (frame 0 jumps to 3) and ends 6 frames before the last one.
    const double desde = quadro_mostrado() == 0 ? kQuadroInicioDesarme : quadro;
    tocar(Anim::kicking, 0.5, desde, false, frame_count(Anim::kicking) - 1 - kQuadrosAntesDoFim);
}

void AdversarioAtaque::draw(const World&, DrawList& out) const {
    desenhar_sombra(out, 25, 0.2);
    desenhar_figura(out);
}

// ---- ball ----

BolaAtacante::BolaAtacante() : BolaDeGol(0.8) { banner_na_vista = kVistaAtacante * 0.5; }  // the room's centre

void BolaAtacante::on_create(World& world) {
    curvaChute = 0;
    choice = world.random().whole(1, 2);
}

void BolaAtacante::on_timer(World& world, int timer) {
    BolaDeGol::on_timer(world, timer);
    if (timer == kTimerDefesa) encerrar_cena(world, DesfechoCena::miss, banner_na_vista);
    if (timer == kTimerToque) {
        Random& dado = world.random();
        distanciaX = dado.whole(0, 10);
        choice = dado.whole(1, 2);
        tocar_bola = true;
    }
}

void BolaAtacante::on_left_room(World& world) {
    saiuRoom = true;
    encerrar_cena(world, DesfechoCena::miss, banner_na_vista);
}

void BolaAtacante::on_update(World& world) {
    Atacante* atacante = world.first<Atacante>();
    const BotaoChute* botao = world.first<BotaoChute>();
    const ObjJoyVir* joy = world.first<ObjJoyVir>();
    if (!atacante) return;
    if (chutou) voar();
    const Defesa defesa = regras_do_gol(world, world.first<GoleiroDaBoca>());
    if (defesa != Defesa::nada) set_timer(kTimerDefesa, kSegundo);
    if (atacante->chutar && !parar_chute && !atacante->desarmou) {
        chutar_bola(*this, voo, atacante->direction, botao ? botao->forca_chute : 0, world.random().real(2, 4), 0);
        chutou = true;
        parar = false;
        play_sound(world, Som::bola);
        parar_chute = true;
    }
    if ((parar_chute || atacante->desarmou) && !gol && speed == 0)
        encerrar_cena(world, DesfechoCena::miss, banner_na_vista);
    // A defender that meets the ball, at any height, tackles it away once, while the attempt is open; and any
    // defender the ball runs into ends the attempt, the one further contact of this room.
    for (AdversarioAtaque* d : world.all<AdversarioAtaque>()) {
        if (!overlaps(shape(), d->shape())) continue;
        if (!d->parar && aberta(world)) d->desarmar(world, *this, *atacante);
        encerrar_cena(world, DesfechoCena::miss, banner_na_vista);
    }
    if (!atacante->chutar && !atacante->desarmou) {
        const bool dirigindo = joy && joy->dirigindo();
        speed = kVelocidadeConducao;
        direction = atacante->direction;
        if (tocar_bola && dirigindo) {
            set_timer(kTimerToque, std::max(1, static_cast<int>(world.random().real(0.2, 0.5) * kFrameRate)));
            tocar_bola = false;
        }
        // Placed where the runtime's step of this frame leaves it at his feet.
        pos = bola_nos_pes(atacante->pos + atacante->velocity(), atacante->direction, distancia, distanciaX, choice) -
              velocity();
        voo.height = voo.angle = voo.start_angle = voo.altura_anterior = 0;
        if (dirigindo)
            voo.bola_angle += 0.3;
        else
            voo.bola_angle = 0;
    }
    profundidade();
}

// ---- set-up ----

void build_atacante(World& world) {
    world.release_textures();
    RoomGeometry g;
    g.size = kSalaAtacante;
    g.view_size = kVistaAtacante;
    g.view_pos = {(kSalaAtacante.x - kVistaAtacante.x) / 2, 0};
    world.set_geometry(g);
    Random& dado = world.random();
    const Career& c = career(world);
    montar_boca(world, pictures::campo_atacante(), pictures::arquibancada_atacante());
    RegrasGoleiro regras;
    regras.alcance = 200;
    regras.limitado = true;
    world.create<GoleiroDaBoca>(boca::kGoleiro, Shirt::opponent_keeper, regras);
    auto& atacante = world.create<Atacante>({0, 0});
    std::array<AdversarioAtaque*, 2> defensores{};
    for (std::size_t k = 0; k < defensores.size(); ++k)
        defensores.at(k) = &world.create<AdversarioAtaque>({0, 0}, static_cast<int>(k) + 1);
    auto& bola = world.create<BolaAtacante>({0, 0});
    // The controls stand in place from the first frame drawn, before their first update.
    world.create<ObjJoyVir>(g.view_pos + kJoystickAtacante, kJoystickAtacante);

    atacante.pos = {inteiro(dado, 300, 805), inteiro(dado, 580, 660)};
    const AtributosJogador& a = c.habilidades.Ata[static_cast<std::size_t>(dado.whole(1, 3) - 1)];
    atacante.copiar(a);
    atacante.velocidade = a.Vel + 0.5;
    // Both spots are drawn before both speeds.
    for (std::size_t k = 0; k < defensores.size(); ++k)
        defensores.at(k)->pos = ponto_ao_acaso(dado, kZonasDefensores.at(k));
    for (AdversarioAtaque* d : defensores)
        d->velocidade = velocidade_por_divisao(dado, c.valores.divisao, kVelocidadeDefensor);
    bola.pos = bola_nos_pes(atacante.pos, atacante.direction, bola.distancia, bola.distanciaX, bola.choice);
    world.create<BotaoChute>(g.view_pos + BotaoChute::na_vista(), atacante.chute);
}

}  // namespace hfc

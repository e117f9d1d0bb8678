// The header scene's set-up, ball, keeper and outcomes.
#include "scenes/header/header_scene.h"

#include <algorithm>
#include <cmath>

#include "match/kick_input.h"
#include "art/match/pitch_art.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// Runs one header from cross to result. The ball flies in under weak gravity until on_press turns
// it into a shot, which also starts the end timer and the keeper's dive. From then on_update takes
// it deeper by fixed steps, and on_contact reads that depth to decide whether the keeper, either
// net or the thrower acts on it, passing the posts, floor and barrier on to BolaProfunda. Both
// ways of scoring ask mergulho_terminou before they close the scene.
constexpr int kTimerFim = 0;
constexpr int kFimDoCabeceio = 2 * kFrameRate;
constexpr double kGravidadeEntrada = 0.05;
constexpr double kGravidadeCabeceio = 0.12;
constexpr double kAtrito = 0.5;
constexpr double kGiroPorFrame = 0.25;
constexpr double kVelocidadeMergulho = 0.35;
constexpr double kEscalaGoleiro = 3.0;
constexpr double kYGoleiro = 372;
constexpr int kJanelaGoleiro = 3800;  // the keeper reaches a ball between the line and this depth
constexpr int kAlcanceVeloc = 3500;

}  // namespace

// With no keeper in the world the answer is true, so a goal is not left waiting for a dive that
// cannot happen.
bool mergulho_terminou(const World& world) {
    const GoleiroEscanteio* g = world.first<GoleiroEscanteio>();
    return !g || g->final_;
}

GoleiroEscanteio::GoleiroEscanteio() : Figurante(Shirt::opponent_keeper, 2) {
    setor_fixo = 6;
    escala_figura = kEscalaGoleiro;
    parado(Anim::keeper_corner_dive, 0);
    depth = 1000;
}

void GoleiroEscanteio::mergulhar() {
    if (vel_anim != 0 || final_) return;
    tocar(Anim::keeper_corner_dive, kVelocidadeMergulho, 0, false);
}

void GoleiroEscanteio::on_update(World&) {
    if (animar()) final_ = true;
}

void GoleiroEscanteio::draw(const World&, DrawList& out) const {
    desenhar_sombra(out, 0, 0.2, {0, 4});
    desenhar_figura(out);
}

BolaCabeca::BolaCabeca() : BolaProfunda(kRaioCabeceio, kBannerCabeceio) {
    // Drawn at 1.2 but colliding at 1. Both shrink by the same steps of 250, so after 36 of them
    // the picture is at 3000 and the collision scale at 1000, a radius of 3.5.
    escala = 12000;
    colisao = kEscalaUm;
    clickable = true;
}

void BolaCabeca::on_create(World& world) {
    Random& dado = world.random();
    direction = dado.whole(10, 17);
    speed = dado.whole(8, 12);
    gravity = kGravidadeEntrada;
    gravity_direction = 270;
}

void BolaCabeca::on_press(World& world, int touch, Vec2 at) {
    if (touch != 0 || clique) return;
    clique = true;
    // The offset of the press from the centre makes the shot: its length, capped at 20, is the
    // speed, and the ball leaves the opposite way. A press 12 px straight below the centre gives
    // 270, which turns to 90, so the ball rises at 12.
    cordenada = std::min(distance(pos, at), kForcaMaximaCabeceio);
    cordenadaDir = direction_to(pos, at);
    world.create<MouseClickEfeito>(at);
    play_sound(world, Som::bola);
    gravity = kGravidadeCabeceio;
    direction = wrap_degrees(cordenadaDir + 180);
    speed = cordenada;
    frente = true;
    girando = true;
    rodar = false;
    // The timer starts with the press, so it cannot end a cross that is still unheaded.
    set_timer(kTimerFim, kFimDoCabeceio);
    if (GoleiroEscanteio* g = world.first<GoleiroEscanteio>()) g->mergulhar();
}

void BolaCabeca::on_update(World& world) {
    idade += 1;
    if (rodar)
        rot -= 3;
    else
        rot = 0;
    if (girando) quadro_giro += kGiroPorFrame;
    if (tras) {
        escala += kPassoVoltar;
        colisao += kPassoVoltar;
        speed = cordenada;
        friction = 0;
        for (ZonaFrontal* z : world.all<ZonaFrontal>())
            if (z->tipo == ZonaGol::kike) z->solida = false;
    }
    if (frente) {
        escala -= kPassoAfastar;
        colisao -= kPassoAfastar;
        friction = kAtrito;
    }
    if (speed == 0) frente = tras = false;
    if (escala >= kEscalaPerto) {
        escala = kEscalaPerto;
        tras = false;
        girando = false;
    }
    if (escala <= kEscalaLinha && !diminuir) {
        // Put exactly on the line, because on_contact tests for a goal with equality.
        escala = kEscalaLinha;
        frente = false;
        girando = colisao_vel;
    }
    if (terminou && mergulho_terminou(world)) {
        encerrar_cena(world, DesfechoCena::goal, kBannerCabeceio);
        terminou = false;
    }
    sumir_alem_da_linha(world);
}

void BolaCabeca::on_timer(World& world, int timer) {
    if (timer == kTimerFim && !gol) encerrar_cena(world, DesfechoCena::miss, kBannerCabeceio);
}

bool BolaCabeca::wants_contact(const Instance& other) const {
    return dynamic_cast<const ZonaFrontal*>(&other) || dynamic_cast<const RedeEsc*>(&other) ||
           dynamic_cast<const GoleiroEscanteio*>(&other);
}

void BolaCabeca::on_contact(World& world, Instance& other) {
    if (dynamic_cast<GoleiroEscanteio*>(&other)) {
        if (escala > kEscalaLinha && escala < kJanelaGoleiro && !gol) devolver(world, false);
        return;
    }
    if (auto* rede = dynamic_cast<RedeEsc*>(&other)) {
        if (escala == kEscalaLinha && !gol) {
            colisao_vel = false;
            // High in the net the vertical speed is removed, so a rising ball drops from there
            // under the gravity that entrar_na_rede sets instead of climbing on.
            if (pos.y < 115) set_velocity({velocity().x, 0});
            entrar_na_rede(world, *rede, DesfechoCena::goal);
        }
        return;
    }
    auto* z = dynamic_cast<ZonaFrontal*>(&other);
    if (!z) return;
    switch (z->tipo) {
        case ZonaGol::rede_cima:
            if (escala == kEscalaLinha && !gol) gol_na_rede_de_cima(world);
            break;
        case ZonaGol::veloc:
            // para limits the thrower to one throw, and colisao_vel keeps the ball spinning when
            // on_update holds it at the line.
            if (escala <= kAlcanceVeloc && !para) {
                direction = 90;
                speed = 10;
                colisao_vel = true;
                para = true;
            }
            break;
        case ZonaGol::kike:
            if (z->solida) rebater(z->caixa);
            break;
        default:
            zona_do_gol(world, *z);
            break;
    }
}

void BolaCabeca::gol_na_rede_de_cima(World& world) {
    gol = true;
    direction = 90;
    speed = 3;
    gravity = 0;
    colisao_vel = false;
    if (RedeEsc* r = world.first<RedeEsc>()) r->balancar();
    // Lets on_update end the scene once the dive is over, without waiting for the ripple.
    terminou = true;
    depth = -100;
    marcar_gol(world, DesfechoCena::goal);
}

void BolaCabeca::draw(const World& world, DrawList& out) const {
    BolaProfunda::draw(world, out);
    if (clique || sumiu) return;
    // Before the header: press the ball.
    const double k = raio * escala_real(escala) / 80 * 1.5;
    // The opacity swings between 0.2 and 0.9, one pulse in about 42 frames.
    out.picture(pictures::dica_toque(), 0, pos, {k, k}, 0, 0.55 + 0.35 * std::sin(idade * 0.15));
}

void build_escanteio_cabeca(World& world) {
    world.release_textures();
    montar_gol_frontal(world, true);
    auto& rede = world.create<RedeEsc>({0, 0}, DesfechoCena::goal, kBannerCabeceio);
    // Without this the net would announce the goal as soon as its ripple ended, even with the
    // keeper still in his dive.
    rede.esperar_goleiro = true;
    Random& dado = world.random();
    auto& goleiro = world.create<GoleiroEscanteio>({0, kYGoleiro});
    if (dado.whole(1, 2) == 1) {
        goleiro.pos.x = dado.whole(525, 730);
    } else {
        goleiro.pos.x = dado.whole(220, 430);
        goleiro.espelho = true;
    }
    world.create<BolaCabeca>(kEntradaCabeceio);
}

}  // namespace hfc

// The keeper-save scene's set-up, target, glove, ball and outcomes.
#include "scenes/keeper_save/keeper_save_scene.h"

#include <algorithm>
#include <cmath>

#include "match/kick_input.h"
#include "gamestate/context.h"
#include "art/match/pitch_art.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// The ball drives this scene: it rolls in, is kicked on a timer at the target's position and
// shrinks as it flies towards the goal. On meeting the glove or the net it checks whether it also
// overlaps the target, and that settles a save or a goal. Target and glove only keep their own
// position and picture, and the ball looks them up through the world. With no goal two seconds
// after the kick, the ball closes the scene as a miss.
constexpr int kTimerMostrar = 0;  // the target's timer
constexpr int kTimerFim = 0;      // the ball's: the end, 2 s after the kick
constexpr int kTimerChute = 1;
constexpr int kChuteAposEntrada = 90;  // 1.5 s
constexpr int kFimAposChute = 2 * kFrameRate;
constexpr double kGiroPorFrame = 0.25;
constexpr double kYLuvaEscondida = 345;
constexpr Vec2 kLuvaInicio{500, 420};

}  // namespace

// The bands are tested from far to near and the first match wins. The kick speed is fixed at 10 px
// per frame, so a nearer target leaves fewer frames and gets a bigger step: 400 px is about 40
// frames at 150, 6000 in all, and 300 px about 30 frames at 230, 6900.
int encolhimento_por_distancia(double d) {
    if (d >= 641) return 120;
    if (d >= 601) return 125;
    if (d >= 541) return 130;
    if (d >= 501) return 135;
    if (d >= 441) return 140;
    if (d >= 381) return 150;
    if (d >= 361) return 170;
    if (d >= 321) return 210;
    if (d >= 281) return 230;
    if (d >= 241) return 235;
    return 240;
}

DestinoBola::DestinoBola(double tempo_) : tempo(tempo_) {
    picture = &pictures::alvo_defesa();
    visible = false;
    depth = 1200;
}

void DestinoBola::on_create(World&) {
    // A tempo of 1.5 gives 90 frames. A delay that rounds to zero or less becomes one frame, so
    // the timer still gets a positive count.
    set_timer(kTimerMostrar, std::max(1, static_cast<int>(std::lround(tempo * kFrameRate))));
}

void DestinoBola::on_timer(World&, int timer) {
    if (timer == kTimerMostrar) visible = true;
}

Shape DestinoBola::shape() const { return Shape{{Circle{pos, pictures::kRaioAlvo}}}; }

void DestinoBola::draw(const World&, DrawList& out) const {
    // The mark, and a ring that keeps closing in on it: press here.
    const double t = std::fmod(idade / 40.0, 1.0);
    // t climbs from 0 towards 1 every 40 frames, so the ring shrinks from 2.6 times the mark's
    // size to 1; at idade 20 it is drawn at 1.8.
    const double k = 2.6 - 1.6 * t;
    out.picture(*picture, 0, pos, {k, k}, 0, 0.6 * t);
    out.picture(*picture, 0, pos);
}

MaoGoleiro::MaoGoleiro() {
    picture = &pictures::luva();
    depth = -50;
}

void MaoGoleiro::on_press_anywhere(World&, int touch, Vec2 at) {
    if (touch == 0) pos = at;
}

// The glove starts at y 420, below this limit, so it stays hidden until a press puts it at y 345
// or higher up the screen.
void MaoGoleiro::on_update(World&) { visible = pos.y <= kYLuvaEscondida; }

void MaoGoleiro::draw(const World&, DrawList& out) const {
    const double rot = pos.x < 335 ? 45 : pos.x > 670 ? 315 : 0;
    out.picture(*picture, 0, pos, {1, 1}, rot);
}

Shape MaoGoleiro::shape() const { return Shape{{Circle{pos, pictures::kRaioLuva}}}; }

BolaDefesa::BolaDefesa() : BolaProfunda(pictures::kRaioBolaGrande, kBannerDefesa) { depth = 0; }

void BolaDefesa::on_create(World& world) {
    Random& dado = world.random();
    escala = colisao = static_cast<int>(std::lround(dado.real(1, 1.1) * kEscalaUm));
    direction = dado.whole(0, 3);
    // At 4 to 7 px per frame over 90 frames from x -55, the ball is roughly between x 305 and 575
    // when it is kicked.
    speed = dado.whole(4, 7);
    rodar = true;
    set_timer(kTimerChute, kChuteAposEntrada);
}

void BolaDefesa::chutar(World& world) {
    const DestinoBola* alvo = world.first<DestinoBola>();
    world.create<MouseClickEfeito>(pos);
    play_sound(world, Som::bola);
    const Vec2 destino = alvo ? alvo->pos : Vec2{500, 200};
    // The distance depends on how far the ball has rolled, so the shrink step can only be chosen
    // at the kick.
    distancia = distance(pos, destino);
    escala_bola = encolhimento_por_distancia(distancia);
    direction = direction_to(pos, destino);
    speed = kVelocidadeChuteDefesa;
    frente = true;
    girando = true;
    rodar = false;
    chutada = true;
    set_timer(kTimerFim, kFimAposChute);
}

void BolaDefesa::on_timer(World& world, int timer) {
    if (timer == kTimerChute) chutar(world);
    if (timer == kTimerFim && chutada && !gol) encerrar_cena(world, DesfechoCena::miss, kBannerDefesa);
}

void BolaDefesa::on_update(World& world) {
    idade += 1;
    if (gol && pos.y > 390) speed = 0;
    if (rodar)
        rot -= 3;
    else
        rot = 0;
    if (girando) quadro_giro += kGiroPorFrame;
    if (tras && !gol) {
        escala += kPassoVoltar;
        colisao += kPassoVoltar;
        speed = 7;
    }
    if (frente && !parar_frente) {
        escala -= escala_bola;
        colisao -= escala_bola;
    }
    if (speed == 0) frente = tras = false;
    if (escala >= kEscalaPerto) {
        escala = colisao = kEscalaPerto;
        tras = false;
    }
    // At the line scale the ball is pinned and parar_frente ends the shrinking. A scored ball
    // keeps its own colisao.
    if (escala <= kEscalaLinha && !diminuir) {
        escala = kEscalaLinha;
        if (!gol) colisao = kEscalaLinha;
        parar_frente = true;
    }
    sumir_alem_da_linha(world);
}

bool BolaDefesa::toca_luva_e_alvo(const World& world) const {
    const MaoGoleiro* luva = world.first<MaoGoleiro>();
    const DestinoBola* alvo = world.first<DestinoBola>();
    return luva && alvo && overlaps(shape(), luva->shape()) && overlaps(shape(), alvo->shape());
}

bool BolaDefesa::wants_contact(const Instance& other) const {
    // The target is not listed because on_contact tests it itself when the ball meets the glove or
    // the net.
    return dynamic_cast<const ZonaFrontal*>(&other) || dynamic_cast<const RedeEsc*>(&other) ||
           dynamic_cast<const MaoGoleiro*>(&other);
}

void BolaDefesa::on_contact(World& world, Instance& other) {
    const DestinoBola* alvo = world.first<DestinoBola>();
    const bool no_alvo = alvo && overlaps(shape(), alvo->shape());
    if (dynamic_cast<MaoGoleiro*>(&other)) {
        // Touching the glove away from the target does nothing, and the ball flies on.
        if (no_alvo && !gol) devolver(world, false);
        return;
    }
    if (RedeEsc* rede = dynamic_cast<RedeEsc*>(&other)) {
        const MaoGoleiro* luva = world.first<MaoGoleiro>();
        const bool na_luva = luva && overlaps(shape(), luva->shape());
        // A glove on the ball rules out the goal even if the net's contact arrives first; parar
        // lets the goal be entered only once.
        if (!na_luva && no_alvo && !parar && frente) {
            colisao = kEscalaLinha;
            parar = true;
            entrar_na_rede(world, *rede, DesfechoCena::goal_contra);
        }
        return;
    }
    auto* z = dynamic_cast<ZonaFrontal*>(&other);
    if (!z) return;
    // A scored ball stops spinning and slows on the floor.
    if (z->tipo == ZonaGol::chao && gol) {
        girando = false;
        friction = 0.5;
    }
    zona_do_gol(world, *z);
}

void build_defesa_partida(World& world) {
    world.release_textures();
    Random& dado = world.random();
    // The kick comes at frame 90, so a Vel below 0.7 shows the target only once the ball is
    // already on its way.
    const double vel = career(world).habilidades.Gol0.Vel;
    world.create<DestinoBola>({double(dado.whole(187, 820)), double(dado.whole(96, 270))}, 2.2 - vel);
    montar_gol_frontal(world, false);
    world.create<RedeEsc>({0, 0}, DesfechoCena::goal_contra, kBannerDefesa);
    world.create<MaoGoleiro>(kLuvaInicio);
    world.create<BolaDefesa>(kEntradaDefesa);
}

}  // namespace hfc

// The shared rules of the goal seen from the pitch: net, posts, goal line, keeper line, depth and drawing.
#include "scenes/free_kick/goal_mouth.h"

#include <algorithm>
#include <cmath>

#include "match/player_layers.h"
#include "ui/decor.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr int kTimerGol = 10;
constexpr int kTimerMiss = 11;
constexpr double kTopoAtras = 90;  // above this y the ball is drawn behind everything
constexpr int kDepthAtras = 1;
constexpr int kDepthNoGol = 10;  // a scored ball: behind the figures and the goal
constexpr int kDepthRedeCima = -200;
constexpr double kQuedaRede = -2.5;  // the net drops the ball at least this fast
constexpr double kImpulsoRede = 4;
constexpr double kVelocidadeRede = 1;
constexpr double kDivisorPoste = 1.5;
constexpr double kYDesenhadoPoste = 50;  // a ball drawn higher than this passes over the posts' ground zone

bool toca(const Shape& s, const Box& b) { return overlaps(s, Shape{{b}}); }

}  // namespace

// Only one side is handled per call, and the sides outside the box need motion towards it, so a
// ball already leaving is not turned back in. Left of the box with motion (3, -2), it leaves with
// (-3, -2). A ball whose centre is inside has its whole motion reversed.
void rebater_caixa(Instance& bola, const Box& c) {
    Vec2 v = bola.velocity();
    const Vec2 p = bola.pos;
    if (p.x < c.min.x && v.x > 0)
        v.x = -v.x;
    else if (p.x > c.max.x && v.x < 0)
        v.x = -v.x;
    else if (p.y < c.min.y && v.y > 0)
        v.y = -v.y;
    else if (p.y > c.max.y && v.y < 0)
        v.y = -v.y;
    else if (p.x >= c.min.x && p.x <= c.max.x && p.y >= c.min.y && p.y <= c.max.y)
        v = v * -1.0;
    bola.set_velocity(v);
}

BolaDeGol::BolaDeGol(double escala_base_) : escala_base(escala_base_) {
    voo.grav = kGravidadeFalta;
    mira.y_minimo = 135;
    mira.arrasto = 100;
    mira.altura_base = 30;
}

void BolaDeGol::voar() {
    const Passo p = passo_de_voo(*this, voo, curvaChute);
    if (p.saltou) primeiroKick = false;
    if (speed <= 0) {
        speed = 0;
        parar = true;
    }
}

bool BolaDeGol::aberta(const World& world) const { return !gol && !mostrouMiss && !cena_encerrada(world); }

// The first miss wins: mostrouMiss closes aberta(), so later calls cannot restart the timer. Zero
// or negative frames become one.
void BolaDeGol::agendar_miss(World& world, int frames) {
    if (!aberta(world)) return;
    mostrouMiss = true;
    set_timer(kTimerMiss, std::max(1, frames));
}

// The order matters. A rebound is tested before the speed, so a ball that came back and stopped,
// or was caught, still waits kEsperaRebote frames instead of ending at once.
void BolaDeGol::saidas(World& world) {
    if (!aberta(world)) return;
    if (saiuRoom)
        agendar_miss(world, 1);
    else if (voltando)
        agendar_miss(world, kEsperaRebote);
    else if (speed < kVelocidadeParada)
        agendar_miss(world, 1);
}

// Call this once per frame, since each call counts as a frame. Any ground speed or height starts
// the count again.
bool BolaDeGol::parada_sem_dono() {
    if (speed > 0 || voo.height > 0) {
        repouso = 0;
        return false;
    }
    return ++repouso >= kQuadrosSemDono;
}

void BolaDeGol::on_timer(World& world, int timer) {
    if (timer == kTimerGol) encerrar_cena(world, gol_de, banner_na_vista, fecho());
    if (timer == kTimerMiss) encerrar_cena(world, DesfechoCena::miss, banner_na_vista, fecho());
}

void BolaDeGol::tocar_trave(World& world) {
    if (!som_trave) play_sound(world, Som::trave);
    som_trave = true;
}

void BolaDeGol::rede(World& world) {
    if (!gol || parou_rede || !toca(shape(), boca::kRede)) return;
    parou_rede = true;
    if (!som_rede) play_sound(world, Som::bola_rede);
    som_rede = true;
    // A value already between -2.5 and 0 is kept: -1 stays -1, while 3 or -4 becomes -2.5.
    if (!(voo.angle >= kQuedaRede && voo.angle <= 0)) voo.angle = kQuedaRede;
    voo.start_angle = std::min(voo.start_angle, kImpulsoRede);
    speed = std::min(speed, kVelocidadeRede);
    // The ball slides sideways along the net: a heading of 120 becomes 180 and 60 becomes 0.
    // Between 80 and 100 it has no clear side and stops.
    const double d = wrap_degrees(direction);
    if (d > 100)
        direction = 180;
    else if (d < 80)
        direction = 0;
    else
        parar_bola(*this);
}

void BolaDeGol::postes(World& world) {
    // Once the line test has ruled out a goal, by the bar or by height, the posts no longer count.
    if (verificou_linha_gol && !gol) return;
    if (voltando || voo.altura_anterior >= kAlturaGol || desenhada().y <= kYDesenhadoPoste) return;
    const Shape s = shape();
    bool tocou = false;
    for (const Box& poste : {boca::kPosteEsquerdo, boca::kPosteDireito}) {
        if (!toca(s, poste)) continue;
        tocou = true;
        rebater_caixa(*this, poste);
    }
    if (!tocou) return;
    if (!gol) {
        voltando = true;
        tocar_trave(world);
    } else if (wrap_degrees(direction) > 180 && speed > 1) {
        // A scored ball coming back down the screen is mirrored upwards, 240 becoming 120, so the
        // post keeps it in the goal.
        direction = 360 - wrap_degrees(direction);
        tocar_trave(world);
    }
    speed /= kDivisorPoste;
}

// Setting gol closes aberta() at once, so no miss can be scheduled during the kAtrasoGol frames
// before the banner.
void BolaDeGol::marcou(World& world) {
    gol = true;
    depth = kDepthNoGol;
    if (RedeCimaFalta* r = world.first<RedeCimaFalta>()) r->depth = kDepthRedeCima;
    if (TraveFalta* t = world.first<TraveFalta>()) t->depth = -static_cast<int>(t->pos.y);
    marcar_gol(world, gol_de);
    set_timer(kTimerGol, kAtrasoGol);
}

void BolaDeGol::linha_de_gol(World& world) {
    if (verificou_linha_gol || voltando || !aberta(world) || !toca(shape(), boca::kLinhaGol)) return;
    // The first touch settles the line test, whatever its result. At height 60 it scores, at 70 it
    // hits the bar, and at 80 it flies on and is left to saidas().
    verificou_linha_gol = true;
    const double h = voo.altura_anterior;
    if (h <= kAlturaGol) {
        marcou(world);
    } else if (h <= kAlturaTravessao) {
        voltando = true;
        rebater_caixa(*this, boca::kLinhaGol);
        voo.angle /= 2;
        speed /= 2;
        tocar_trave(world);
    }
}

// The keeper gets one try per shot, and the flag is spent even when the ball is rebounding or
// there is no keeper. The wing cross clears it when a forward shoots again.
Defesa BolaDeGol::linha_do_goleiro(World& world, GoleiroDeLinha* goleiro) {
    if (verificou_goleiro || !toca(shape(), boca::kLinhaGoleiro)) return Defesa::nada;
    verificou_goleiro = true;
    if (voltando || gol || !goleiro) return Defesa::nada;
    const Defesa d = testar_goleiro(*goleiro, desenhada());
    if (d == Defesa::nada) return d;
    play_sound(world, Som::bola);
    if (d == Defesa::pegou) {
        visible = false;
        parar_bola(*this);
        segurou = true;
    } else {
        espalmar(*this, voo);
    }
    voltando = true;
    return d;
}

// The posts come before the goal line so that a post hit sets voltando and prevents a goal in the
// same frame. The net comes first, so a ball scored now meets it on a later call at the earliest.
Defesa BolaDeGol::regras_do_gol(World& world, GoleiroDeLinha* goleiro) {
    rede(world);
    postes(world);
    linha_de_gol(world);
    return linha_do_goleiro(world, goleiro);
}

void BolaDeGol::profundidade() {
    if (gol)
        depth = kDepthNoGol;
    else if (pos.y < kTopoAtras)
        depth = kDepthAtras;
    else
        depth = -static_cast<int>(pos.y);
}

BolaVista BolaDeGol::vista() const {
    BolaVista v;
    v.pos = pos;
    v.caixa = bounds(shape());
    v.velocidade = speed;
    v.rumo = direction;
    v.voo = voo;
    v.parar = parar;
    v.voltando = voltando;
    v.verificou_goleiro = verificou_goleiro;
    return v;
}

void BolaDeGol::draw(const World& world, DrawList& out) const {
    if (world.names_ahead()) antecipar_seletor(out);
    // Where to press, while a press there would begin the aim: nobody stands at the ball in these rooms.
    if (mira_aberta(world) && !world.exists<Seletor>() && !world.exists<Banner>()) {
        const double pulso = 0.55 + 0.35 * std::sin(idade * 0.12);
        out.picture(pictures::dica_toque(), 0, pos, {1, 1}, 0, pulso);
    }
    const double h = voo.height;
    // The shadow shrinks with height, to 0.5 at 450, and stays at 0.2 from 720 up.
    const double sombra = std::max(0.2, 1 - h / 900);
    out.picture(pictures::sombra_bola(), 0, pos + Vec2{0, 2}, {sombra, sombra});
    // The ball grows as it rises: with a base of 0.7 it is drawn at 0.8 when 60 high.
    const double e = escala_base + h / 600;
    const int q = static_cast<int>(std::floor(voo.bola_angle)) % kBallSpinFrames;
    out.picture(pictures::bola(), q, pos + Vec2{0, -h}, {e, e});
}

TraveFalta::TraveFalta() { picture = &pictures::trave_falta(); }

RedeCimaFalta::RedeCimaFalta() { picture = &pictures::rede_cima_falta(); }

MiraBolaFalta::MiraBolaFalta() {
    picture = &pictures::mira_bola_falta();
    depth = 900;
}

void MiraBolaFalta::on_update(World& world) {
    const BolaDeGol* bola = world.first<BolaDeGol>();
    // The marker also goes when the ball is gone, or when a wing-cross player touches it before it
    // lands, as that clears primeiroKick too.
    if (!bola || !bola->primeiroKick) world.destroy(*this);
}

void GoleiroDaBoca::on_update(World& world) {
    const BolaDeGol* bola = world.first<BolaDeGol>();
    if (!bola) {
        vigiar(nullptr);
        return;
    }
    // The view is a local snapshot, so the pointer given to vigiar() is valid only during this
    // call.
    const BolaVista v = bola->vista();
    vigiar(&v);
}

void montar_boca(World& world, const Picture& campo, const Picture& arquibancada, Vec2 onde) {
    world.create<Decor>(onde, campo, kDepthFundo);
    world.create<Decor>(onde, arquibancada, kDepthArquibancada);
    // The frame and net roof stand at a fixed spot matching the boxes in boca; `onde` moves only
    // the backdrop and stands.
    world.create<TraveFalta>({494, boca::kLinha});
    world.create<RedeCimaFalta>({494, boca::kLinha});
}

}  // namespace hfc

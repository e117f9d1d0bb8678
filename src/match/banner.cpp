// The banners' animation, credit, wait and return, and the gate that lets one outcome end an attempt.
#include "match/banner.h"

#include <optional>

#include "match/clock.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/tri.h"
#include "art/paint/fonts.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// Closes an attempt in three stages that share one Decisao per room. marcar_gol or encerrar_cena
// records the outcome, and encerrar_cena creates the banner. The end of the animation then credits
// the goal and starts the wait, and the timer runs the scene's own ending or the return to the
// match. The flags alarme and terminou let the last two stages run only once.
constexpr int kTimerEspera = 0;
constexpr int kDepthBanner = -3000;

// What the club's own commentator shouts. A miss is any attempt that failed, wide, saved or blocked, and in the
// shoot-out either side's; a goal against is the opponent's, own goals too.
constexpr Tri kTextoGoal{"GOAL!", "GOOOL!", "¡GOOOL!"};
constexpr Tri kTextoMiss{"MISSED!", "ERROU!", "¡FALLÓ!"};
constexpr Tri kTextoGoalContra{"THEY SCORE", "GOL DELES", "GOL DEL RIVAL"};

const Picture& picture_of(DesfechoCena r) {
    switch (r) {
        case DesfechoCena::goal:
            return pictures::banner_goal();
        case DesfechoCena::miss:
            return pictures::banner_miss();
        case DesfechoCena::goal_contra:
            return pictures::banner_goal_contra();
    }
    return pictures::banner_miss();
}

const Tri& texto_de(DesfechoCena r) {
    switch (r) {
        case DesfechoCena::goal:
            return kTextoGoal;
        case DesfechoCena::miss:
            return kTextoMiss;
        case DesfechoCena::goal_contra:
            return kTextoGoalContra;
    }
    return kTextoMiss;
}

// In these rooms the opponent attacks, so a miss is good news for the club.
bool sala_defensiva(Room room) { return room == Room::defesa_partida || room == Room::defesa_zagueiro; }

// The attempt's decision, kept for the room: dies with it.
class Decisao : public Instance {
  public:
    Decisao() { visible = false; }
    std::optional<DesfechoCena> desfecho;
    Handle banner;
};

Decisao* decisao(const World& world) { return world.first<Decisao>(); }

// The record is created only when an outcome is written; until then readers get nullptr, which
// means undecided.
Decisao& decisao_criada(World& world) {
    if (Decisao* d = decisao(world)) return *d;
    return world.create<Decisao>({0, 0});
}

// Shared by the early painting and by draw, so that the text prepared ahead has the style that is
// later shown.
TextStyle estilo_texto() {
    TextStyle estilo = centred(Font::button, 64, kWhite);
    estilo.fit_width = 520;
    return estilo;
}

}  // namespace

void antecipar_banners(const World& world, DrawList& out) {
    const int idioma = context(world).settings.idioma;
    for (DesfechoCena r : {DesfechoCena::goal, DesfechoCena::miss, DesfechoCena::goal_contra}) {
        out.ahead(picture_of(r), 0);
        shadowed_text_ahead(out, texto_de(r).in(idioma), estilo_texto());
    }
}

int espera_do_banner(DesfechoCena r) {
    switch (r) {
        case DesfechoCena::goal:
            return 120;
        case DesfechoCena::miss:
            return 90;
        case DesfechoCena::goal_contra:
            return 60;
    }
    return 60;
}

Banner::Banner(DesfechoCena r, FechoBanner fecho) : desfecho(r), fecho_(std::move(fecho)) {
    depth = kDepthBanner;
    picture = &picture_of(r);
}

void Banner::on_create(World& world) {
    frame = 0;
    frame_speed = kBannerQuadrosPorFrame;
    const bool defensiva = sala_defensiva(current_room(world));
    // Only draw looks at mostrar, so a hidden banner still plays its sound, runs its animation and
    // wait, and ends the scene.
    mostrar = !(desfecho == DesfechoCena::miss && defensiva);
    const bool festa = desfecho == DesfechoCena::goal || (desfecho == DesfechoCena::miss && defensiva);
    play_sound(world, festa ? Som::gol : Som::torcidaTriste);
}

void Banner::on_animation_end(World& world) {
    // Holds the last picture and stops the animation from starting over during the wait.
    frame = kBannerUltimoQuadro;
    frame_speed = 0;
    if (alarme) return;
    alarme = true;
    if (fecho_.contar) {
        if (desfecho == DesfechoCena::goal) career(world).valores.gol += 1;
        // Goals against are kept on the clock, so in a room without one nothing is counted.
        if (desfecho == DesfechoCena::goal_contra)
            if (Cronometro* relogio = world.first<Cronometro>()) relogio->gol_adversario += 1;
    }
    // A negative wait takes the length set for the outcome; 0 is raised to 1 frame, and 30 stays
    // 30.
    set_timer(kTimerEspera, fecho_.espera >= 0 ? std::max(1, fecho_.espera) : espera_do_banner(desfecho));
}

void Banner::on_timer(World& world, int timer) {
    if (timer != kTimerEspera || terminou) return;
    terminou = true;
    // A scene's own ending replaces the return to the match, so it has to move the game on itself.
    if (fecho_.ao_fim)
        fecho_.ao_fim(world, *this);
    else
        voltar_a_partida(world, desfecho);
}

void Banner::draw(const World& world, DrawList& out) const {
    if (!mostrar || !picture) return;
    out.picture(*picture, shown_frame(), pos);
    // The text fades in over the last part of the animation: at frame 3 of 5 its opacity is 0, at
    // frame 4 it is 0.5 and at frame 5 it is 1.
    const double chegada = std::min(1.0, frame / kBannerUltimoQuadro);
    if (chegada < 0.6) return;
    const int idioma = context(world).settings.idioma;
    shadowed_text(out, texto_de(desfecho).in(idioma), estilo_texto(), pos + Vec2{0, -4}, (chegada - 0.6) / 0.4);
}

void voltar_a_partida(World& world, DesfechoCena r) {
    Cronometro* relogio = world.first<Cronometro>();
    if (!relogio) {
        go_to(world, Room::controle_time);
        return;
    }
    go_to(world, relogio->copa ? Room::jogoCOPA : Room::jogo);
    relogio->stop = false;
    // A texto outside 1 to kLinhasPainel names no row, so the check must come before linha is
    // called.
    if ((r == DesfechoCena::goal || r == DesfechoCena::goal_contra) && relogio->texto >= 1 &&
        relogio->texto <= kLinhasPainel)
        relogio->linha(relogio->texto).gol = true;
}

bool cena_encerrada(const World& world) {
    const Decisao* d = decisao(world);
    return (d && d->desfecho) || world.exists<Banner>();
}

bool gol_marcado(const World& world) {
    const Decisao* d = decisao(world);
    return d && d->desfecho && *d->desfecho != DesfechoCena::miss;
}

bool marcar_gol(World& world, DesfechoCena gol) {
    if (gol == DesfechoCena::miss) return false;
    if (world.exists<Banner>()) return false;
    Decisao& d = decisao_criada(world);
    // Reporting the same goal again succeeds as long as no banner stands, so a scene may repeat
    // the call; the other side's goal is refused.
    if (d.desfecho) return *d.desfecho == gol;
    d.desfecho = gol;
    return true;
}

Banner* encerrar_cena(World& world, DesfechoCena r, Vec2 na_vista, FechoBanner fecho) {
    if (world.exists<Banner>()) return nullptr;
    Decisao& d = decisao_criada(world);
    // After marcar_gol with goal, a later miss stops here, while goal itself passes and gets its
    // banner.
    if (d.desfecho && *d.desfecho != r) return nullptr;
    d.desfecho = r;
    Banner& b = world.create<Banner>(world.view_pos() + na_vista, r, std::move(fecho));
    d.banner = b.handle();
    return &b;
}

// Removes the decision but not a banner. One that still stands keeps cena_encerrada true and
// blocks the next outcome, so it must be gone before the new attempt is decided.
void reabrir_cena(World& world) {
    if (Decisao* d = decisao(world)) world.destroy(*d);
}

}  // namespace hfc

// The outcome banners that close every action scene (goal, miss, goal against), and the one way a scene ends.
//
// A scene never creates a banner itself: it calls encerrar_cena(). The first outcome of an attempt decides it and
// brings its banner; once a goal for or against is in (marcar_gol), only that goal's banner can follow, so a scored
// ball that later leaves the room or a timer that runs out is not turned into a miss, and nothing is counted twice.
// A scene whose goal is announced later (the header's net waits for the keeper's dive) calls marcar_gol() at the
// goal and encerrar_cena() when it is announced.
//
// By default a banner credits its goal at the end of its animation and, after its wait, takes the game back to the
// match room the clock came from. The shoot-out passes its own FechoBanner: no credit, a wait of 30 frames and its
// booking in ao_fim; it calls reabrir_cena() before each new kick.
#pragma once

#include <functional>

#include "runtime/world.h"

namespace hfc {

enum class DesfechoCena { goal, miss, goal_contra };

class Banner;

struct FechoBanner {
    bool contar = true;                           // credit the goal: the game value gol, or the clock's gol_adversario
    int espera = -1;                              // frames between the end of the animation and the end; -1 by kind
    std::function<void(World&, Banner&)> ao_fim;  // empty: back to the match room
};

inline constexpr double kBannerQuadrosPorFrame = 0.4;
inline constexpr int kBannerUltimoQuadro = 5;

// The frames a banner waits on its last picture: 120 for goal, 90 for miss, 60 for goal against.
[[nodiscard]] int espera_do_banner(DesfechoCena r);

// Has the banners' first pictures painted before an attempt ends: the match clock calls it in the scenes.
void antecipar_banners(const World& world, DrawList& out);

class Banner : public Instance {
  public:
    Banner(DesfechoCena r, FechoBanner fecho);
    void on_create(World& world) override;
    void on_animation_end(World& world) override;
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;

    DesfechoCena desfecho;
    bool alarme = false;    // the wait has been started
    bool mostrar = true;    // drawn (a failed opponent attempt in the defending rooms is only heard)
    bool terminou = false;  // the wait is over

  private:
    FechoBanner fecho_;
};

// The end of the wait in a match scene: back to the clock's match room, the clock resumes, and a goal marks the
// commentary row that started the scene.
void voltar_a_partida(World& world, DesfechoCena r);

// The attempt is over: decided, or a banner stands.
[[nodiscard]] bool cena_encerrada(const World& world);
// The attempt's goal, if one is in.
[[nodiscard]] bool gol_marcado(const World& world);

// A goal for (goal) or against (goal_contra) is in; its banner may come later. False when the attempt was already
// decided otherwise.
bool marcar_gol(World& world, DesfechoCena gol);

// Ends the attempt with its banner at `na_vista` (from the view's top-left corner). Nothing happens, and nullptr
// comes back, when a banner already stands or the attempt was decided as another outcome.
Banner* encerrar_cena(World& world, DesfechoCena r, Vec2 na_vista, FechoBanner fecho = {});

// Opens a new attempt in the same room (the shoot-out's next kick).
void reabrir_cena(World& world);

}  // namespace hfc

// The prize wheel: a spin every five matches, the wheel's speeding up and braking, the prize of the sector it
// stops on, and the wheel screen.
#pragma once

#include "gamestate/career.h"
#include "runtime/world.h"

namespace hfc {

// Matches to play after a spin before the next one.
inline constexpr int kRodadasEntreGiros = 5;

// The prize of a wheel at rest turned by `angulo` degrees (0 to 360); each 45-degree sector holds its lower bound.
[[nodiscard]] int premio_do_angulo(double angulo);

// A spin may start: one is available and the countdown is over.
[[nodiscard]] bool pode_girar_agora(const Status& status);

// The wheel of the wheel screen, at rest and turned by 0 when the screen opens. Its angle is the instance's angle.
class Roleta : public Instance {
  public:
    Roleta();
    void on_timer(World& world, int timer) override;
    void on_update(World& world) override;
    // A prize shown but not yet collected when the program ends is paid and stored then, so a spent spin never
    // loses its prize.
    void on_program_end(World& world) override;

    bool girar = false;        // speeding up; set by SPIN
    bool parar = false;        // the brake timer has been set
    bool freiar = false;       // braking
    double velocidade = 0;     // degrees per frame
    double max_vel = 0;        // this frame's speed cap
    bool final = false;        // at rest after a spin
    bool parar_final = false;  // the prize has been shown
    int premio = 0;            // the prize of the spin, 0 until the wheel stops

  private:
    Handle caixa_;  // the message box that shows the prize and pays it at the next release
    bool premio_pago_ = false;
};

// The wheel screen. While the prize box stands it cannot be left.
void build_roleta(World& world);

}  // namespace hfc

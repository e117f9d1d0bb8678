// The intro's panel controller: six panels shown one after another, on a timer or at the player's click, and the
// arrow that leads on with the sixth.
#pragma once

#include <array>

#include "runtime/world.h"

namespace hfc {

class Historia : public Instance {
  public:
    static constexpr int kTimerClique = 0;   // the click lock
    static constexpr int kTimerProximo = 1;  // the next timed reveal
    static constexpr int kTimerPausa = 2;    // the dwell after a timed reveal
    static constexpr int kFimDosQuadros = 7;

    Historia();
    void on_create(World& world) override;
    void on_timer(World& world, int timer) override;
    void on_update(World& world) override;
    void on_release_anywhere(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

    std::array<bool, 6> quadro{true, false, false, false, false, false};  // panel n shown, at n - 1
    int cont = 2;                                                         // the next panel; kFimDosQuadros: all shown
    bool parar = false;                                                   // the timed reveal waits for its dwell
    bool parar2 = false;                                                  // the click reveal waits for its lock

  private:
    void revelar(World& world);

    // A timer set while the timers run may be counted down in that same frame; the chain arms its next timer in
    // the update that follows, so every wait is exactly as long as it says.
    int armar_timer_ = -1;
    int armar_quadros_ = 0;
};

}  // namespace hfc

// A letter's line in the rack: its title, shown once the letter is unlocked, and the place to click to open it.
#pragma once

#include "runtime/world.h"

namespace hfc {

class BotEscolherCarta : public Instance {
  public:
    explicit BotEscolherCarta(int carta);
    void on_update(World& world) override;
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] Shape shape() const override;

    const int carta;
};

}  // namespace hfc

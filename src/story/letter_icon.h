// A letter's envelope in the rack: shown once the letter is unlocked, opened once it has been read.
#pragma once

#include "runtime/world.h"

namespace hfc {

class IconCarta : public Instance {
  public:
    explicit IconCarta(int carta);
    void on_create(World& world) override { on_update(world); }
    void on_update(World& world) override;

    const int carta;
};

}  // namespace hfc

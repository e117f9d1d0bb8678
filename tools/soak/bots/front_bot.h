// The player of the free-kick room's three modes (free kick, wing cross, penalty), the shoot-out, the defending run
// and the attacking run, for the soak runs and the gallery's played scenes: one that aims as a player would, one that
// presses at random, and one that stands still. Each step plays one frame through pointer input alone; the same seed
// plays the same game.
#pragma once

#include <cstdint>
#include <memory>

#include "support/driver.h"

namespace hfc::soak {

enum class Jeito { aim, random, still };

class BotDeFrente {
  public:
    BotDeFrente(Jeito jeito, std::uint64_t semente);
    ~BotDeFrente();
    BotDeFrente(const BotDeFrente&) = delete;
    BotDeFrente& operator=(const BotDeFrente&) = delete;

    // One frame of the scene that is open.
    void passo(test::Driver& d);
    // Forgets the last scene's plan and lets go of both touches; called as a scene opens.
    void nova_cena(test::Driver& d);

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hfc::soak

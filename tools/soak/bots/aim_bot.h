// The player of the open-play shot, the corner, the header and the keeper save, for the soak runs and the gallery's
// played scenes: one that aims as a player would, or one that presses at random. Each step plays one frame through
// pointer input alone; the same seed plays the same game.
#pragma once

#include <cstdint>
#include <memory>

#include "support/driver.h"

namespace hfc::soak {

class BotDeMira {
  public:
    explicit BotDeMira(std::uint64_t semente, bool mira = true);
    ~BotDeMira();
    BotDeMira(const BotDeMira&) = delete;
    BotDeMira& operator=(const BotDeMira&) = delete;

    // One frame of the scene that is open.
    void passo(test::Driver& d);
    // Forgets the last scene's plan; called as a scene opens.
    void nova_cena();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hfc::soak

// A player for every action scene, for the whole-game soak runs: the aiming bot where it knows the scene, elsewhere
// kicks from the ball in a rough direction, presses the height picker, dives at the keeper's target and otherwise
// presses and drags about the screen.
#pragma once

#include <cstdint>
#include <optional>

#include "soak/bots/aim_bot.h"
#include "soak/session.h"
#include "runtime/random.h"

namespace hfc::soak {

class BotDeCena {
  public:
    explicit BotDeCena(std::uint64_t semente) : dado_(semente), mira_(semente) {}
    // Plays a few frames of the scene that is open.
    void jogar(Sessao& s);

  private:
    void tocar(Sessao& s, Vec2 de, Vec2 para, int quadros);

    Random dado_;
    BotDeMira mira_;
    std::optional<Room> sala_;  // the scene last played
};

}  // namespace hfc::soak

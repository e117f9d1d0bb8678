// The game as a function of its input: each step advances 1/60 s and yields what to draw and play.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "gamestate/context.h"
#include "runtime/random.h"
#include "runtime/storage.h"
#include "runtime/world.h"

namespace hfc {

class Game {
  public:
    using SeedSource = std::function<std::uint64_t()>;

    // The saves lie in `storage`; `seed` gives the random source a new seed whenever the game asks for one.
    Game(Storage& storage, SeedSource seed);
    ~Game();

    FrameOutput step(const Input& input);
    // Raises the program-end event, as closing the window does.
    void end_program();

    [[nodiscard]] const Context& context() const { return *context_; }
    [[nodiscard]] Context& context() { return *context_; }
    [[nodiscard]] const World& world() const { return *world_; }
    [[nodiscard]] World& world() { return *world_; }

  private:
    void launch();

    Storage& storage_;
    SeedSource seed_;
    Random random_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<World> world_;
    // Builds the tables that the first match scene would build in its first frame, and loads the fonts that the first
    // screen measuring a text would load, while the player is in the menus.
    std::jthread tables_;
};

}  // namespace hfc

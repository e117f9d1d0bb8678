// What every screen of a run of play can reach: the settings, the working directory's files.
#pragma once

#include "gamestate/rooms.h"
#include "runtime/storage.h"
#include "runtime/world.h"
#include "ui/settings.h"

namespace hfc {

struct Context {
    Settings settings;
    Storage& storage;
};

[[nodiscard]] inline Context& context(const World& world) { return world.context<Context>(); }

// Opens a room of the game.
inline void go_to(World& world, Room room) { world.go_to(static_cast<int>(room)); }

}  // namespace hfc

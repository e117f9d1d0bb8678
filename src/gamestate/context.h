// What every screen of a run of play can reach: the settings, the working directory's files, and once a slot is
// open, the slot and its career.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gamestate/rooms.h"
#include "gamestate/slot.h"
#include "ui/settings.h"
#include "runtime/storage.h"
#include "runtime/world.h"

namespace hfc {

struct Context {
    Settings settings;
    Storage& storage;
    std::optional<Slot> slot;
    std::function<std::uint64_t()> new_seed;  // a seed that differs from run to run; tests give fixed ones
    // The settings file as it was read, when it was damaged: kept as <name>.damaged before the first save over it.
    std::optional<std::string> settings_damaged;
    // The last save stored the slot but not the settings; the player has been told. It outlives a restart, and so do
    // the settings then, since the file does not hold them.
    bool settings_unstored = false;
};

[[nodiscard]] inline Context& context(const World& world) { return world.context<Context>(); }

// The open slot's career; only screens reached with a slot open ask for it.
[[nodiscard]] inline Career& career(const World& world) { return context(world).slot->career; }

}  // namespace hfc

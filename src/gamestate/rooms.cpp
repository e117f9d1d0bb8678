// The rooms by name over the world's room numbers: the enum's order is the number.
#include "gamestate/rooms.h"

#include <algorithm>

#include "runtime/world.h"

namespace hfc {

namespace {

// A room of a numbered run (copa1 .. copa6) by its level, clamped to the run.
Room da_serie(Room primeira, int nivel) {
    return static_cast<Room>(static_cast<int>(primeira) + std::clamp(nivel, 1, 6) - 1);
}

}  // namespace

void go_to(World& world, Room room) { world.go_to(static_cast<int>(room)); }

Room current_room(const World& world) { return static_cast<Room>(world.room()); }

Room sala_copa(int nivel) { return da_serie(Room::copa1, nivel); }

Room sala_chave(int nivel) { return da_serie(Room::copa1_class, nivel); }

}  // namespace hfc

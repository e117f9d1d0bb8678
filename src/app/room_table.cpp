// Each room of the game and the function that builds it.
#include "app/room_table.h"

#include <utility>

#include "gamestate/rooms.h"
#include "gamestate/title_screen.h"

namespace hfc {

namespace {

using Builder = void (*)(World&);

constexpr std::pair<Room, Builder> kRooms[] = {
    {Room::inicial, build_title_screen},
};

}  // namespace

void build_room(World& world, int room) {
    for (const auto& [id, builder] : kRooms)
        if (static_cast<int>(id) == room) return builder(world);
}

}  // namespace hfc

// Each room of the game and its builder.
#include "app/room_table.h"

#include "gamestate/rooms.h"
#include "gamestate/title_screen.h"

namespace hfc {

void build_room(World& world, int room) {
    switch (static_cast<Room>(room)) {
        case Room::inicial:
            build_title_screen(world);
            return;
        case Room::escolha_save:
        case Room::tutorial:
            break;
    }
}

}  // namespace hfc

// Every screen and scene of the game, by name. Opening a room needs only this enum; app/ builds each one.
#pragma once

namespace hfc {

enum class Room : int {
    inicial,       // title
    escolha_save,  // save slots
    tutorial,      // tutorial menu
};

}  // namespace hfc

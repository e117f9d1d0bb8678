// Every room by its name, for the tools that report on rooms or visit them all.
#pragma once

#include <array>
#include <optional>

#include "gamestate/rooms.h"

namespace hfc::test {

// By the order of Room.
inline constexpr std::array<const char*, 52> kRoomNames{"inicial",
                                                        "escolha_save",
                                                        "configuracoes",
                                                        "tutorial",
                                                        "tutorial_geral",
                                                        "tutorial_jogadores",
                                                        "tutorial_treinadores",
                                                        "tutorial_estadios",
                                                        "tutorial_jogo",
                                                        "dificuldade",
                                                        "pais",
                                                        "nome_time",
                                                        "historia",
                                                        "controle_time",
                                                        "uniforme",
                                                        "menu",
                                                        "loja_goleiro",
                                                        "loja_defesa",
                                                        "loja_meio",
                                                        "loja_ataque",
                                                        "loja_tecnico",
                                                        "loja_estadio",
                                                        "eventos",
                                                        "calendar",
                                                        "times",
                                                        "classificacao",
                                                        "copa1",
                                                        "copa2",
                                                        "copa3",
                                                        "copa4",
                                                        "copa5",
                                                        "copa6",
                                                        "copa1_class",
                                                        "copa2_class",
                                                        "copa3_class",
                                                        "copa4_class",
                                                        "copa5_class",
                                                        "copa6_class",
                                                        "trofeus",
                                                        "banco",
                                                        "roleta",
                                                        "carta",
                                                        "jogo",
                                                        "jogoCOPA",
                                                        "partida",
                                                        "partida_escanteio",
                                                        "escanteio_cabeca",
                                                        "falta",
                                                        "disputa_penalti",
                                                        "defesa_partida",
                                                        "defesa_zagueiro",
                                                        "atacante"};
// Room::atacante is taken as the last room, so its number plus one is the count: 51 + 1 = 52. A
// room inserted before it makes that 53, and the build stops until the array has grown too. Only
// the count is compared, not the order: two names swapped would still compile and be reported for
// each other's rooms. A new name therefore goes at the same position its room has in Room, and a
// room added after atacante has to take its place in this check.
static_assert(static_cast<int>(Room::atacante) + 1 == static_cast<int>(kRoomNames.size()), "a name for every room");

// A room's name, "?" for a number that is no room.
[[nodiscard]] constexpr const char* room_name(int room) {
    // Both bounds are tested before the array is read, so 0 gives "inicial", 51 gives "atacante",
    // and -1 or 52 give "?". The size is turned into an int to keep the comparison signed, and the
    // index is turned into a size_t only once it is known not to be negative. The names and "?"
    // are string literals, so a caller may keep the pointer for as long as it likes.
    return room >= 0 && room < static_cast<int>(kRoomNames.size()) ? kRoomNames[static_cast<std::size_t>(room)] : "?";
}
// The cast picks the overload for numbers, which does the range check; without it the call would
// choose this same function and never end. Room::eventos becomes 22 and gives "eventos". The
// optional overload comes through here as well when it holds a room.
[[nodiscard]] constexpr const char* room_name(Room room) { return room_name(static_cast<int>(room)); }
// "none" before the first room.
[[nodiscard]] constexpr const char* room_name(std::optional<Room> room) { return room ? room_name(*room) : "none"; }

}  // namespace hfc::test

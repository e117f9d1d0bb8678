// Each room of the game and the function that builds it.
#include "app/room_table.h"

#include <utility>

#include "app/hub_screen.h"
#include "gamestate/new_game/country_screen.h"
#include "gamestate/new_game/difficulty_screen.h"
#include "gamestate/new_game/name_screen.h"
#include "gamestate/rooms.h"
#include "gamestate/settings_screen.h"
#include "gamestate/slot_screen.h"
#include "gamestate/title_screen.h"
#include "gamestate/tutorial/topic_screens.h"
#include "gamestate/tutorial/tutorial_menu.h"
#include "gamestate/uniform/uniform_screen.h"
#include "market/shop.h"
#include "market/squad_screen.h"

namespace hfc {

namespace {

using Builder = void (*)(World&);

// One room a line.
// clang-format off
constexpr std::pair<Room, Builder> kRooms[] = {
    {Room::inicial, build_title_screen},
    {Room::menu, build_menu},
    {Room::loja_goleiro, build_loja_goleiro},
    {Room::loja_defesa, build_loja_defesa},
    {Room::loja_meio, build_loja_meio},
    {Room::loja_ataque, build_loja_ataque},
    {Room::loja_tecnico, build_loja_tecnico},
    {Room::loja_estadio, build_loja_estadio},
    {Room::dificuldade, build_difficulty_screen},
    {Room::pais, build_country_screen},
    {Room::nome_time, build_name_screen},
    {Room::escolha_save, build_slot_screen},
    {Room::configuracoes, build_settings_screen},
    {Room::controle_time, build_hub_screen},
    {Room::uniforme, build_uniform_screen},
    {Room::tutorial, build_tutorial_menu},
    {Room::tutorial_jogadores, build_tutorial_jogadores},
    {Room::tutorial_estadios, build_tutorial_estadios},
    {Room::tutorial_treinadores, build_tutorial_treinadores},
    {Room::tutorial_geral, build_tutorial_geral},
    {Room::tutorial_jogo, build_tutorial_jogo},
};
// clang-format on

}  // namespace

void build_room(World& world, int room) {
    for (const auto& [id, builder] : kRooms)
        if (static_cast<int>(id) == room) return builder(world);
}

}  // namespace hfc

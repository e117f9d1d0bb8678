// Each room of the game and the function that builds it.
#include "app/room_table.h"

#include <utility>

#include "app/events_screen.h"
#include "app/hub_screen.h"
#include "scenes/attacker/attacker_scene.h"
#include "scenes/corner/corner_scene.h"
#include "scenes/defender/defender_scene.h"
#include "scenes/free_kick/free_kick_scene.h"
#include "scenes/header/header_scene.h"
#include "scenes/keeper_save/keeper_save_scene.h"
#include "scenes/shootout/shootout_scene.h"
#include "match/match_screen.h"
#include "match/shot/shot_scene.h"
#include "season/bank_screen.h"
#include "season/calendar.h"
#include "season/cup_screens.h"
#include "season/league_screens.h"
#include "season/trophy_cabinet.h"
#include "season/wheel.h"
#include "market/shop.h"
#include "market/squad_screen.h"
#include "story/intro_screen.h"
#include "story/letters_screen.h"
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
    {Room::historia, build_historia},
    {Room::controle_time, build_hub_screen},
    {Room::uniforme, build_uniform_screen},
    {Room::tutorial, build_tutorial_menu},
    {Room::tutorial_jogadores, build_tutorial_jogadores},
    {Room::tutorial_estadios, build_tutorial_estadios},
    {Room::tutorial_treinadores, build_tutorial_treinadores},
    {Room::tutorial_geral, build_tutorial_geral},
    {Room::tutorial_jogo, build_tutorial_jogo},
    {Room::eventos, build_eventos},
    {Room::banco, build_banco},
    {Room::roleta, build_roleta},
    {Room::carta, build_carta},
    {Room::jogo, build_jogo},
    {Room::jogoCOPA, build_jogoCOPA},
    {Room::partida, build_partida},
    {Room::partida_escanteio, build_partida_escanteio},
    {Room::escanteio_cabeca, build_escanteio_cabeca},
    {Room::defesa_partida, build_defesa_partida},
    {Room::falta, build_falta},
    {Room::disputa_penalti, build_disputa_penalti},
    {Room::defesa_zagueiro, build_defesa_zagueiro},
    {Room::atacante, build_atacante},
    {Room::times, build_times},
    {Room::classificacao, build_classificacao},
    {Room::calendar, build_calendar},
    {Room::trofeus, build_trofeus},
    {Room::copa1, build_copa<1>},
    {Room::copa2, build_copa<2>},
    {Room::copa3, build_copa<3>},
    {Room::copa4, build_copa<4>},
    {Room::copa5, build_copa<5>},
    {Room::copa6, build_copa<6>},
    {Room::copa1_class, build_copa_class<1>},
    {Room::copa2_class, build_copa_class<2>},
    {Room::copa3_class, build_copa_class<3>},
    {Room::copa4_class, build_copa_class<4>},
    {Room::copa5_class, build_copa_class<5>},
    {Room::copa6_class, build_copa_class<6>},
};
// clang-format on

}  // namespace

// Builds one room by calling its function from kRooms; Game::launch hands this function to World,
// which names a room by its number. The builders share one signature and get nothing but the
// world, so a room that needs a parameter has it fixed in the table: build_copa<3> and
// build_copa_class<3> are functions of their own for the third cup. A number without a row builds
// nothing and reports nothing, and the compiler does not notice a Room value left out of the
// table, so a new room needs its row here as well as its enum value.
void build_room(World& world, int room) {
    // A plain search from the top, where the first row with the number wins and a second row for
    // the same room would never be reached. The order of the rows therefore does not matter, and
    // neither do the enum's values, because the id is compared and not used as an index. The
    // return ends the search as soon as the builder has run; for Room::copa3 it passes the rows
    // above, calls build_copa<3>(world) and leaves.
    for (const auto& [id, builder] : kRooms)
        if (static_cast<int>(id) == room) return builder(world);
}

}  // namespace hfc

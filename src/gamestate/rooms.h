// Every screen and scene of the game, by name, and the way to open one and to ask which is shown. Opening a room
// needs only this header; app/ builds each one.
#pragma once

namespace hfc {

class World;

enum class Room : int {
    // Front end.
    inicial,         // title
    escolha_save,    // save slots
    configuracoes,   // settings
    tutorial,        // tutorial menu
    tutorial_geral,  // tutorial topics
    tutorial_jogadores,
    tutorial_treinadores,
    tutorial_estadios,
    tutorial_jogo,
    dificuldade,  // new game: difficulty, country, club name
    pais,
    nome_time,
    historia,       // intro story
    controle_time,  // club hub
    uniforme,
    // Market.
    menu,  // squad screen
    loja_goleiro,
    loja_defesa,
    loja_meio,
    loja_ataque,
    loja_tecnico,
    loja_estadio,
    // Season.
    eventos,
    calendar,
    times,          // league pre-match
    classificacao,  // league table
    copa1,
    copa2,
    copa3,
    copa4,
    copa5,
    copa6,  // cup pre-match by level
    copa1_class,
    copa2_class,
    copa3_class,
    copa4_class,
    copa5_class,
    copa6_class,  // cup bracket by level
    trofeus,
    banco,
    roleta,
    carta,  // letters
    // Match and scenes.
    jogo,               // league match
    jogoCOPA,           // cup match
    partida,            // shot scene
    partida_escanteio,  // corner
    escanteio_cabeca,   // header
    falta,              // free kick, wing cross, penalty
    disputa_penalti,    // shoot-out
    defesa_partida,     // keeper save
    defesa_zagueiro,    // defender
    atacante,           // attacking run
};

// Opens the room at the end of this frame, after its drawing.
void go_to(World& world, Room room);
// The room shown.
[[nodiscard]] Room current_room(const World& world);

// The pre-match and bracket rooms of a cup level (1 .. 6).
[[nodiscard]] Room sala_copa(int nivel);
[[nodiscard]] Room sala_chave(int nivel);

}  // namespace hfc

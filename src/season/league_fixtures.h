// The league's double round robin: the fixture table, the computer matches, the rounds the computer plays once the
// player's match is counted, the next opponent, and the season change with promotion and relegation.
#pragma once

#include <array>

#include "season/club_records.h"
#include "gamestate/career.h"
#include "runtime/random.h"

namespace hfc {

// One computer fixture: league records (2 .. 10), the first drawn first.
struct ConfrontoLiga {
    int primeiro;
    int segundo;
};

struct RodadaLiga {
    int adversario;  // the player's opponent
    std::array<ConfrontoLiga, 4> jogos;
};

// Round 1 .. 18; rounds 10 to 18 repeat rounds 1 to 9.
[[nodiscard]] const RodadaLiga& rodada(int r);

// The league record (2 .. 10) the club meets after `cont` league matches (0 .. 17); 0 once all 18 are played.
[[nodiscard]] int adversario_liga(int cont);

// A computer match: each side scores from 0 to its attack, the first side first; three points for the winner, one
// each for a draw.
void partida_automatica(Tabela& tabela, const ClubRecords& records, int primeiro, int segundo, Random& random);

// Plays the other four matches of the round the club has just played (when its matches played equal the week) and
// moves the week on. True when a round was played.
bool jogar_rodada(Tabela& tabela, const ClubRecords& records, Random& random);

// Division and cup level after a season, by promotion or relegation.
struct ProximaTemporada {
    int divisao;
    int copa;
};
[[nodiscard]] ProximaTemporada proxima_temporada(int divisao, int copa, bool subir, bool cair);

// The season change: the new division and cup level, week 1 with no matches, zero points, and the league clubs'
// once flags cleared so that they draw for the division now in force.
void mudar_temporada(Career& career, ClubRecords& records, bool subir, bool cair);

}  // namespace hfc

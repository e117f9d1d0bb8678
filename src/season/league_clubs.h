// The nine computer clubs of the league: their names by country and division, and their strengths drawn at random
// by division and difficulty.
#pragma once

#include <optional>

#include "season/club_records.h"
#include "gamestate/career.h"
#include "runtime/random.h"

namespace hfc {

// A range of whole numbers, both ends included.
struct FaixaForca {
    int min = 0;
    int max = 0;
};

struct ForcaClube {
    FaixaForca ataque;
    FaixaForca defesa;
};

// The strength ranges of a league club in division 1 .. 4 at difficulty 0 (easy) or 1 (medium); none outside.
[[nodiscard]] std::optional<ForcaClube> forca_liga(int divisao, int dificuldade);

// Draws a club's attack and then its defence from the ranges; outside them it changes nothing.
void atributos_times(Clube& clube, int divisao, int dificuldade, Random& random);

// The re-draw of league club timeN (n = 2 .. 10): unless its once flag is up, it takes the name of its place in the
// league of the country and division in force (kept when the country is none of the three), draws its strengths
// and raises the flag.
void redesenhar_time(ClubRecords& records, int n, const Valores& valores, Random& random);

// The re-draw of all nine, time2 first.
void redesenhar_liga(ClubRecords& records, const Valores& valores, Random& random);

}  // namespace hfc

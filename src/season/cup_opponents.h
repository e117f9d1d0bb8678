// The four cup opponents: each round's club drawn by cup level, country and difficulty, and which of them the club
// meets at each cup stage.
#pragma once

#include <optional>

#include "season/club_records.h"
#include "season/league_clubs.h"
#include "gamestate/career.h"
#include "runtime/random.h"

namespace hfc {

// The strength ranges of cup record timeNCOPA (n = 2 .. 5) at cup level 1 .. 6 and difficulty 0 or 1; none outside.
[[nodiscard]] std::optional<ForcaClube> forca_copa(int n, int copa, int dificuldade);

// One opponent's draw: a name from its list for the level and country, each as likely, then attack and defence.
// A level, country or difficulty out of range leaves the part that depends on it as it was.
void sortear_adversario(Clube& clube, int n, int copa, int pais, int dificuldade, Random& random);

// All four, the round-of-16 opponent first, for the cup level, country and difficulty in force.
void sortear_adversarios(ClubRecords& records, const Valores& valores, Random& random);

// The cup record (2 .. 5) met at cup stage 1 .. 8; 0 at stage 9 and outside, where the next opponent stays.
[[nodiscard]] int adversario_da_fase(int estagio);

}  // namespace hfc

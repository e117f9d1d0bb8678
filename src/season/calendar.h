// The season's 26 dates: which are league rounds and which cup legs, where NEXT MATCH leads from each, and the
// calendar screen with one mark per date.
#pragma once

#include <optional>

#include "gamestate/rooms.h"
#include "runtime/world.h"

namespace hfc {

inline constexpr int kDatas = 26;

enum class TipoData { liga, copa, nenhuma };

// Dates 3, 6, 10, 12, 15, 19, 22 and 25 are cup legs, the other eighteen of 1 .. 26 league rounds.
[[nodiscard]] TipoData tipo_data(int data);

struct RotaProximoJogo {
    std::optional<Room> sala;  // none: NEXT MATCH does nothing
    int calendario;            // the date afterwards
};

// Where NEXT MATCH leads from date `calendario` at cup level `copa`: a league date to the league pre-match screen,
// a cup date to the cup's pre-match screen, or, once out of the cup, over the cup date to the league. A won final
// that is not paid yet leads to the cup's bracket first, where its panel waits.
[[nodiscard]] RotaProximoJogo rota_proximo_jogo(int calendario, int copa, bool caiu, bool final_pendente = false);

// The frame of date mark `data`: 2 still to come, 1 the current date, 0 played (a cup date also once out of the
// cup). `antes` is the frame the mark shows, kept where the rule does not change it.
[[nodiscard]] int quadro_marca(int data, int calendario, bool caiu, int antes);

void build_calendar(World& world);

}  // namespace hfc

// The league table: the ten clubs ranked by points, the club's place, the promotion and relegation flags that the
// season-end panel sets, and the opening of that panel once all 18 rounds are complete.
#pragma once

#include <array>

#include "gamestate/career.h"
#include "runtime/world.h"

namespace hfc {

// The league records (1 .. 10) from the top row down: by points, highest first. Clubs level on points stand in the
// order the records were created, the player's club first, then time2 to time10.
[[nodiscard]] std::array<int, 10> classificar(const Tabela& tabela);

// The row (0 .. 9) of the player's club.
[[nodiscard]] int posicao_do_clube(const std::array<int, 10>& linhas);

// Rows 38 units apart; names at the table's position, points 170 units to the right.
inline constexpr double kLinhaTabela = 38;
inline constexpr double kColunaPontos = 170;

class LeagueTable : public Instance {
  public:
    LeagueTable();
    // The table's work of one frame, run by the league controller after the rounds it plays: the sort in the first
    // two frames, the club's place, and the season-end panel at week 19.
    void passo(World& world);
    void draw(const World& world, DrawList& out) const override;

    std::array<int, 10> linhas{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    bool carregar = true;  // the sort is still to be done
    int cont = 0;          // frames in which the sort has run
    bool parada = true;    // the season-end panel may still be opened
    bool subir = false;    // promotion, set by the season-end panel
    bool cair = false;     // relegation, likewise
    int lugar = 0;         // the club's row, the game value `pos`
};

}  // namespace hfc

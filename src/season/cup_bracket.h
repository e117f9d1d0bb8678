// The cup's 16-club bracket: fifteen tie boxes, the club's own path filled with its four drawn opponents and the
// other ties with the fixed clubs of the cup's level and country. Nothing of the other ties is played.
#pragma once

#include <string>
#include <utility>

#include "runtime/world.h"

namespace hfc {

// The fifteen boxes, left half then right half, rounds of 16 before quarter-finals.
enum class CaixaChave {
    tabelaOitavas,            // the club v time2COPA
    TabelaOitavasPC1,         // fixed club v time3COPA
    TabelaOitavasPC,          // fixed club v time4COPA
    TabelaOitavasPC2,         // fixed pair 1
    tabelaQuartas,            // the club v time3COPA
    tabelaQuartasPC,          // time4COPA v the winner of pair 1
    tabelaSemi,               // the club v time4COPA
    tabelaFinal,              // the club v time5COPA
    TabelaSemiPCDir,          // the winner of TabelaQuartasPCdir2 v time5COPA
    TabelaQuartasPCdir2,      // the winners of pairs 2 and 3
    TabelaQuartasPCDir,       // the winner of pair 4 v time5COPA
    TabelaOitavasPCDIREITA,   // fixed pair 2
    TabelaOitavasPCDIREITA2,  // fixed pair 3
    TabelaOitavasPCDIREITA3,  // fixed pair 4
    TabelaOitavasPCDIREITA4,  // fixed club v time5COPA
};
inline constexpr int kCaixas = 15;

// One of the club's own four ties.
[[nodiscard]] bool caixa_do_clube(CaixaChave caixa);
// The first cup stage at which the box is shown: 1 for the rounds of 16, then 3, 5 and 7.
[[nodiscard]] int caixa_desde(CaixaChave caixa);
// The box's fixed names, top and bottom, for a level and country; empty where a drawn club or the club stands.
[[nodiscard]] std::pair<std::string, std::string> nomes_fixos(CaixaChave caixa, int nivel, int pais);

class TieBox : public Instance {
  public:
    // The fixed names are chosen when the box is made, by the screen's level and the country.
    TieBox(CaixaChave caixa, int nivel, int pais);
    void draw(const World& world, DrawList& out) const override;

  private:
    CaixaChave caixa_;
    std::pair<std::string, std::string> fixos_;
};

// The fifteen boxes of a cup screen of level `nivel`.
void create_bracket(World& world, int nivel);

}  // namespace hfc

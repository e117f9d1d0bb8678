// Buying and selling: the two deals of the market as rules on the career. A deal either completes whole or
// changes nothing.
#pragma once

#include "gamestate/career.h"

namespace hfc {

enum class Desfecho {
    feito,         // the deal is done
    sem_lugar,     // every place of the family is taken
    sem_dinheiro,  // the price is above the cash
    recusado,      // no such entry or place, the entry is already in the squad, or the place is empty
};

// Buys entry `indice` of the family into its first free place: the price leaves the cash, the entry's attack and
// defence join the club totals, its values are copied into the attribute record and the place's owned-entry
// mirror names it. A stadium adds only its capacity. A coach's style and temper are recorded in `idioma`, the
// language his card was shown in.
Desfecho comprar(Career& c, Familia f, int indice, int idioma);

// Sells whatever stands in place `lugar` of the family for half its price, undoing everything its purchase did.
Desfecho vender(Career& c, Familia f, int lugar);

}  // namespace hfc

// The squad places of the six families as rules on the career: what stands where, what is owned, what is free.
#pragma once

#include "gamestate/career.h"

namespace hfc {

// The catalogue index in place `lugar` of the family, 0 when the place is empty or does not exist.
[[nodiscard]] int indice_no_lugar(const Career& c, Familia f, int lugar);

// The first empty place in place order, or -1 when every place of the family is taken.
[[nodiscard]] int primeiro_lugar_livre(const Career& c, Familia f);

// Entry `indice` stands in one of the family's places: it cannot be bought again.
[[nodiscard]] bool no_elenco(const Career& c, Familia f, int indice);

// Entry `indice` is named by one of the family's owned-entry mirrors: its card takes the owned look.
// The stadium family has no mirrors, so no stadium is ever marked.
[[nodiscard]] bool marcado(const Career& c, Familia f, int indice);

// The ten player places are filled: a match may start. The coach and the stadium are not required.
[[nodiscard]] bool elenco_completo(const Career& c);

// The price of entry `indice` of the family, 0 outside the catalogue.
[[nodiscard]] int preco(Familia f, int indice);

}  // namespace hfc

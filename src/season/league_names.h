// Display names of the nine computer clubs of the league, by country and division.
#pragma once

#include <string_view>

namespace hfc {

// Longest league club name, in characters; longer names are cut after a few letters and end in a full stop.
inline constexpr int kNomeTimeMaximo = 13;

// Name of league club record timeN (n = 2..10) in a league of country `pais` (0 Brazil, 1 England,
// 2 Spain) and division `divisao` (1 top .. 4 lowest). A record is a place in the league: after a change
// of division it carries another club's name. Empty when any argument is out of range, so the caller
// keeps the name it has.
[[nodiscard]] std::string_view nome_time_liga(int pais, int divisao, int n);

}  // namespace hfc

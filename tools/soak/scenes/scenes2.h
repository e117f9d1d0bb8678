// The rows of heirloom-soak scenes N for the free kick, the wing cross, the penalty, the shoot-out, the defending run
// and the attacking run.
#pragma once

#include <vector>

#include "soak/rows.h"

namespace hfc::soak {

// Adds a row for each of these scenes by squad (cheapest, best) and bot (aim, random; the defending run also by one
// that stands still), each played n times; the shoot-out's row plays n / 4 series and counts kicks (its goal and
// miss the kicks scored and missed), and fails when a series does not end in the bracket with its result.
void tarefas_cenas2(std::vector<Tarefa>& tarefas, int n);

// Defending must pay: over both squads, clearly fewer goals against (at most three quarters) when playing than when
// standing still. True when it does, or when the rows were not played.
[[nodiscard]] bool defender_compensa(const std::vector<Tarefa>& tarefas);

}  // namespace hfc::soak

// The rows of heirloom-soak scenes N for the open-play shot, the corner, the header and the keeper save.
#pragma once

#include <vector>

#include "soak/rows.h"

namespace hfc::soak {

// Adds a row for each of these scenes by squad (cheapest, best) and bot (aim, random), each played n times.
void tarefas_cenas1(std::vector<Tarefa>& tarefas, int n);

}  // namespace hfc::soak

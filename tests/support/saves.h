// Prepared slot files for tests and tools.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamestate/career.h"

namespace hfc::test {

// A folder's files before the game starts, as (name, content).
using Files = std::vector<std::pair<std::string, std::string>>;

// The two squads a test or a bot plays with: the cheapest takes the first entries of each player catalogue, the best
// the last ones.
enum class Elenco { mais_barato, melhor };

// A career that has been founded: a name, a country and a difficulty.
[[nodiscard]] Career founded_career(const std::string& name = "Aurora FC", int pais = 0);
// The slot file text of a career, as the save service writes it.
[[nodiscard]] std::string slot_text(const Career& career);
// The file of a founded career, changed by `edit` first.
[[nodiscard]] std::string founded_save(const std::function<void(Career&)>& edit = {});

// The squad's attributes, the goalkeeper and three of each outfield family, from the catalogues.
void preencher_elenco(Career& c, Elenco e);
// Every player place filled with some entry; the coach and the stadium stay empty.
void full_squad(Career& c);

// A founded club in the first slot with squad `e`, playing in division `divisao`.
[[nodiscard]] Files arquivos_com_elenco(Elenco e, int divisao = 4);
// The squad the gallery and the benchmark play with: the best the market sells, in the first slot.
[[nodiscard]] Files best_squad();
// A second leg at cup level `nivel` whose aggregate stands level at `gols` each: the bracket sends it to the shoot-out.
[[nodiscard]] Files arquivos_de_empate(int nivel = 2, int divisao = 2, int gols = 1);

}  // namespace hfc::test

// Prepared slot files for tests and the gallery.
#pragma once

#include <functional>
#include <string>

#include "gamestate/career.h"

namespace hfc::test {

// A career that has been founded: a name, a country and a difficulty.
[[nodiscard]] Career founded_career(const std::string& name = "Aurora FC", int pais = 0);
// The slot file text of a career, as the save service writes it.
[[nodiscard]] std::string slot_text(const Career& career);
// The file of a founded career, changed by `edit` first.
[[nodiscard]] std::string founded_save(const std::function<void(Career&)>& edit = {});

}  // namespace hfc::test

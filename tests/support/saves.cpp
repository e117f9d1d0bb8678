// Prepared slot files.
#include "support/saves.h"

#include "gamestate/slot_file.h"

namespace hfc::test {

Career founded_career(const std::string& name, int pais) {
    Career c;
    c.valores.nome = name;
    c.valores.pais = pais;
    return c;
}

std::string slot_text(const Career& career) { return career_text(career, Settings{}, "", SaveKind::service); }

std::string founded_save(const std::function<void(Career&)>& edit) {
    Career c = founded_career();
    if (edit) edit(c);
    return slot_text(c);
}

}  // namespace hfc::test

// The open save slot: its file's name, the career loaded from it and the save service's state.
#pragma once

#include <string>

#include "gamestate/career.h"

namespace hfc {

struct Slot {
    int numero = 1;       // 1 to 3
    std::string arquivo;  // ArquivoSave: "save1.ini" .. "save3.ini"
    Career career;
    bool salvar = false;       // the save request flag, served at the save service's next update
    bool save_failed = false;  // the last save could not be written
    // The file as it was read, kept aside as <name>.damaged before the first save over it, when it was damaged.
    bool damaged = false;
    std::string damaged_text;
};

}  // namespace hfc

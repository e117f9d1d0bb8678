// The player's program-wide settings: the language of every text and whether sound plays.
#pragma once

namespace hfc {

struct Settings {
    int idioma = 0;  // 0 English, 1 Portuguese, 2 Spanish
    int musica = 0;  // 0 sound on, 1 muted
};

}  // namespace hfc

// A text shown to the player in the game's three languages.
#pragma once

#include <string_view>

namespace hfc {

struct Tri {
    std::string_view en;
    std::string_view pt;
    std::string_view es;

    [[nodiscard]] constexpr std::string_view in(int idioma) const { return idioma == 1 ? pt : idioma == 2 ? es : en; }
};

}  // namespace hfc

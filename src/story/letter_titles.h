// The titles of the eight letters, as the letters screen lists them.
#pragma once

#include <array>

#include "ui/tri.h"

namespace hfc {

// Letter n at n - 1.
inline constexpr std::array<Tri, 8> kTitulosCartas{{
    {"Welcome grandson", "Bem-vindo neto", "Bienvenido."},
    {"First win", "Primeira vitória!", "Primera victoria!"},
    {"End of 4 division", "Fim da 4 divisão", "Fin de la 4 división"},
    {"End of 3 division", "Fim da 3 divisão", "Fin de la 3 división"},
    {"End of 2 division", "Fim da 2 divisão", "Fin de la 2 división"},
    {"End of 1 division", "Fim da 1 divisão", "Fin de la 1 división"},
    {"Continental trophy", "troféu continental", "trofeo continental"},
    {"World champion", "Campeão mundial", "Campeón del mundo"},
}};

}  // namespace hfc

// Slot-file keys of the squad places.
#include "gamestate/familia.h"

namespace hfc {

// Builds slot-file keys from a family's stems. Index keys after place 0 take even numbers and
// count keys odd ones, so the two share a stem without clashing.
std::string chave_lugar_indice(Familia f, int lugar) {
    std::string chave(familia_info(f).raiz_lugar);
    return lugar == 0 ? chave : chave + std::to_string(2 * lugar);
}

std::string chave_lugar_contagem(Familia f, int lugar) {
    return std::string(familia_info(f).raiz_lugar) + std::to_string(2 * lugar + 1);
}

std::string chave_comprado(Familia f, int lugar) {
    const std::string_view raiz = familia_info(f).raiz_comprado;
    // Without this check a stadium would get the bare key "1".
    return raiz.empty() ? std::string() : std::string(raiz) + std::to_string(lugar + 1);
}

}  // namespace hfc

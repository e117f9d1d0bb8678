// Squad-place rules, read straight from the career and the constant catalogues.
#include "market/places.h"

#include "market/catalogue.h"

namespace hfc {

int indice_no_lugar(const Career& c, Familia f, int lugar) {
    // The bounds are tested before the array is touched, so a bad place reads as empty.
    if (lugar < 0 || lugar >= familia_info(f).lugares) return 0;
    return c.lugares(f).lugar[static_cast<std::size_t>(lugar)].indice;
}

int primeiro_lugar_livre(const Career& c, Familia f) {
    for (int p = 0; p < familia_info(f).lugares; ++p)
        if (indice_no_lugar(c, f, p) == 0) return p;
    return -1;
}

bool no_elenco(const Career& c, Familia f, int indice) {
    // 0 marks an empty place; without this test any free place would match it.
    if (indice == 0) return false;
    for (int p = 0; p < familia_info(f).lugares; ++p)
        if (indice_no_lugar(c, f, p) == indice) return true;
    return false;
}

bool marcado(const Career& c, Familia f, int indice) {
    // An empty root name marks a family without mirrors. Index 0 is turned away because a sale
    // resets the mirror to 0.
    if (indice == 0 || familia_info(f).raiz_comprado.empty()) return false;
    for (int p = 0; p < familia_info(f).lugares; ++p)
        if (c.lugares(f).comprado[static_cast<std::size_t>(p)] == indice) return true;
    return false;
}

bool elenco_completo(const Career& c) {
    // One free place in any of the four families is enough to fail.
    for (Familia f : {Familia::goleiro, Familia::defesa, Familia::meio, Familia::ataque})
        if (primeiro_lugar_livre(c, f) >= 0) return false;
    return true;
}

// A missing row gives 0 rather than an error, and the deals rely on this to refuse unknown entries
// and empty places.
int preco(Familia f, int indice) {
    switch (f) {
        case Familia::tecnico: {
            const Tecnico* t = entrada_tecnico(indice);
            return t ? t->preco : 0;
        }
        case Familia::estadio: {
            const Estadio* e = entrada_estadio(indice);
            return e ? e->preco : 0;
        }
        default: {
            const Jogador* j = entrada_jogador(f, indice);
            return j ? j->preco : 0;
        }
    }
}

}  // namespace hfc

// The layers of the own players' range circles and labels.
#include "match/player_layers.h"

#include <algorithm>
#include <vector>

#include "match/kick_input.h"

namespace hfc {

namespace {

// The shown players in the order the figures are drawn: back to front, so that of two plates the lower on the
// screen lies over the higher, as the figures do.
std::vector<const JogadorMovel*> na_ordem_das_figuras(const World& world) {
    std::vector<const JogadorMovel*> out;
    for (const JogadorMovel* j : world.all<JogadorMovel>())
        if (j->visible) out.push_back(j);
    std::stable_sort(out.begin(), out.end(),
                     [](const JogadorMovel* a, const JogadorMovel* b) { return a->depth > b->depth; });
    return out;
}

}  // namespace

void CamadaAlcances::draw(const World& world, DrawList& out) const {
    for (const JogadorMovel* j : na_ordem_das_figuras(world)) j->desenhar_circulo(world, out);
}

void CamadaRotulos::draw(const World& world, DrawList& out) const {
    for (const JogadorMovel* j : na_ordem_das_figuras(world)) j->desenhar_rotulos(world, out);
}

void criar_camadas_dos_jogadores(World& world) {
    world.create<CamadaAlcances>({0, 0});
    world.create<CamadaRotulos>({0, 0});
}

}  // namespace hfc

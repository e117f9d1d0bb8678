// The own players' range circles and labels are drawn in layers of their own rather than with each figure: the
// circles lie on the grass, under every figure and under the stands' pictures (which stand over the backdrop at
// kDepthArquibancada), and the name plates and the stats panel lie over every figure, so that no opponent standing on
// a plate makes it read as his name.
#pragma once

#include "runtime/world.h"

namespace hfc {

inline constexpr int kDepthFundo = 2000;  // a scene's backdrop
inline constexpr int kDepthAlcances = 1990;
inline constexpr int kDepthArquibancada = 1980;
inline constexpr int kDepthRotulos = -2000;  // over the figures (at minus their y), under the arrows and pickers

class CamadaAlcances : public Instance {
  public:
    CamadaAlcances() { depth = kDepthAlcances; }
    void draw(const World& world, DrawList& out) const override;
};

class CamadaRotulos : public Instance {
  public:
    CamadaRotulos() { depth = kDepthRotulos; }
    void draw(const World& world, DrawList& out) const override;
};

// Both layers, for a scene whose own players show circles and labels.
void criar_camadas_dos_jogadores(World& world);

}  // namespace hfc

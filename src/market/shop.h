// The six shop screens: one catalogue page by page at the left, the family's squad places at the right, the
// status bar along the foot and the way back to the hub.
#pragma once

#include "gamestate/familia.h"
#include "runtime/world.h"

namespace hfc {

// The backdrop and heading of a shop.
class ShopScreen : public Instance {
  public:
    explicit ShopScreen(Familia familia);
    void draw(const World& world, DrawList& out) const override;

  private:
    Familia familia_;
};

void build_shop(World& world, Familia f);

void build_loja_goleiro(World& world);
void build_loja_defesa(World& world);
void build_loja_meio(World& world);
void build_loja_ataque(World& world);
void build_loja_tecnico(World& world);
void build_loja_estadio(World& world);

}  // namespace hfc

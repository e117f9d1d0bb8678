// The letters screen's desk: it lays the open letter on its paper, with the picture that comes with it.
#pragma once

#include "runtime/world.h"

namespace hfc {

class MesaCartas : public Instance {
  public:
    MesaCartas();
    void draw(const World& world, DrawList& out) const override;
};

}  // namespace hfc

// The status bar along the foot of the hub, the squad screen and the shops: the cash with the club's attack and
// defence, or in the stadium shop the cash with the fans and the stadium's capacity.
#pragma once

#include "runtime/world.h"

namespace hfc {

class DrawStatusJogadores : public Instance {
  public:
    DrawStatusJogadores();
    void draw(const World& world, DrawList& out) const override;
};

// Puts the status bar on the screen being built.
void create_status_bar(World& world);

}  // namespace hfc

// The cup controller of the cup screens: the opponent of the coming round as the match's next opponent, the cup's
// title, and the two clubs' names, attack and defence.
#pragma once

#include "ui/tri.h"
#include "runtime/world.h"

namespace hfc {

// The cup's title at level 1 .. 6 for a country (0 Brazil, 1 England, 2 Spain), in the three languages.
[[nodiscard]] Tri titulo_copa(int nivel, int pais);

class ControlTimesCopa : public Instance {
  public:
    explicit ControlTimesCopa(int nivel);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

  private:
    int nivel_;
};

}  // namespace hfc

// A row of the uniform panel between its two arrows: the icon of its piece and which design of how many is shown.
#pragma once

#include "gamestate/uniform/uniform_picker.h"

namespace hfc {

class UniformRow : public Instance {
  public:
    explicit UniformRow(Peca peca);
    void draw(const World& world, DrawList& out) const override;

  private:
    Peca peca_;
};

}  // namespace hfc

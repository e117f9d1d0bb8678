// An arrow of the uniform screen: a release on it steps its picker one design up or down, with a click.
#pragma once

#include "gamestate/uniform/uniform_picker.h"

namespace hfc {

class UniformArrow : public Instance {
  public:
    // `passo` is +1 for the plus arrow and -1 for the minus arrow, which is the plus arrow mirrored.
    UniformArrow(Peca peca, int passo);

    void on_release(World& world, int touch, Vec2 at) override;

    [[nodiscard]] Peca peca() const { return peca_; }
    [[nodiscard]] int passo() const { return passo_; }

  private:
    Peca peca_;
    int passo_;
};

}  // namespace hfc

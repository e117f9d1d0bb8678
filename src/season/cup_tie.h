// The club's two-legged cup tie on the cup screens: the decision after a second leg (through, out, or penalties
// when the aggregate is level), the cup-won panel after the final, and the first-leg score between the legs.
#pragma once

#include "gamestate/career.h"
#include "runtime/world.h"

namespace hfc {

enum class DecisaoCopa {
    nenhuma,   // no decision due
    passou,    // through to the next round
    caiu,      // out of the cup
    penaltis,  // level on aggregate: the shoot-out decides
    campeao,   // the final is won
};

// The decision due at the cup stage, with its changes to the tie; the caller shows what follows and saves.
DecisaoCopa decidir_eliminatoria(Career& career);

// The club's own tie on a cup screen of level `nivel`: it decides a second leg and shows the first leg's score.
class CupTie : public Instance {
  public:
    explicit CupTie(int nivel);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

  private:
    int nivel_;
};

}  // namespace hfc

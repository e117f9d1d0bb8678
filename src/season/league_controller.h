// The league controller of both league screens: the season change when it is due, the computer's matches of the
// round just played, the next opponent for the match, and on the pre-match screen the sheet of the coming round.
#pragma once

#include "runtime/world.h"

namespace hfc {

class LeagueTable;

class ControlTimes : public Instance {
  public:
    // `pre_jogo`: it draws the pre-match sheet (the league pre-match screen).
    explicit ControlTimes(bool pre_jogo);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

  private:
    bool pre_jogo_;
};

}  // namespace hfc

// The tips box: during the first six league weeks of the first season, one hint in a dark box at the foot of the
// screen. Any screen can hold one; the club's week and season decide what it shows.
#pragma once

#include <array>
#include <string>

#include "gamestate/tutorial/tips.h"
#include "runtime/world.h"

namespace hfc {

class TipsBox : public Instance {
  public:
    TipsBox();

    // Fills the six texts in the language of this moment; they stay so while the box lives.
    void on_create(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    // The tip shown in a week of a season: 1 to 6 in the first six weeks of season 1, else 0 for none.
    [[nodiscard]] static int tip_for(int temporada, int cont2);

    std::array<std::string, kTipCount> texto;  // tips 1 to 6
};

// Puts a tips box on the current screen; it keeps to the camera view by itself. The screen needs a slot open.
TipsBox& create_tips_box(World& world);

}  // namespace hfc

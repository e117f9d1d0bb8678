// PLAY on the pre-match screens: a match starts only with every player place filled, and never while the
// season-end panel stands.
#pragma once

#include "gamestate/career.h"
#include "ui/button.h"
#include "runtime/world.h"

namespace hfc {

// The goalkeeper and the three defenders, midfielders and forwards are bought; the coach and stadium are not needed.
[[nodiscard]] bool time_completo(const Career& career);

// PLAY on a pre-match screen: from the league pre-match screen it opens the league match, from a cup pre-match screen
// the cup match.
class Testebotao : public Button {
  public:
    explicit Testebotao(const Settings& settings);
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
};

Testebotao& create_play_button(World& world, Vec2 at);

}  // namespace hfc

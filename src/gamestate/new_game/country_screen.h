// The second screen of a new game: the country whose league and cups the club plays in.
#pragma once

#include "ui/settings.h"
#include "ui/tri.h"
#include "runtime/world.h"

namespace hfc {

// A flag card with its country's name above it. A press clicks and shows no pressed look; a release sets `pais`
// and opens the club-name screen.
class CountryButton : public Instance {
  public:
    CountryButton(const Settings& settings, int pais);
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

    int pais;  // 0 Brazil, 1 England, 2 Spain

  private:
    const Settings& settings_;
};

void build_country_screen(World& world);

}  // namespace hfc

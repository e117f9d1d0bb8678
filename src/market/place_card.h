// The card of one squad place of one family: it shows whoever stands there and, released on in the family's
// shop, asks whether to sell him.
#pragma once

#include "gamestate/familia.h"
#include "runtime/world.h"

namespace hfc {

inline constexpr int kPlaceCardDepth = -100;  // in front of the screen, behind any open box

class PlaceCard : public Instance {
  public:
    PlaceCard(Familia familia, int lugar);

    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

    [[nodiscard]] Familia familia() const { return familia_; }
    [[nodiscard]] int lugar() const { return lugar_; }

  private:
    Familia familia_;
    int lugar_;
};

// Creates the place cards of the family at their shop's places.
void create_place_cards(World& world, Familia f);

}  // namespace hfc

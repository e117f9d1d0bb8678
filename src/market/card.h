// The card of one catalogue entry on a shop page, for any of the six families: it draws the entry from the
// constant catalogue and, released on in its family's shop, asks whether to buy it.
#pragma once

#include "gamestate/familia.h"
#include "runtime/world.h"

namespace hfc {

class EntryCard : public Instance {
  public:
    EntryCard(Familia familia, int indice);

    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

    [[nodiscard]] Familia familia() const { return familia_; }
    [[nodiscard]] int indice() const { return indice_; }

  private:
    Familia familia_;
    int indice_;
};

// The look of a card of the four player families and the coach family, shared with the place cards: the face,
// the name, the price and the values of entry `indice` around `at`, at `alpha`. The goalkeeper's place shows
// neither attack nor kick; a forward's face stands 3 units further right on his place card.
enum class CardUse { catalogo, lugar };
void draw_person_values(DrawList& out, int idioma, Familia f, int indice, Vec2 at, double alpha, CardUse use);

// The card picture and its frame for a person of the family.
struct CardLook {
    const Picture* picture;
    int frame;
};
[[nodiscard]] CardLook person_card(Familia f, CardUse use);

}  // namespace hfc

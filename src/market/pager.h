// A shop's pages: which page is shown, the creation of its cards, and the previous and next page buttons.
#pragma once

#include <vector>

#include "gamestate/familia.h"
#include "runtime/world.h"

namespace hfc {

class Pager : public Instance {
  public:
    explicit Pager(Familia familia);

    // Creates the cards of the page shown when they are due: at the first update and after a page change.
    void on_update(World& world) override;

    // Turns `step` pages (+1 or -1). Refused on the first or last page, while the new page's cards are still to
    // come, and while a question or notice is open.
    bool turn(World& world, int step);

    [[nodiscard]] int pagina() const { return pagina_; }  // 1-based
    [[nodiscard]] Familia familia() const { return familia_; }

  private:
    Familia familia_;
    int pagina_ = 1;
    bool cartas_feitas_ = false;
    bool virando_ = false;        // a change waits for its cards; no further change until they exist
    std::vector<Handle> cartas_;  // the cards of the page shown
};

// The entries of page `pagina` (1-based) of the family, in card order.
[[nodiscard]] std::vector<int> entradas_da_pagina(Familia f, int pagina);

class PageButton : public Instance {
  public:
    PageButton(Handle pager, int step);
    void on_release(World& world, int touch, Vec2 at) override;

  private:
    Handle pager_;
    int step_;
};

// Where the two page buttons stand, in the view.
inline constexpr Vec2 kPreviousPageAt{96, 468};
inline constexpr Vec2 kNextPageAt{459, 468};

}  // namespace hfc

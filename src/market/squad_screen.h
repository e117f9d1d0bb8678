// The squad screen: the places of one position at a time, chosen with four tabs over the place panel, beside a
// tactics board that marks every place of the squad.
#pragma once

#include <optional>

#include "gamestate/familia.h"
#include "runtime/world.h"

namespace hfc {

class SquadScreen : public Instance {
  public:
    SquadScreen();
    void draw(const World& world, DrawList& out) const override;

    // The position whose place cards are shown; none after a tab press until its release.
    std::optional<Familia> mostrada;
};

class BotaoEscolha : public Instance {
  public:
    BotaoEscolha(Handle screen, Familia posicao);

    // A press hides the place cards shown so far, a release on the tab shows its position's.
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void on_leave(World& world) override;
    void draw(const World& world, DrawList& out) const override;

  private:
    void hide_place_cards(World& world) const;

    Handle screen_;
    Familia posicao_;
};

// The place-card area of the squad screen, in the view.
inline constexpr Vec2 kAreaLugaresMin{570, 158};
inline constexpr Vec2 kAreaLugaresMax{975, 500};

void build_menu(World& world);

}  // namespace hfc

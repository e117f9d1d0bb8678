// NEXT MATCH on the events screen: from the current date to the league or cup pre-match screen.
#pragma once

#include "ui/button.h"
#include "runtime/world.h"

namespace hfc {

// The routing of one release: may step over a cup date and opens the screen of the date; does nothing at date 27.
void proximo_jogo(World& world);

// Botao_jogarIMPORTANTE, the green button that leads on.
class NextMatchButton : public Button {
  public:
    explicit NextMatchButton(const Settings& settings);
};

// Places NEXT MATCH; the events screen stands it at (500, 380).
NextMatchButton& create_next_match_button(World& world, Vec2 at = {500, 380});

}  // namespace hfc

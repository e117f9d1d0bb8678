// NEXT MATCH on the events screen: from the current date to the league or cup pre-match screen.
#pragma once

#include "ui/button.h"
#include "runtime/world.h"

namespace hfc {

// The routing of one release: may step over a cup date and opens the screen of the date; does nothing at date 27.
void proximo_jogo(World& world);

// The green button of the events screen that leads on to the next date's screen.
class BotaoJogarImportante : public Button {
  public:
    explicit BotaoJogarImportante(const Settings& settings);
};

// Places NEXT MATCH; the events screen stands it at (500, 380).
BotaoJogarImportante& create_next_match_button(World& world, Vec2 at = {500, 380});

}  // namespace hfc

// The third screen of a new game: the club's name, typed on the on-screen keyboard or a hardware one.
#pragma once

#include "ui/button.h"
#include "runtime/world.h"

namespace hfc {

// START: shown, and taking the pointer, only while `nome` is a real name; its release clicks and opens the intro.
class StartButton : public Button {
  public:
    explicit StartButton(const Settings& settings);
    void on_update(World& world) override;
};

// Builds the club-name screen: the keyboard across the top of the view, the prompt, the field and START below,
// and the back button, which returns to the country screen.
void build_name_screen(World& world);

}  // namespace hfc

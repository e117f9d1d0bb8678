// The ways from the title to the screens that tests and tools start from, clicked as a player would.
#pragma once

#include "support/driver.h"

namespace hfc::test {

// START, then slot n (0 to 2): the hub of a founded club, else the first new-game screen.
void open_slot(Driver& d, int n = 0);
// The events screen: the first slot's hub, then PLAY.
void open_events(Driver& d);
// A new game in the first slot, on the club-name screen: easy, Brazil.
void reach_name_screen(Driver& d);

}  // namespace hfc::test

// Steps and prepared saves that the screens of several subsystems share on their way from the title.
#pragma once

#include <functional>
#include <string_view>

#include "gallery/screens.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "scenes/scene_fixture.h"
#include "match/banner.h"
#include "gamestate/career.h"

namespace gallery {

using hfc::Vec2;
namespace places = hfc::test::places;
using hfc::test::Driver;
using Reach = std::function<void(Driver&)>;

// A folder whose first slot holds a founded club.
Files founded();
// A founded club with every player place filled, changed by `edit`.
Files match_day(const std::function<void(hfc::Career&)>& edit = {});
using hfc::test::best_squad;
using hfc::test::open_events;
using hfc::test::open_slot;
using hfc::test::reach_name_screen;
// The first slot, then one click: on the hub of a founded club, else on the first new-game screen.
Reach hub_click(Vec2 at);
// Types on the on-screen keys by their labels; '^' taps the caps key first.
void tap_keys(Driver& d, std::string_view keys);

// A cup of level `nivel` at stage `fase`, with the tie so far.
std::function<void(hfc::Career&)> cup_at(int nivel, int fase, double eu = 0, double voce = 0, bool decidir = false,
                                         int pais = 0);

// An action scene opened from the match room, then `then`.
Reach scene(hfc::Cena cena, const Reach& then);

}  // namespace gallery

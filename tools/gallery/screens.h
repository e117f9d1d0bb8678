// The gallery's screens: each is a picture name and the clicks that reach it from the title, with the save files the
// game finds in its folder. Other tools may walk the same list to visit every screen.
#pragma once

#include <functional>
#include <vector>

#include "support/driver.h"
#include "support/saves.h"

namespace gallery {

using hfc::test::Files;

struct Screen {
    const char* name;                               // the picture is <name>.<en|pt|es>.png
    std::function<void(hfc::test::Driver&)> reach;  // from the title, in the chosen language
    Files files = {};
};

// Each subsystem's screens, in the gallery's order.
std::vector<Screen> front_end_screens();
std::vector<Screen> market_screens();
std::vector<Screen> season_screens();
std::vector<Screen> match_screens();
std::vector<Screen> scene_screens();
std::vector<Screen> story_screens();

// Every screen above, in one list.
const std::vector<Screen>& all_screens();

}  // namespace gallery

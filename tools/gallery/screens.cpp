// Every subsystem's screens in one list.
#include "gallery/screens.h"

namespace gallery {

// Joins the lists the subsystem functions return, in the order they are named, into one static
// vector built on the first call and shared by later ones.
const std::vector<Screen>& all_screens() {
    static const std::vector<Screen> list = [] {
        std::vector<Screen> all;
        for (auto subsystem :
             {front_end_screens, market_screens, season_screens, match_screens, scene_screens, story_screens}) {
            std::vector<Screen> some = subsystem();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return list;
}

}  // namespace gallery

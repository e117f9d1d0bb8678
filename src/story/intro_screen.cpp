// The intro page and its panel controller; the controller makes the arrow when the sixth panel shows.
#include "story/intro_screen.h"

#include "story/intro.h"
#include "ui/decor.h"
#include "art/story/story_art.h"

namespace hfc {

void build_historia(World& world) {
    world.create<Decor>({0, 0}, pictures::intro_page());
    world.create<Historia>({0, 0});
}

}  // namespace hfc

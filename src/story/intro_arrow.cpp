// The arrow's picture points back; mirrored, it points on. Its release drops the cached pictures before the hub
// opens, as opening a slot does.
#include "story/intro_arrow.h"

#include "gamestate/context.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"
#include "art/story/story_art.h"

namespace hfc {

BotaoAvancar::BotaoAvancar() {
    picture = &pictures::intro_arrow();
    scale = {-1, 1};
    clickable = true;
    depth = 50;
}

void BotaoAvancar::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    play_sound(world, Som::click2);
    world.release_textures();
    go_to(world, Room::controle_time);
}

}  // namespace hfc

// Playing the game's sounds by name: the world's sound commands carry the number, every caller names the Som.
#pragma once

#include "art/sounds/sounds.h"
#include "runtime/world.h"

namespace hfc {

inline void play_sound(World& world, Som som) { world.play(static_cast<int>(som)); }
inline void loop_sound(World& world, Som som) { world.loop(static_cast<int>(som)); }
inline void stop_sound(World& world, Som som) { world.stop(static_cast<int>(som)); }

}  // namespace hfc

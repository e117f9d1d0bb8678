// The uniform screen: one large shirt in the dressing room, dressed by four pickers with their arrows, and the
// club's name on the crest's ribbon.
#pragma once

#include "runtime/world.h"

namespace hfc {

void build_uniform_screen(World& world);

// Copies the designs the four pickers show into the slot's Status and asks for a save: what leaving the screen does.
void store_uniform(World& world);

}  // namespace hfc

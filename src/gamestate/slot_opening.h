// Opening a save slot: its file is read into a career, the random source is seeded, and a started game goes to the
// club hub while any other begins the new-game flow.
#pragma once

#include "runtime/world.h"

namespace hfc {

// Opens slot 1 to 3. A file that exists but cannot be read leaves the slot shut, with a notice.
void open_slot(World& world, int numero);

}  // namespace hfc

// Writing the open slot: the slot file, then the settings file.
#pragma once

#include "gamestate/context.h"
#include "gamestate/slot_file.h"
#include "ui/tri.h"

namespace hfc {

// What a save stored. The slot file is the save: once it is written the save has succeeded, even when the sound and
// language settings after it could not be stored.
enum class Saved { nothing, slot_only, slot_and_settings };

// Writes the slot file and then the settings file now; a file that cannot be written stays whole as it was.
[[nodiscard]] Saved save_slot(Context& ctx, SaveKind kind);

// The long-lived save service: serves the save request flag at its update and tells the player what a save missed.
class SaveService : public Instance {
  public:
    SaveService();
    void on_update(World& world) override;

    // The notice told at the last save and the screen it stood on. A save served in the frame that leaves a screen
    // (a back button, the post-match panel) tells it there, and the screen takes it along: the service tells it
    // again on the next one.
    const Tri* told = nullptr;
    int told_in = -1;
};

// Tells the player, in the current language, that a save failed, or that it stored the slot but not the settings;
// the latter once, until a later save stores the settings again.
void tell_save(World& world, Saved saved);

}  // namespace hfc

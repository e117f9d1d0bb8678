// Writing the open slot: all or nothing, the slot file and then the settings file.
#pragma once

#include "gamestate/context.h"
#include "gamestate/slot_file.h"

namespace hfc {

// Writes the slot file and the settings file now; false, with the old files whole, when either cannot be written.
[[nodiscard]] bool save_slot(Context& ctx, SaveKind kind);

// The long-lived save service: serves the save request flag at its update and tells the player when a save fails.
class SaveService : public Instance {
  public:
    SaveService();
    void on_update(World& world) override;
};

// Shows the short notice that a save failed, in the current language.
void show_save_failed(World& world);

}  // namespace hfc

// The manual save button: writes the slot at once (all but the uniform) and says "SAVED GAME!" for two seconds.
#pragma once

#include "runtime/instance.h"

namespace hfc {

class ManualSaveButton : public Instance {
  public:
    ManualSaveButton();
    void on_release(World& world, int touch, Vec2 at) override;
};

// "SAVED GAME!" in white, 35 left of and 60 below the button, for two seconds.
class SavedNotice : public Instance {
  public:
    void on_create(World& world) override;
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
};

}  // namespace hfc

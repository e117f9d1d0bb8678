// The back buttons: no pressed look, nothing at the press, the back click at the release, then their rule.
#pragma once

#include <functional>

#include "ui/button.h"
#include "runtime/world.h"

namespace hfc {

// A back button at the fixed return place, or elsewhere. `hidden` (if given) hides it and makes it inert while true.
class BackButton : public Button {
  public:
    BackButton(const Settings& settings, Action action, std::function<bool(const World&)> hidden = {});
    void on_update(World& world) override;
    void on_release(World& world, int touch, Vec2 at) override;

  private:
    std::function<bool(const World&)> hidden_;
};

inline constexpr Vec2 kReturnPlace{950, 42};

// The back-to-hub button of an ordinary screen: opens the club hub. `before` runs first (the uniform stores itself,
// the settings request a save).
BackButton& create_back_to_hub(World& world, std::function<void(World&)> before = {},
                               std::function<bool(const World&)> hidden = {});
// The back-to-events button: opens the events screen after `before` (the letters screen closes its letter).
BackButton& create_back_to_events(World& world, std::function<void(World&)> before = {},
                                  std::function<bool(const World&)> hidden = {});
// The back-to-title button of the save-slot screen and the tutorial menu: opens the title.
BackButton& create_back_to_title(World& world);

}  // namespace hfc

// The shared button: a press shows its pressed frame and clicks, a release on it acts, the pointer leaving it lets go.
#pragma once

#include <functional>

#include "ui/settings.h"
#include "ui/tri.h"
#include "runtime/world.h"

namespace hfc {

class Button : public Instance {
  public:
    enum class Feel {
        ordinary,  // pressed frame and click at the press, action at the release
        back,      // no pressed look, nothing at the press, the back click at the release
        quiet,     // no pressed look and no sound
    };
    using Action = std::function<void(World&)>;

    Button(const Settings& settings, const Picture& picture, Tri label, Action action, Feel feel = Feel::ordinary);

    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void on_leave(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    // The label's face and size; the button font unless changed.
    TextStyle label_style;
    Tri label;
    Feel feel;

  protected:
    const Settings& settings_;
    Action action_;
};

}  // namespace hfc

// Back buttons and their common rules.
#include "gamestate/back_buttons.h"

#include "gamestate/context.h"
#include "art/ui_pictures.h"

namespace hfc {

BackButton::BackButton(const Settings& settings, Action action, std::function<bool(const World&)> hidden)
    : Button(settings, pictures::back_button(), Tri{}, std::move(action), Feel::back), hidden_(std::move(hidden)) {}

void BackButton::on_update(World& world) {
    visible = !(hidden_ && hidden_(world));
    clickable = visible;
}

void BackButton::on_release(World& world, int touch, Vec2 at) {
    if (!visible) return;
    Button::on_release(world, touch, at);
}

BackButton& create_back_to_hub(World& world, std::function<void(World&)> before,
                               std::function<bool(const World&)> hidden) {
    return world.create<BackButton>(
        kReturnPlace, context(world).settings,
        [before = std::move(before)](World& w) {
            if (before) before(w);
            go_to(w, Room::controle_time);
        },
        std::move(hidden));
}

BackButton& create_back_to_events(World& world, std::function<void(World&)> before,
                                  std::function<bool(const World&)> hidden) {
    return world.create<BackButton>(
        kReturnPlace, context(world).settings,
        [before = std::move(before)](World& w) {
            if (before) before(w);
            go_to(w, Room::eventos);
        },
        std::move(hidden));
}

BackButton& create_back_to_squad(World& world, Vec2 at) {
    return world.create<BackButton>(at, context(world).settings, [](World& w) { go_to(w, Room::menu); });
}

BackButton& create_back_to_title(World& world) {
    return world.create<BackButton>(kReturnPlace, context(world).settings, [](World& w) { go_to(w, Room::inicial); });
}

}  // namespace hfc

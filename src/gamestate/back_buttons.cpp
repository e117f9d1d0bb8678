// Back buttons and their common rules.
#include "gamestate/back_buttons.h"

#include "gamestate/context.h"
#include "art/front/ui_pictures.h"

namespace hfc {

// Makes back buttons that leave one room for another. The optional `before` step and the target
// room are folded into a single action, which Button receives together with the back feel. An
// update settles whether the button shows and takes touches, and a release consults that result
// before it reaches Button.
BackButton::BackButton(const Settings& settings, Action action, std::function<bool(const World&)> hidden)
    : Button(settings, pictures::back_button(), Tri{}, std::move(action), Feel::back), hidden_(std::move(hidden)) {}

void BackButton::on_update(World& world) {
    // An empty `hidden_` means the button always shows; calling it unchecked would throw.
    visible = !(hidden_ && hidden_(world));
    clickable = visible;
}

void BackButton::on_release(World& world, int touch, Vec2 at) {
    // A touch can begin while the button shows and end after the rule has hidden it; that release
    // must not change rooms.
    if (!visible) return;
    Button::on_release(world, touch, at);
}

namespace {

BackButton& create_back_to(World& world, Room room, std::function<void(World&)> before,
                           std::function<bool(const World&)> hidden) {
    return world.create<BackButton>(
        kReturnPlace, context(world).settings,
        [room, before = std::move(before)](World& w) {
            // Runs ahead of go_to, so whatever it stores is in place when the room change is
            // requested.
            if (before) before(w);
            go_to(w, room);
        },
        std::move(hidden));
}

}  // namespace

BackButton& create_back_to_hub(World& world, std::function<void(World&)> before,
                               std::function<bool(const World&)> hidden) {
    return create_back_to(world, Room::controle_time, std::move(before), std::move(hidden));
}

BackButton& create_back_to_events(World& world, std::function<void(World&)> before,
                                  std::function<bool(const World&)> hidden) {
    return create_back_to(world, Room::eventos, std::move(before), std::move(hidden));
}

BackButton& create_back_to_title(World& world) {
    return world.create<BackButton>(kReturnPlace, context(world).settings, [](World& w) { go_to(w, Room::inicial); });
}

}  // namespace hfc

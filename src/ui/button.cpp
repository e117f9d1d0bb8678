// The shared button's feel and look.
#include "ui/button.h"

#include "ui/label.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

// Keeps references to the settings and the picture, so both must outlive the button. The label may
// fill 86% of the picture's width: 172 units on a picture 200 wide.
Button::Button(const Settings& settings, const Picture& picture_, Tri label_, Action action, Feel feel_)
    : label_style(centred(Font::button, 24)),
      label(label_),
      feel(feel_),
      settings_(settings),
      action_(std::move(action)) {
    picture = &picture_;
    clickable = true;
    label_style.fit_width = picture_.size.x * 0.86;
}

void Button::on_press(World& world, int touch, Vec2) {
    if (touch != 0 || feel != Feel::ordinary) return;
    frame = 1;
    play_sound(world, Som::click);
}

void Button::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    if (feel == Feel::ordinary) frame = 0;
    if (feel == Feel::back) play_sound(world, Som::click2);
    // An empty std::function would throw if called, so a button without an action skips it.
    if (action_) action_(world);
}

void Button::on_leave(World&) {
    if (feel == Feel::ordinary) frame = 0;
}

void Button::draw(const World& world, DrawList& out) const {
    Instance::draw(world, out);
    const std::string_view text = label.in(settings_.idioma);
    if (text.empty()) return;
    TextStyle style = label_style;
    // The label's limit follows the button's scale; at half scale 172 units become 86, so the text
    // keeps within the shrunken picture.
    style.fit_width = label_style.fit_width * scale.x;
    // A pressed label sits 5 units lower than a resting one, moving with the pressed frame.
    const Vec2 press_shift = shown_frame() == 1 ? Vec2{0, 3} : Vec2{0, -2};
    shadowed_text(out, text, style, pos + press_shift);
}

}  // namespace hfc

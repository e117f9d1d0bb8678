// The popup's look and its two ways of closing.
#include "ui/popup.h"

#include "ui/label.h"
#include "art/front/ui_pictures.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr Tri kYes{"YES", "SIM", "SÍ"};
constexpr Tri kNo{"NO", "NÃO", "NO"};

// Tests a box given by its centre, edges included.
bool inside(Vec2 p, Vec2 centre, Vec2 size) {
    return p.x >= centre.x - size.x / 2 && p.x <= centre.x + size.x / 2 && p.y >= centre.y - size.y / 2 &&
           p.y <= centre.y + size.y / 2;
}

}  // namespace

Popup::Popup(const Settings& settings, std::string message, std::function<void(World&)> closed, Closes closes)
    : settings_(settings), message_(std::move(message)), closed_(std::move(closed)), closes_(closes) {
    picture = &pictures::popup_panel();
    frame = 1;  // the notice's look; a question draws the other
    clickable = true;
    depth = kPopupDepth;
}

void Popup::on_create(World& world) { world.set_modal(handle()); }

Shape Popup::shape() const {
    // The whole room: nothing beneath a popup can be touched.
    return Shape{{Box{{-1e6, -1e6}, {1e6, 1e6}}}};
}

// With on_press the popup closes here; otherwise the press only arms it and on_release() does the
// closing.
void Popup::on_press(World& world, int touch, Vec2) {
    if (touch != 0) return;
    if (closes_ == Closes::on_press)
        close(world);
    else
        armed_ = true;
}

void Popup::on_release(World& world, int touch, Vec2) {
    if (touch == 0 && armed_) close(world);
}

// closed_ is a member read after destroy(), so this order relies on the instance still existing
// when that call returns.
void Popup::close(World& world) {
    world.destroy(*this);
    if (closed_) closed_(world);
}

void Popup::draw(const World& world, DrawList& out) const {
    const Vec2 v = world.view_pos();
    // Starts at the view's position, so the dimming covers the screen wherever the view stands in
    // the room, and comes before the panel so as to lie beneath it.
    out.rect(Box{v, v + world.geometry().view_size}, kBlack, 0.45);
    Instance::draw(world, out);
    TextStyle style = centred(Font::notice, 26);
    style.wrap = 520;
    style.fit_height = 150;
    shadowed_text(out, message_, style, pos + Vec2{0, -30});
}

Question::Question(const Settings& settings, std::string message) : Popup(settings, std::move(message)) {}

void Question::on_create(World& world) {
    // The base call makes the question modal; without it the screen below would still take the
    // pointer. The id is taken here because ask() reads it as soon as create() returns.
    Popup::on_create(world);
    id_ = world.next_question_id();
}

void Question::on_press(World& world, int touch, Vec2 at) {
    if (touch != 0) return;
    const Vec2 size = pictures::small_button().size;
    armed_ = true;
    // With pos at (400, 300), YES is centred on (280, 380) and NO on (520, 380). A press off both
    // still arms the question, so the pointer may slide onto a button before letting go.
    pressed_ = inside(at, pos + yes_offset(), size) ? 0 : inside(at, pos + no_offset(), size) ? 1 : -1;
    if (pressed_ >= 0) play_sound(world, Som::click);
}

void Question::on_release(World& world, int touch, Vec2 at) {
    if (touch != 0 || !armed_) return;
    const Vec2 size = pictures::small_button().size;
    // The release point decides, not pressed_: a press on YES let go over NO answers no. Let go
    // off both, the question stays open.
    const int chosen = inside(at, pos + yes_offset(), size) ? 0 : inside(at, pos + no_offset(), size) ? 1 : -1;
    pressed_ = -1;
    if (chosen < 0) return;
    world.answer(id_, chosen == 0);
    world.destroy(*this);
}

// Replaces the notice's drawing rather than extending it: the panel shows frame 0, and the message
// sits higher and shorter. Centred at -50 and at most 130 tall, it ends by +15, above the buttons
// centred at +80.
void Question::draw(const World& world, DrawList& out) const {
    const Vec2 v = world.view_pos();
    out.rect(Box{v, v + world.geometry().view_size}, kBlack, 0.45);
    out.picture(*picture, 0, pos);
    TextStyle style = centred(Font::notice, 24);
    style.wrap = 520;
    style.fit_height = 130;
    shadowed_text(out, message_, style, pos + Vec2{0, -50});
    const Picture& b = pictures::small_button();
    const TextStyle label = centred(Font::button, 24);
    out.picture(b, pressed_ == 0 ? 1 : 0, pos + yes_offset());
    out.picture(b, pressed_ == 1 ? 1 : 0, pos + no_offset());
    shadowed_text(out, kYes.in(settings_.idioma), label, pos + yes_offset());
    shadowed_text(out, kNo.in(settings_.idioma), label, pos + no_offset());
}

// The view's position is added to half its size: a view at (100, 0) measuring 800 by 600 puts the
// question at (500, 300).
int ask(World& world, const Settings& settings, std::string message) {
    const Vec2 centre = world.view_pos() + world.geometry().view_size * 0.5;
    return world.create<Question>(centre, settings, std::move(message)).id();
}

}  // namespace hfc

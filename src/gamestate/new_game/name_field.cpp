// The club-name field's update, blink and drawing.
#include "gamestate/new_game/name_field.h"

#include "gamestate/context.h"
#include "ui/label.h"
#include "art/front/new_game_art.h"
#include "art/paint/fonts.h"
#include "runtime/utf8.h"

namespace hfc {

namespace {

constexpr Vec2 kNoticeAt{505, 300};  // in the camera view

}  // namespace

NameField::NameField() {
    picture = &pictures::name_field();
    clickable = true;
}

void NameField::on_create(World& world) {
    career(world).valores.nome = kPlaceholderName;
    pisca = 1;
    set_timer(kBlinkTimer, kShownFrames);
}

void NameField::on_timer(World&, int timer) {
    if (timer != kBlinkTimer) return;
    pisca = pisca == 1 ? 0 : 1;
    set_timer(kBlinkTimer, pisca == 1 ? kShownFrames : kBlankFrames);
}

void NameField::on_press(World& world, int, Vec2) {
    // Only the placeholder goes: a shown name would be refilled at once, but the keys would flash back for a
    // frame at ten characters.
    std::string& nome = career(world).valores.nome;
    if (nome == kPlaceholderName) nome.clear();
}

void NameField::on_update(World& world) {
    std::string& nome = career(world).valores.nome;
    if (world.touch(0).down && nome == kPlaceholderName) nome.clear();
    tamanho = static_cast<int>(character_count(nome));
    if (nome != kPlaceholderName) nome = std::string(first_characters(world.typed_text(), kNameLimit));
}

void NameField::draw(const World& world, DrawList& out) const {
    if (tamanho == kNameLimit) {
        // The same words in every language; the black copy lies one unit to the right only.
        const TextStyle white = centred(Font::notice, 24);
        TextStyle black = white;
        black.colour = kBlack;
        out.text("Max characters", black, kNoticeAt + world.view_pos() + Vec2{1, 0});
        out.text("Max characters", white, kNoticeAt + world.view_pos());
    }
    if (pisca == 0) return;
    Instance::draw(world, out);
    std::string shown = career(world).valores.nome;
    if (shown.empty()) return;
    // Drawn as typed on one line: no '#' breaks here, and a stray line break from a hardware keyboard shows as a space.
    for (char& c : shown)
        if (c == '\n' || c == '\r') c = ' ';
    TextStyle style = centred(Font::notice, 44);
    style.fit_width = 380;
    TextStyle black = style;
    black.colour = kBlack;
    out.text(shown, black, pos + Vec2{1, 2});
    out.text(shown, style, pos);
}

}  // namespace hfc

// What each key does in its update and how it draws.
#include "gamestate/new_game/keys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "gamestate/context.h"
#include "gamestate/new_game/keyboard.h"
#include "gamestate/new_game/name_field.h"
#include "ui/label.h"
#include "art/front/new_game_art.h"
#include "art/paint/fonts.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"
#include "runtime/utf8.h"

namespace hfc {

namespace {

// Turns pointer touches into typed text. In its update a key finds the keyboard through its
// handle, moves to its place on it, tests the pointer and, on a release, edits the world's
// typed-text buffer or the keyboard's shared modes. Character and space keys stop working once the
// name is full, while delete carries on so that the name can be shortened.
constexpr double kLabelSize = 28;

std::string in_case(const std::string& s, bool upper) {
    std::string out = s;
    for (char& c : out) {
        // toupper and tolower are undefined for negative values, which a plain char may hold.
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(u) : std::tolower(u));
    }
    return out;
}

}  // namespace

bool typing_open(const World& world) {
    const NameField* field = world.first<NameField>();
    // Without a name field there is no limit to reach, so typing stays open.
    return !field || field->tamanho < kNameLimit;
}

Key::Key(Handle keyboard, Vec2 offset, Vec2 size)
    : width(size.x), height(size.y), offsetX(offset.x), offsetY(offset.y), keyboard_(keyboard) {
    depth = kDepth;
}

Keyboard* Key::keyboard(const World& world) const { return world.get<Keyboard>(keyboard_); }

// The keyboard anchors itself at the start of the frame, so the keys pick up its new place in that
// same frame.
void Key::follow(const Keyboard& kb) { pos = kb.pos + Vec2{offsetX, offsetY}; }

// Returns the keyboard only when the key may type. With a full name the key still moves along but
// is forced up, so it can't stay pressed when typing opens again.
Keyboard* Key::follow_while_typing(World& world) {
    Keyboard* kb = keyboard(world);
    if (!kb) return nullptr;
    follow(*kb);
    if (typing_open(world)) return kb;
    set_pressed(false);
    return nullptr;
}

bool Key::inside(const World& world) const {
    const Vec2 p = world.touch_pos(0);
    // `pos` is the key's centre, so half the size is allowed on each side; the edge itself is
    // outside.
    return std::abs(p.x - pos.x) < width / 2 && std::abs(p.y - pos.y) < height / 2;
}

bool Key::held_on(const World& world) const { return any_held(world) && inside(world); }

// Where the press began is not remembered: sliding onto another key and letting go there fires
// that one.
bool Key::fires(const World& world) const { return any_released(world) && inside(world); }

// Sets depth along with the state, so a pressed key is one step apart from its neighbours.
void Key::set_pressed(bool now) {
    pressed = now ? 1 : 0;
    depth = now ? kDepth - 1 : kDepth;
}

void Key::draw_cap(DrawList& out, const Picture& cap, int cap_frame) const {
    out.picture(cap, cap_frame, pos, {width / cap.size.x, height / cap.size.y});
}

void Key::draw_label(DrawList& out, std::string_view text) const {
    if (text.empty()) return;
    TextStyle style = centred(Font::notice, kLabelSize);
    // Leaves a tenth of the key's width free on either side.
    style.fit_width = width * 0.8;
    TextStyle black = style;
    black.colour = kBlack;
    out.text(std::string(text), black, pos + Vec2{1, 1});
    out.text(std::string(text), style, pos);
}

CharacterKey::CharacterKey(Handle keyboard, Vec2 offset, Vec2 size, std::string letter_, std::string alt1_, Vec2 hint)
    : Key(keyboard, offset, size),
      letter(std::move(letter_)),
      alt1(std::move(alt1_)),
      currentKey(letter),
      hintWidth(hint.x),
      hintHeight(hint.y) {}

void CharacterKey::on_update(World& world) {
    Keyboard* kb = follow_while_typing(world);
    if (!kb) return;
    if (kb->altLock == 0) {
        // Rewritten at each update, so the label shows the case that a release would type.
        letter = in_case(letter, kb->capsLock == 1);
        currentKey = letter;
    } else {
        // Empty for letters below the top row, whose caps are then drawn blank.
        currentKey = alt1;
    }
    set_pressed(held_on(world));
    if (pressed == 1) {
        std::string& nome = career(world).valores.nome;
        // The placeholder goes at the press, before the release adds the first character.
        if (nome == kPlaceholderName) nome.clear();
    }
    if (fires(world)) {
        world.typed_text() += currentKey;
        // Capitals last for one letter. This follows the append, which used the case set earlier
        // in this update.
        if (kb->altLock == 0) kb->capsLock = 0;
        play_sound(world, Som::tecla);
    }
}

void CharacterKey::draw(const World& world, DrawList& out) const {
    const Keyboard* kb = keyboard(world);
    if (!kb || !typing_open(world)) return;
    draw_cap(out, pictures::letter_key(), pressed);
    draw_label(out, currentKey);
    // The count belongs to the keyboard, not the key, so a finger sliding on after a long hold
    // sees the next bubble at once.
    if (pressed == 0 || kb->holdTimer <= kBubbleAfter) return;
    // Over the key, but kept inside the view: the top row's bubble would stand above it.
    double top = pos.y - 2 * height;
    // With height 50 and a key 40 below the view's top, the bubble would start at -60; the lift of
    // 60 brings it to 0, and the character below moves from -35 to 25.
    const double lift = std::max(0.0, world.view_pos().y - top);
    top += lift;
    const Picture& bubble = pictures::key_bubble();
    out.picture(bubble, 0, {pos.x - hintWidth / 2, top}, {hintWidth / bubble.size.x, hintHeight / bubble.size.y});
    if (currentKey.empty()) return;
    TextStyle big = centred(Font::notice, kLabelSize * 1.5);
    big.fit_width = hintWidth * 0.8;
    out.text(currentKey, big, {pos.x, pos.y - 1.5 * height + lift});
}

void CapsKey::on_update(World& world) {
    Keyboard* kb = keyboard(world);
    if (!kb || kb->altLock == 1) return;  // switched off in digits mode
    follow(*kb);
    set_pressed(held_on(world));
    if (fires(world)) {
        // Pressing again before a letter is typed disarms the capitals.
        kb->capsLock = kb->capsLock == 1 ? 0 : 1;
        play_sound(world, Som::tecla);
    }
}

void CapsKey::draw(const World& world, DrawList& out) const {
    const Keyboard* kb = keyboard(world);
    if (!kb || kb->altLock == 1 || !typing_open(world)) return;
    // Lit while pressed to arm, or while armed and let go.
    const bool lit = (pressed == 1) != (kb->capsLock == 1);
    draw_cap(out, pictures::function_key(), lit ? 1 : 0);
    draw_cap(out, pictures::caps_icon(), kb->capsLock);
}

void ModeKey::on_update(World& world) {
    Keyboard* kb = keyboard(world);
    if (!kb) return;
    follow(*kb);
    set_pressed(held_on(world));
    if (fires(world)) {
        kb->altLock = kb->altLock == 1 ? 0 : 1;
        // Returning to letters therefore starts in lower case.
        kb->capsLock = 0;
        play_sound(world, Som::tecla);
    }
}

void ModeKey::draw(const World& world, DrawList& out) const {
    const Keyboard* kb = keyboard(world);
    if (!kb || !typing_open(world)) return;
    draw_cap(out, pictures::function_key(), pressed);
    draw_label(out, kb->altLock == 0 ? "123" : "ABC");
}

void DeleteKey::on_update(World& world) {
    Keyboard* kb = keyboard(world);
    // Uses the keyboard directly instead of follow_while_typing, which would disable deletion at
    // the name limit.
    if (!kb) return;
    follow(*kb);
    set_pressed(held_on(world));
    if (pressed == 1) {
        if (++holdTimer > kRepeatAfter) {
            // Stepping back by kRepeatEvery, not to zero, means the long first wait is served
            // once; later repeats come every kRepeatEvery frames.
            holdTimer -= kRepeatEvery;
            drop_last_character(world.typed_text());
            play_sound(world, Som::tecla);
        }
    } else {
        holdTimer = 0;
    }
    // A tap too short to repeat deletes its one character here.
    if (fires(world)) {
        drop_last_character(world.typed_text());
        play_sound(world, Som::tecla);
    }
}

void DeleteKey::draw(const World&, DrawList& out) const {
    draw_cap(out, pictures::function_key(), pressed);
    draw_cap(out, pictures::delete_icon(), 0);
}

void SpaceBar::on_update(World& world) {
    // The null result covers both a missing keyboard and a full name.
    if (!follow_while_typing(world)) return;
    set_pressed(held_on(world));
    if (fires(world)) {
        world.typed_text() += ' ';
        play_sound(world, Som::tecla);
    }
}

void SpaceBar::draw(const World& world, DrawList& out) const {
    if (!typing_open(world)) return;
    draw_cap(out, pictures::space_key(), pressed);
}

}  // namespace hfc

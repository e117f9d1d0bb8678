// The keys of the on-screen keyboard. Each follows the keyboard's corner and reads the pointer itself: a key is
// pressed while any button is held with the first touch strictly inside it, and fires in the frame a button is let
// go there, wherever the press began.
#pragma once

#include <string>
#include <string_view>

#include "runtime/instance.h"

namespace hfc {

class Keyboard;

class Key : public Instance {
  public:
    // `offset` is the key's centre from the keyboard's top-left corner; `size` its width and height.
    Key(Handle keyboard, Vec2 offset, Vec2 size);

    int pressed = 0;
    double width;
    double height;
    double offsetX;
    double offsetY;

    static constexpr int kDepth = 0;  // a pressed key stands one closer, above the others

  protected:
    [[nodiscard]] Keyboard* keyboard(const World& world) const;
    void follow(const Keyboard& kb);
    // Follows the keyboard and returns it while the name has room to type into; otherwise the key lets go, and null.
    [[nodiscard]] Keyboard* follow_while_typing(World& world);
    [[nodiscard]] bool inside(const World& world) const;
    [[nodiscard]] bool held_on(const World& world) const;
    [[nodiscard]] bool fires(const World& world) const;
    void set_pressed(bool now);
    // The key's picture stretched over its rectangle.
    void draw_cap(DrawList& out, const Picture& cap, int cap_frame) const;
    void draw_label(DrawList& out, std::string_view text) const;

  private:
    Handle keyboard_;
};

// While the name has fewer than ten characters, the character keys and the space bar show and take the pointer.
[[nodiscard]] bool typing_open(const World& world);

// A letter, or the dot. In letters mode it shows its letter, in capitals while they are armed; in digits mode
// its digit, or nothing below the top row. Firing types what it shows and disarms capitals.
class CharacterKey : public Key {
  public:
    CharacterKey(Handle keyboard, Vec2 offset, Vec2 size, std::string letter, std::string alt1, Vec2 hint);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    std::string letter;      // its letter, or "."
    std::string alt1;        // its digits-mode character; "" below the top row
    std::string currentKey;  // what it shows and types now
    double hintWidth;        // the bubble shown over it while it is held long
    double hintHeight;

    static constexpr int kBubbleAfter = 30;  // frames any button must be held before the bubble shows
};

// Arms or disarms capitals; absent in digits mode.
class CapsKey : public Key {
  public:
    using Key::Key;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
};

// Switches between letters and digits, disarming capitals.
class ModeKey : public Key {
  public:
    using Key::Key;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
};

// Removes the buffer's last character at a release on it, and over and over while it is held.
class DeleteKey : public Key {
  public:
    using Key::Key;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    int holdTimer = 0;  // frames held, lowered by kRepeatEvery at each repeat

    static constexpr int kRepeatAfter = 40;
    static constexpr int kRepeatEvery = 10;
};

class SpaceBar : public Key {
  public:
    using Key::Key;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
};

}  // namespace hfc

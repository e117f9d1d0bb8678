// The keyboard's layout, anchoring and tray.
#include "gamestate/new_game/keyboard.h"

#include <cmath>

#include "gamestate/new_game/keys.h"
#include "art/front/new_game_art.h"
#include "runtime/world.h"

namespace hfc {

namespace {

// Lays out an on-screen keyboard, keeps it on the view's bottom edge and holds the mode state its
// keys share. Creation fixes the size, anchors the tray and then spawns the keys, which receive a
// handle to the keyboard and their offset from it. Design lengths pass through sx and sy, so those
// need the size to be set first.
constexpr const char* kLetters = "qwertyuiopasdfghjklzxcvbnm";
constexpr const char* kDigits = "1234567890";  // the top row's digits-mode characters

struct Row {
    int first;  // index into kLetters
    int count;
    double x;       // design x of the row's first key
    int rows_down;  // design steps of 60 below the top row
};
// The rows cover kLetters without gaps: 0 to 9, 10 to 18 and 19 to 25.
constexpr Row kRows[] = {{0, 10, 50, 0}, {10, 9, 88, 1}, {19, 7, 166, 2}};

}  // namespace

bool any_held(const World& world) { return world.touch(0).down || world.touch(1).down; }
bool any_released(const World& world) { return world.touch(0).released || world.touch(1).released; }

Keyboard::Keyboard() {
    picture = &pictures::keyboard_tray();
    depth = 10;
}

// At a width of 1000, sx(74) is 89.16, rounded to 89.
int Keyboard::sx(double v) const { return static_cast<int>(std::lround(v * keyboardWidth / kDesignWidth)); }
int Keyboard::sy(double v) const { return static_cast<int>(std::lround(v * keyboardHeight / kDesignHeight)); }

void Keyboard::on_create(World& world) {
    capsLock = 0;
    altLock = 0;
    holdTimer = 0;
    keyboardWidth = static_cast<int>(std::lround(world.geometry().view_size.x));
    // A view 1000 wide gives a height of 562.
    keyboardHeight = static_cast<int>(std::lround(keyboardWidth * 281.0 / 500.0));
    // Must follow the size, which it uses, and precede the keys, which are placed from `pos`.
    anchor(world);

    const Handle me = handle();
    const Vec2 letter_size{static_cast<double>(sx(74)), static_cast<double>(sy(54))};
    const Vec2 bubble_size{static_cast<double>(sx(94)), static_cast<double>(sy(84))};
    const Vec2 wide_size{static_cast<double>(sx(104)), static_cast<double>(sy(54))};
    for (const Row& row : kRows) {
        // Each length is scaled by itself, so a row's y is a sum of scaled steps.
        int y = sy(28);
        // At height 562 the third row lands at 26 + 56 + 56 = 138.
        for (int i = 0; i < row.rows_down; ++i) y += sy(60);
        for (int i = 0; i < row.count; ++i) {
            const int index = row.first + i;
            const std::string letter(1, kLetters[index]);
            // Only the top row has digits; the other letters get an empty alternative.
            const std::string alt1 = index < 10 ? std::string(1, kDigits[index]) : std::string();
            const Vec2 offset{static_cast<double>(sx(row.x) + i * sx(78)), static_cast<double>(y)};
            world.create<CharacterKey>(pos + offset, me, offset, letter_size, letter, alt1, bubble_size);
        }
    }
    auto at = [&](double x, double y) { return Vec2{static_cast<double>(sx(x)), static_cast<double>(sy(y))}; };
    world.create<CapsKey>(pos + at(70, 148), me, at(70, 148), wide_size);
    world.create<DeleteKey>(pos + at(725, 148), me, at(725, 148), wide_size);
    world.create<SpaceBar>(pos + at(400, 208), me, at(400, 208),
                           Vec2{static_cast<double>(sx(304)), static_cast<double>(sy(54))});
    world.create<ModeKey>(pos + at(100, 208), me, at(100, 208), wide_size);
    // The full stop is the same in both modes, so it stays available among the digits.
    world.create<CharacterKey>(pos + at(600, 208), me, at(600, 208), letter_size, ".", ".", bubble_size);
}

void Keyboard::anchor(const World& world) {
    const RoomGeometry& g = world.geometry();
    // Subtracting the height puts the tray's lower edge on the view's.
    pos = Vec2{g.view_pos.x, g.view_pos.y + g.view_size.y - keyboardHeight};
}

void Keyboard::on_begin_frame(World& world) {
    world.want_text_entry();  // the hardware keyboard types here, the space bar included
    anchor(world);
    // Two touches held together still add one per frame, and the count restarts only when both are
    // up.
    holdTimer = any_held(world) ? holdTimer + 1 : 0;
}

void Keyboard::draw(const World&, DrawList& out) const {
    // One factor for both axes keeps the tray picture's proportions.
    const double s = keyboardWidth / picture->size.x;
    out.picture(*picture, 0, pos, {s, s});
}

}  // namespace hfc

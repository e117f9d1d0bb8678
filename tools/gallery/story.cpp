// The gallery's story screens: the six intro panels and the letters.
#include "gallery/reach.h"
#include "support/saves.h"

namespace gallery {
namespace {

// The intro of a new club with a ten-letter name, on panel `panel` (1 to 6).
Reach intro(int panel) {
    return [=](Driver& d) {
        reach_name_screen(d);
        tap_keys(d, "^Wanderlust");
        d.click(places::kNameStart);
        for (int i = 1; i < panel; ++i) {
            d.wait(15);
            d.click({500, 250});
        }
    };
}

// Every letter unlocked, the first two read.
Files all_letters() {
    return {{"save1.ini", hfc::test::founded_save([](hfc::Career& c) {
                 c.valores.nome = "Wanderlust";
                 c.cartas.carta_existe.fill(true);
                 c.cartas.check_box[0] = c.cartas.check_box[1] = true;
                 c.cartas.pos_liga = {1, 0, 9, 1};
             })}};
}

// The letters screen with letter `open` shown (0 for none).
Reach letter(int open) {
    return [=](Driver& d) {
        open_events(d);
        d.click(places::kLetters);
        if (open > 0) d.click(places::letter(open));
    };
}

}  // namespace

std::vector<Screen> story_screens() {
    return {
        {"room_historia", intro(1)},
        {"room_historia-2", intro(2)},
        {"room_historia-3", intro(3)},
        {"room_historia-4", intro(4)},
        {"room_historia-5", intro(5)},
        {"room_historia-6", intro(6)},
        {"room_carta", letter(0), founded()},
        {"room_carta-all", letter(0), all_letters()},
        {"room_carta-1", letter(1), all_letters()},
        {"room_carta-2", letter(2), all_letters()},
        {"room_carta-3", letter(3), all_letters()},
        {"room_carta-4", letter(4), all_letters()},
        {"room_carta-5", letter(5), all_letters()},
        {"room_carta-6", letter(6), all_letters()},
        {"room_carta-7", letter(7), all_letters()},
        {"room_carta-8", letter(8), all_letters()},
    };
}

}  // namespace gallery

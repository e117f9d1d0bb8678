// The intro played from the club-name screen: the six panels come on their timer or at the player's clicks, the
// arrow comes once with the sixth, and only the arrow leads on, to the club hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "story/intro.h"
#include "story/intro_arrow.h"
#include "story/intro_text.h"
#include "gamestate/context.h"
#include "art/sounds/sounds.h"

namespace hfc {
namespace {

using test::Driver;

constexpr Vec2 kPage{500, 250};  // on the page, clear of the arrow

// Opens the intro of a founded club straight away; the frame it opens in counts as frame 0.
void open_intro(Driver& d) {
    go_to(d.game().world(), Room::historia);
    d.wait();
    ASSERT_EQ(d.room(), Room::historia);
}

// Plays `frames` frames of the intro, the pointer released on each frame listed (pressed on the frame before), and
// gives the frame each panel came on (panel 1 at 0, -1 for never) and the most arrows there ever were at once.
struct Play {
    std::array<int, 6> shown{0, -1, -1, -1, -1, -1};
    std::size_t arrows = 0;
    bool arrow_with_sixth = false;
};

Play play(Driver& d, const std::vector<int>& releases, int frames) {
    Play out;
    World& world = d.game().world();
    for (int f = 1; f <= frames; ++f) {
        const bool press_now = std::find(releases.begin(), releases.end(), f + 1) != releases.end();
        const bool release_now = std::find(releases.begin(), releases.end(), f) != releases.end();
        if (release_now)
            d.release();
        else if (press_now)
            d.press(kPage);
        else
            d.wait();
        const Historia* h = world.first<Historia>();
        if (!h) break;
        for (std::size_t q = 0; q < 6; ++q)
            if (h->quadro[q] && out.shown[q] < 0) {
                out.shown[q] = f;
                if (q == 5) out.arrow_with_sixth = world.exists<BotaoAvancar>();
            }
        out.arrows = std::max(out.arrows, world.all<BotaoAvancar>().size());
    }
    return out;
}

TEST(Intro, PanelsComeOnTheirTimerAndAtClicksWithoutPostponingTheTimer) {
    struct Case {
        const char* what;
        std::vector<int> releases;  // frames at 60 a second
        std::array<int, 6> shown;
    };
    const Case cases[] = {
        {"no click: 0, 5, 7.5, 10, 15.5 and 21 s", {}, {0, 300, 450, 600, 930, 1260}},
        {"one click at 1 s", {60}, {0, 60, 300, 450, 780, 1110}},
        {"three releases within 0.25 s show one panel", {10, 20, 24}, {0, 10, 300, 450, 780, 1110}},
        {"five releases 0.25 s apart show them all", {2, 17, 32, 47, 62}, {0, 2, 17, 32, 47, 62}},
        {"a click between timed panels", {360}, {0, 300, 360, 450, 780, 1110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driver d(1, {{"save1.ini", test::founded_save()}});
        test::open_slot(d);
        open_intro(d);
        const Play p = play(d, c.releases, 1500);
        EXPECT_EQ(p.shown, c.shown);
        EXPECT_TRUE(p.arrow_with_sixth);
        EXPECT_EQ(p.arrows, 1u);
        EXPECT_EQ(d.room(), Room::historia);  // nothing but the arrow leads on
    }
}

TEST(Intro, PlaysFromStartToTheHubThroughTheArrowAlone) {
    Driver d;
    test::open_slot(d);
    ASSERT_TRUE(d.click_label("EASY"));
    Vec2 at;
    ASSERT_TRUE(d.find_label("Brazil", at));
    d.click(at + Vec2{0, 80});
    d.type("WWWWWWWWWW");
    d.click({120, 470});  // below the keyboard, clear of the field and START
    d.wait(2);
    ASSERT_TRUE(d.click_label("START"));
    ASSERT_EQ(d.room(), Room::historia);
    const Slot& slot = *d.game().context().slot;
    const Career before = slot.career;

    // Panel 1 names the club whole; the panels still to come are not drawn.
    EXPECT_TRUE(d.shows(textoIntro(1, 0, "WWWWWWWWWW")));
    EXPECT_FALSE(d.shows(textoIntro(2, 0, "WWWWWWWWWW")));
    for (int i = 0; i < 5; ++i) {
        d.click(kPage);
        d.wait(15);
    }
    EXPECT_TRUE(d.shows(textoIntro(5, 0, "WWWWWWWWWW")));
    EXPECT_TRUE(d.shows(textoIntro(6, 0, "WWWWWWWWWW")));
    d.click(kPage);
    d.wait(120);
    ASSERT_EQ(d.room(), Room::historia);
    EXPECT_FALSE(slot.salvar);
    EXPECT_EQ(slot.career.valores.nome, before.valores.nome);
    EXPECT_EQ(slot.career.valores.Money, before.valores.Money);

    d.take_sounds();
    d.press(test::places::kIntroArrow);
    d.release();
    EXPECT_EQ(d.take_sounds(), std::vector<Som>{Som::click2});
    d.wait();
    EXPECT_EQ(d.room(), Room::controle_time);
    EXPECT_TRUE(d.frame().release_textures);  // with the hub's first frame
}

}  // namespace
}  // namespace hfc

// The uniform screen, reached from the hub: its four pickers and their arrows, what leaving it keeps and saves, and
// the club's name on the crest.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "gamestate/context.h"
#include "gamestate/slot_file.h"
#include "gamestate/uniform/crest_name_label.h"
#include "gamestate/uniform/uniform_arrow.h"
#include "gamestate/uniform/uniform_picker.h"
#include "art/front/uniform_art.h"
#include "art/paint/fonts.h"
#include "art/paint/raster.h"
#include "art/sounds/sounds.h"

namespace hfc {
namespace {

using test::places::kBack;
constexpr Vec2 kUniformButton = test::places::kUniform;

constexpr Peca kPecas[] = {Peca::camisa, Peca::escudo, Peca::adorno1, Peca::adorno2};

// A founded club in slot 1, its career changed by `edit` first.
std::vector<std::pair<std::string, std::string>> club(const std::function<void(Career&)>& edit = {}) {
    return {{"save1.ini", test::founded_save(edit)}};
}

void open_uniform(test::Driver& d) {
    test::open_slot(d);
    d.click(kUniformButton);
    ASSERT_EQ(d.room(), Room::uniforme);
}

// The design a piece shows in the last frame, or -1 when it is not drawn.
int shown(const test::Driver& d, Peca peca) {
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* p = std::get_if<DrawPicture>(&c); p && p->picture == &picture_of(peca)) return p->frame;
    return -1;
}

void click_arrow(test::Driver& d, Peca peca, int passo) {
    for (const UniformArrow* a : d.game().world().all<UniformArrow>())
        if (a->peca() == peca && a->passo() == passo) return d.click(a->pos);
    FAIL() << "no such arrow";
}

TEST(Uniform, ANewClubOpensWithEveryPieceAtItsFirstDesign) {
    test::Driver d(1, club());
    open_uniform(d);
    for (Peca peca : kPecas) EXPECT_EQ(shown(d, peca), 0) << static_cast<int>(peca);
    // Frame counts: the second ornament's rule is written for exactly five designs.
    EXPECT_GE(pictures::uniform_shirt().frames, 8);
    EXPECT_GE(pictures::uniform_crest().frames, 8);
    EXPECT_GE(pictures::uniform_ornament1().frames, 6);
    EXPECT_EQ(pictures::uniform_ornament2().frames, 5);
}

TEST(Uniform, ArrowsStepRoundThePieceAndClick) {
    const int shirts = pictures::uniform_shirt().frames;
    struct Case {
        Peca peca;
        int start;  // as the slot file holds it
        int passo;
        int expected;
    };
    const Case cases[] = {
        {.peca = Peca::camisa, .start = shirts - 1, .passo = +1, .expected = 0},
        {.peca = Peca::camisa, .start = 0, .passo = -1, .expected = shirts - 1},
        {.peca = Peca::escudo, .start = 0, .passo = +1, .expected = 1},
        {.peca = Peca::adorno1, .start = 5, .passo = +1, .expected = 0},
        {.peca = Peca::adorno2, .start = 4, .passo = +1, .expected = 0},
        // 0 turns into 5, which shows the first design
        {.peca = Peca::adorno2, .start = 1, .passo = -1, .expected = 0},
        {.peca = Peca::adorno2, .start = 0, .passo = -1, .expected = 4},  // -1 shows the last
        {.peca = Peca::adorno2, .start = 5, .passo = +1, .expected = 1},  // 6 shows design 6 modulo 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "piece " << static_cast<int>(c.peca) << " from " << c.start);
        test::Driver d(1, club([&](Career& k) { status_field(k.status, c.peca) = c.start; }));
        open_uniform(d);
        d.take_sounds();
        click_arrow(d, c.peca, c.passo);
        EXPECT_EQ(shown(d, c.peca), c.expected);
        EXPECT_EQ(d.take_sounds(), std::vector<Som>{Som::click});
        for (Peca other : kPecas) {
            if (other == c.peca) continue;
            EXPECT_EQ(shown(d, other), 0);
        }
    }
}

TEST(Uniform, LeavingKeepsTheChoiceForTheNextVisitAndTheNextRun) {
    // A shirt number beyond the designs (a file from elsewhere) shows, and is kept as, the design it wraps to.
    test::Driver d(1, club([](Career& k) { k.status.camisa = 12; }));
    open_uniform(d);
    click_arrow(d, Peca::escudo, +1);
    click_arrow(d, Peca::escudo, +1);
    click_arrow(d, Peca::adorno1, -1);
    click_arrow(d, Peca::adorno2, +1);
    const int shirt = 12 % pictures::uniform_shirt().frames;
    const int expected[] = {shirt, 2, pictures::uniform_ornament1().frames - 1, 1};
    d.take_sounds();

    d.click(kBack);
    EXPECT_EQ(d.room(), Room::controle_time);
    EXPECT_EQ(d.take_sounds(), std::vector<Som>{Som::click2});
    const Status& status = d.game().context().slot->career.status;
    EXPECT_EQ(status.camisa, expected[0]);
    EXPECT_EQ(status.escudo, expected[1]);
    EXPECT_EQ(status.adorno1, expected[2]);
    EXPECT_EQ(status.adorno2, expected[3]);
    // The save that leaving asks for has been written, the uniform with it.
    EXPECT_FALSE(d.game().context().slot->salvar);
    LoadReport report;
    const Career saved = load_career(d.read("save1.ini"), &report);
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(saved.status.camisa, expected[0]);
    EXPECT_EQ(saved.status.escudo, expected[1]);
    EXPECT_EQ(saved.status.adorno1, expected[2]);
    EXPECT_EQ(saved.status.adorno2, expected[3]);

    d.click(kUniformButton);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(d, kPecas[i]), expected[i]);

    test::Driver again(1, {{"save1.ini", d.read("save1.ini")}});
    open_uniform(again);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(again, kPecas[i]), expected[i]);
}

// The name's characters as drawn in the stats face, in white or in black.
std::vector<DrawText> name_glyphs(const test::Driver& d, Colour colour) {
    std::vector<DrawText> out;
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* t = std::get_if<DrawText>(&c);
            t && t->style.font == font_id(Font::stats) && t->style.colour == colour)
            out.push_back(*t);
    return out;
}

TEST(Uniform, TheClubNameRunsOnOneTiltedLineAlongTheRibbon) {
    const double rise = std::tan(pictures::kRibbonTilt * kPi / 180);
    for (const std::string name : {"WWWWWWWWWW", "São Bento"}) {
        SCOPED_TRACE(name);
        test::Driver d(1, club([&](Career& k) { k.valores.nome = name; }));
        open_uniform(d);
        const std::vector<DrawText> white = name_glyphs(d, kWhite), black = name_glyphs(d, kBlack);
        ASSERT_FALSE(white.empty());
        ASSERT_EQ(black.size(), white.size());
        std::string letters;
        for (std::size_t i = 0; i < white.size(); ++i) {
            letters += white[i].text;
            // One line rising to the right: each character stands on it, after the one before.
            if (i > 0) {
                EXPECT_GT(white[i].pos.x, white[i - 1].pos.x);
            }
            EXPECT_NEAR(white[i].pos.y - white[0].pos.y, -rise * (white[i].pos.x - white[0].pos.x), 1e-6);
            // The shadow: half clear, two units up and to the left.
            EXPECT_EQ(black[i].text, white[i].text);
            EXPECT_DOUBLE_EQ(black[i].alpha, 0.5);
            EXPECT_NEAR(black[i].pos.x, white[i].pos.x - 2, 1e-9);
            EXPECT_NEAR(black[i].pos.y, white[i].pos.y - 2, 1e-9);
        }
        std::string without_blanks = name;
        std::erase(without_blanks, ' ');
        EXPECT_EQ(letters, without_blanks);
        // It fits the ribbon, centred on it.
        const double end = white.back().pos.x + measure_text(white.back().text, white.back().style).x;
        EXPECT_LE(end - white.front().pos.x, pictures::kRibbonTextWidth + 1);
        const Vec2 middle = d.game().world().first<CrestNameLabel>()->pos;
        EXPECT_NEAR((white.front().pos.x + end) / 2, middle.x, 2);
    }
}

}  // namespace
}  // namespace hfc

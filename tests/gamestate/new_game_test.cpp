// The new-game flow and the on-screen keyboard, played from the title: cards, flags, keys pressed where they are
// drawn, and the name that reaches the career.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "gamestate/context.h"
#include "gamestate/new_game/name_field.h"
#include "gamestate/rooms.h"
#include "gamestate/save_service.h"
#include "gamestate/slot_file.h"
#include "art/front/new_game_art.h"
#include "art/sounds/sounds.h"

namespace hfc {
namespace {

using test::Driver;

constexpr Vec2 kEmptySpot{120, 470};  // below the keyboard, clear of the field, START and the back button
constexpr Vec2 kBack{950, 512};

std::vector<std::pair<std::string, std::string>> language(int idioma) {
    return {{"save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n"}};
}

// Every drawing of a picture in the last frame, in view units.
std::vector<DrawPicture> drawn(const Driver& d, const Picture& p) {
    std::vector<DrawPicture> out;
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* dp = std::get_if<DrawPicture>(&c); dp && dp->picture == &p) {
            out.push_back(*dp);
            out.back().pos = dp->pos - d.frame().view.min;
        }
    return out;
}

std::optional<Vec2> place_of(const Driver& d, const Picture& p) {
    const auto all = drawn(d, p);
    if (all.empty()) return std::nullopt;
    return all.front().pos;
}

int count(const std::vector<Som>& sounds, Som sound) {
    int n = 0;
    for (const Som s : sounds) n += s == sound;
    return n;
}

// Waits until the blinking name plate is drawn.
void plate_shown(Driver& d) {
    for (int i = 0; i < 20 && d.game().world().first<NameField>()->pisca == 0; ++i) d.wait();
}

void open_new_game(Driver& d) { test::open_slot(d); }

// A country's name stands 80 units above its card.
void choose_country(Driver& d, std::string_view name) {
    Vec2 at;
    ASSERT_TRUE(d.find_label(name, at)) << name;
    d.click(at + Vec2{0, 80});
}

class NameScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        open_new_game(d);
        ASSERT_TRUE(d.click_label("MEDIUM"));
        choose_country(d, "Spain");
        ASSERT_EQ(d.room(), Room::nome_time);
        caps = *place_of(d, pictures::caps_icon());
        del = *place_of(d, pictures::delete_icon());
        space = *place_of(d, pictures::space_key());
        mode = *key("123");
    }

    Valores& valores() { return d.game().context().slot->career.valores; }
    std::string& buffer() { return d.game().world().typed_text(); }

    std::optional<Vec2> key(std::string_view label) const {
        Vec2 at;
        if (!d.find_label(label, at)) return std::nullopt;
        return at;
    }
    // Taps keys by their labels as drawn (capitals while armed); '^' is the caps key and ' ' the space bar.
    void tap(std::string_view labels) {
        for (char c : labels) {
            if (c == '^')
                d.click(caps);
            else if (c == ' ')
                d.click(space);
            else if (auto at = key(std::string(1, c)))
                d.click(*at);
            else
                ADD_FAILURE() << "no key " << c;
        }
        d.wait(2);  // the field and its length follow the buffer a frame or two behind
    }
    bool start_shown() const { return d.shows("START"); }

    Driver d;
    Vec2 caps, del, space, mode;
};

TEST(NewGame, TheCardsSetDifficultyAndCountryAndTheHeadingsSpeakEachLanguage) {
    struct Case {
        int idioma;
        const char* difficulty_title;
        const char* card;
        int dificuldade;
        const char* country_title;
        const char* country;
        int pais;
        const char* prompt;
    };
    const Case cases[] = {
        {0, "Difficulty:", "EASY", 0, "Select your league", "England", 1, "Type the name of your team:"},
        {1, "Dificuldade:", "MEDIO", 1, "Escolha sua liga", "Brasil", 0, "Digite o nome do seu time:"},
        {2, "Dificultad:", "FACIL", 0, "Elige tu liga", "Espana", 2, "Escriba el nombre de su equipo:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idioma);
        Driver d(1, language(c.idioma));
        open_new_game(d);
        ASSERT_EQ(d.room(), Room::dificuldade);
        EXPECT_TRUE(d.shows(c.difficulty_title));
        ASSERT_TRUE(d.click_label(c.card));
        EXPECT_EQ(d.room(), Room::pais);
        EXPECT_TRUE(d.shows(c.country_title));
        choose_country(d, c.country);
        EXPECT_EQ(d.room(), Room::nome_time);
        EXPECT_TRUE(d.shows(c.prompt));
        const Valores& v = d.game().context().slot->career.valores;
        EXPECT_EQ(v.dificuldade, c.dificuldade);
        EXPECT_EQ(v.pais, c.pais);
        EXPECT_EQ(v.nome, kPlaceholderName);
    }
}

TEST(NewGame, ACountryCardClicksAtThePressAndActsOnlyOnARelease) {
    Driver d;
    open_new_game(d);
    ASSERT_TRUE(d.click_label("EASY"));
    Vec2 at;
    ASSERT_TRUE(d.find_label("Brazil", at));
    d.take_sounds();
    d.press(at + Vec2{0, 80});
    EXPECT_EQ(count(d.take_sounds(), Som::click), 1);
    d.move(kEmptySpot);
    d.release();
    d.wait();
    EXPECT_EQ(d.room(), Room::pais);
    EXPECT_EQ(d.game().context().slot->career.valores.pais, 3);
}

TEST_F(NameScreen, TheKeysStandWhereTheDesignSpaceScalesThem) {
    struct Where {
        const char* label;
        Vec2 at;
    };
    // A 1000-unit keyboard: each design length is scaled and rounded by itself.
    for (const Where& w : {Where{"q", {60, 26}}, Where{"w", {154, 26}}, Where{"p", {906, 26}}, Where{"a", {106, 82}},
                           Where{"l", {858, 82}}, Where{"z", {200, 138}}, Where{"m", {764, 138}},
                           Where{".", {723, 195}}, Where{"123", {120, 195}}}) {
        const auto at = key(w.label);
        ASSERT_TRUE(at) << w.label;
        EXPECT_EQ(at->x, w.at.x) << w.label;
        EXPECT_EQ(at->y, w.at.y) << w.label;
    }
    EXPECT_EQ(caps.x, 84);
    EXPECT_EQ(caps.y, 139);
    EXPECT_EQ(del.x, 873);
    EXPECT_EQ(del.y, 139);
    EXPECT_EQ(space.x, 482);
    EXPECT_EQ(space.y, 195);
    struct Size {
        const Picture& picture;
        Vec2 size;
    };
    for (const Size& s : {Size{pictures::letter_key(), {89, 51}}, Size{pictures::function_key(), {125, 51}},
                          Size{pictures::space_key(), {366, 51}}}) {
        const auto all = drawn(d, s.picture);
        ASSERT_FALSE(all.empty());
        EXPECT_DOUBLE_EQ(all.front().scale.x * s.picture.size.x, s.size.x);
        EXPECT_DOUBLE_EQ(all.front().scale.y * s.picture.size.y, s.size.y);
    }
    // Strictly inside: q's right edge lies at 104.5.
    d.click({104.4, 26});
    d.click({104.5, 26});
    d.wait();
    EXPECT_EQ(buffer(), "q");
}

TEST_F(NameScreen, ThePlaceholderAndTheEmptyNameKeepStartHidden) {
    plate_shown(d);
    EXPECT_TRUE(d.shows(kPlaceholderName));
    EXPECT_FALSE(start_shown());
    d.click(kEmptySpot);  // the first press brings the buffer in: empty
    EXPECT_EQ(valores().nome, "");
    EXPECT_FALSE(start_shown());
    d.click(test::places::kNameStart);  // where START stands
    EXPECT_EQ(d.room(), Room::nome_time);
    tap("^Ok");
    EXPECT_EQ(valores().nome, "Ok");
    ASSERT_TRUE(start_shown());
    ASSERT_TRUE(d.click_label("START"));
    EXPECT_EQ(d.room(), Room::historia);
    EXPECT_EQ(valores().nome, "Ok");
    EXPECT_EQ(valores().dificuldade, 1);
    EXPECT_EQ(valores().pais, 2);
    EXPECT_FALSE(d.exists("save1.ini"));  // nothing is written during the flow
}

TEST(NewGame, AnyNameIsDrawnOnOneLineAsTypedAndReadsBackUnchanged) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {"   ", true},   {"\"Q\" = [1]", true}, {"#1 <b>&", true}, {"São João", true},
        {"Ñandú", true}, {"YOUR TEAM", false},  {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Driver e;
        open_new_game(e);
        ASSERT_TRUE(e.click_label("EASY"));
        choose_country(e, "England");
        e.type(c.typed);
        e.click(kEmptySpot);
        Valores& v = e.game().context().slot->career.valores;
        EXPECT_EQ(v.nome, c.typed);
        EXPECT_EQ(e.shows("START"), c.accepted);
        if (!c.accepted) continue;
        plate_shown(e);
        EXPECT_TRUE(e.shows(c.typed));
        ASSERT_TRUE(e.click_label("START"));
        ASSERT_EQ(e.room(), Room::historia);
        ASSERT_EQ(save_slot(e.game().context(), SaveKind::service), Saved::slot_and_settings);
        EXPECT_EQ(load_career(e.read("save1.ini")).valores.nome, c.typed);
    }
}

TEST_F(NameScreen, CapitalsApplyToOneLetterAndSurviveSpaceAndDelete) {
    tap("^");
    EXPECT_TRUE(key("Q"));
    tap("L");
    EXPECT_TRUE(key("q"));  // back to lower case after one capital
    tap("^ ");
    d.click(del);
    tap("A");  // still armed after the space bar and the delete key
    tap("^.b");
    EXPECT_EQ(buffer(), "LA.b");  // the dot disarms capitals too
    tap("^");
    d.click(mode);
    d.click(mode);
    d.wait();
    EXPECT_TRUE(key("q"));  // a change of mode disarms them
}

TEST_F(NameScreen, DigitsModeTypesTheTopRowAndNothingBelowIt) {
    tap("^");
    d.click(mode);
    d.wait();
    EXPECT_TRUE(key("1"));
    EXPECT_TRUE(key("0"));
    EXPECT_TRUE(key("ABC"));
    EXPECT_TRUE(key("."));
    EXPECT_FALSE(key("a"));
    EXPECT_TRUE(drawn(d, pictures::caps_icon()).empty());  // the caps key is gone
    tap("19.");
    d.take_sounds();
    d.click({106, 82});  // where "a" stood
    d.click(caps);       // where the caps key stood: switched off, it does nothing
    EXPECT_EQ(count(d.take_sounds(), Som::tecla), 1);
    d.click(mode);
    d.wait();
    EXPECT_TRUE(key("q"));
    tap("x");
    EXPECT_EQ(buffer(), "19.x");
}

TEST_F(NameScreen, AtTenCharactersOnlyDeleteStaysButCapsAndModeStillToggle) {
    tap("abcdefghi");
    EXPECT_FALSE(d.shows("Max characters"));
    tap(" ");
    EXPECT_EQ(valores().nome, "abcdefghi ");
    EXPECT_TRUE(d.shows("Max characters"));
    EXPECT_FALSE(key("q"));
    EXPECT_FALSE(key("123"));
    EXPECT_TRUE(drawn(d, pictures::space_key()).empty());
    EXPECT_TRUE(drawn(d, pictures::caps_icon()).empty());
    EXPECT_FALSE(drawn(d, pictures::delete_icon()).empty());
    d.take_sounds();
    d.click({60, 26});  // q: hidden and inert
    d.click(space);
    EXPECT_EQ(buffer(), "abcdefghi ");
    EXPECT_EQ(count(d.take_sounds(), Som::tecla), 0);
    d.click(caps);  // hidden, but armed with a sound
    d.click(del);
    d.wait(2);
    EXPECT_EQ(count(d.take_sounds(), Som::tecla), 2);
    EXPECT_FALSE(d.shows("Max characters"));
    tap("Z");
    EXPECT_EQ(buffer(), "abcdefghiZ");
    d.click(mode);  // hidden at ten, it still switches to digits
    d.click(del);
    d.wait(2);
    tap("7");
    EXPECT_EQ(valores().nome, "abcdefghi7");
}

TEST_F(NameScreen, ALongerBufferShowsTenCharactersAndDeleteEatsTheTailFirst) {
    d.type("ÁÉÍÓÚáéíóúçã");  // twelve characters, two bytes each
    d.click(kEmptySpot);
    d.wait();
    EXPECT_EQ(valores().nome, "ÁÉÍÓÚáéíóú");
    EXPECT_TRUE(d.shows("Max characters"));
    d.click(del);
    d.wait(2);
    EXPECT_EQ(buffer(), "ÁÉÍÓÚáéíóúç");
    EXPECT_EQ(valores().nome, "ÁÉÍÓÚáéíóú");
    d.click(del);
    d.click(del);
    d.wait(2);
    EXPECT_EQ(valores().nome, "ÁÉÍÓÚáéíó");
    EXPECT_FALSE(d.shows("Max characters"));
    tap("n");
    EXPECT_EQ(valores().nome, "ÁÉÍÓÚáéíón");
}

TEST_F(NameScreen, HoldingDeleteRepeatsFromTheFortyFirstFrame) {
    struct Case {
        int held;  // frames held before the release
        std::size_t removed;
    };
    for (const Case& c : {Case{1, 1}, Case{40, 1}, Case{41, 2}, Case{45, 2}, Case{50, 2}, Case{51, 3}}) {
        SCOPED_TRACE(c.held);
        buffer() = "abcdefgh";
        d.press(del);
        d.wait(c.held - 1);
        d.release();
        d.wait();
        EXPECT_EQ(buffer().size(), 8 - c.removed);
    }
    buffer().clear();
    d.take_sounds();
    d.click(del);
    EXPECT_EQ(buffer(), "");
    EXPECT_EQ(count(d.take_sounds(), Som::tecla), 1);  // nothing to remove, but it still sounds
}

TEST_F(NameScreen, TheBubbleShowsAfterThirtyHeldFramesWhereverThePressBegan) {
    const Vec2 b = *key("b");
    d.press(b);
    d.wait(29);
    EXPECT_TRUE(drawn(d, pictures::key_bubble()).empty());  // held 30 frames
    d.wait();
    ASSERT_EQ(drawn(d, pictures::key_bubble()).size(), 1u);
    const auto texts = d.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "b"), 3);  // the key's label, its black copy and the bubble's
    d.release();

    // A press begun on the pitch, held, then slid onto a key: its bubble at once, and the release types it.
    d.press(kEmptySpot);
    d.wait(35);
    d.move(*key("t"));
    const auto bubbles = drawn(d, pictures::key_bubble());
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_GE(bubbles.front().pos.y, 0);  // the top row's bubble stays inside the view
    d.release();
    d.wait();
    EXPECT_EQ(buffer(), "bt");
}

TEST_F(NameScreen, BackOpensTheCountryScreenAndTheTypedNameComesBack) {
    tap("^Rio");
    d.click(kBack);
    ASSERT_EQ(d.room(), Room::pais);
    choose_country(d, "Brazil");
    ASSERT_EQ(d.room(), Room::nome_time);
    EXPECT_EQ(valores().nome, kPlaceholderName);
    EXPECT_EQ(valores().pais, 0);
    EXPECT_EQ(valores().dificuldade, 1);  // the difficulty chosen before stays
    d.click(kEmptySpot);
    EXPECT_EQ(valores().nome, "Rio");
    plate_shown(d);
    EXPECT_TRUE(d.shows("Rio"));
}

}  // namespace
}  // namespace hfc

// The tutorial from the title's TUTORIAL button: its menu, the five topic screens and their chalk texts; and the tips
// box of the first weeks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "gamestate/context.h"
#include "gamestate/tutorial/tips.h"
#include "gamestate/tutorial/tips_box.h"
#include "gamestate/tutorial/topicos.h"
#include "gamestate/tutorial/tutorial_drawer.h"
#include "art/paint/fonts.h"
#include "art/paint/raster.h"
#include "art/sounds/sounds.h"

namespace hfc {
namespace {

using test::places::kBack;
// Plays the tutorial and the tips box through test::Driver and judges them by the room reached,
// the sounds played and the commands drawn in the frame. The topic table from topicos() supplies
// labels, rooms, text positions and wrapping, so the tests loop over it in the three languages.
// The language comes from a settings file given to the driver at its start. Drawn texts are told
// apart by font: chalk for the boards, white story text for the tips, which need a saved club
// opened on the hub first.
constexpr Vec2 kTutorialButton = test::places::kTutorial;

std::vector<std::pair<std::string, std::string>> language(int idioma) {
    return {{"save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n"}};
}

// The texts drawn in the chalk face.
std::vector<DrawText> chalk_texts(const test::Driver& d) {
    // Copies the texts, so the result does not depend on the frame staying alive.
    std::vector<DrawText> out;
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* t = std::get_if<DrawText>(&c); t && t->style.font == font_id(Font::chalk)) out.push_back(*t);
    return out;
}

// Splits at line breaks without keeping them. A break at the very end adds no empty line: "a\nb\n"
// gives two entries.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Tutorial, TheMenuOpensEveryTopicAndEachWayBackLeadsUp) {
    for (int idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(idioma);
        test::Driver d(1, language(idioma));
        d.click(kTutorialButton);
        ASSERT_EQ(d.room(), Room::tutorial);
        for (const Topic& t : topicos()) {
            SCOPED_TRACE(std::string(t.botao.en));
            // Empties the sounds gathered so far, so the exact comparison below sees just those of
            // the topic click.
            d.take_sounds();
            ASSERT_TRUE(d.click_label(t.botao.in(idioma)));
            EXPECT_EQ(d.room(), t.room);
            EXPECT_EQ(d.take_sounds(), std::vector<Som>{Som::click});
            // Also brings the loop back to the menu, where the next topic's button can be found.
            d.click(kBack);
            EXPECT_EQ(d.room(), Room::tutorial);
            EXPECT_EQ(d.take_sounds(), std::vector<Som>{Som::click2});
        }
        d.click(kBack);
        EXPECT_EQ(d.room(), Room::inicial);
    }
}

TEST(Tutorial, EachTopicShowsItsPictureAndChalkTextWhereItsLanguageStartsIt) {
    for (int idioma = 0; idioma < 3; ++idioma) {
        for (const Topic& t : topicos()) {
            SCOPED_TRACE(testing::Message() << t.botao.en << " in " << idioma);
            test::Driver d(1, language(idioma));
            d.click(kTutorialButton);
            d.click_label(t.botao.in(idioma));
            // May be null for a topic without a picture; the check after the loop then expects
            // that none was drawn.
            const Picture* picture = topic_picture(t.topico);
            bool picture_shown = false;
            for (const DrawCommand& c : d.frame().draw.commands)
                if (const auto* p = std::get_if<DrawPicture>(&c); p && picture && p->picture == picture) {
                    picture_shown = true;
                    EXPECT_EQ(p->pos, kTopicPictureAt);
                    EXPECT_EQ(p->frame, topic_picture_frame(t.topico, idioma));
                }
            EXPECT_EQ(picture_shown, picture != nullptr);

            const std::vector<DrawText> chalk = chalk_texts(d);
            if (t.topico == Topico::jogo) {
                EXPECT_TRUE(chalk.empty());  // the board's pictures explain the controls
                continue;
            }
            ASSERT_EQ(chalk.size(), 1u);  // white and without a shadow
            const DrawText& text = chalk.front();
            EXPECT_EQ(text.style.colour, kWhite);
            EXPECT_EQ(text.style.align, Align::left);
            EXPECT_EQ(text.style.valign, VAlign::middle);
            // Spanish has its own starting point; the other two languages share one.
            const Vec2 start = idioma == 2 ? t.ponto_es : t.ponto;
            EXPECT_EQ(text.pos, start);
            EXPECT_EQ(text.style.wrap, t.wrapped ? kWrapWidth : 0);
        }
    }
    // Were the two points equal, the position check above could not tell them apart. These lines
    // make sure the Spanish text really starts further left on both boards.
    EXPECT_LT(topic(Topico::jogadores).ponto_es.x, topic(Topico::jogadores).ponto.x);
    EXPECT_LT(topic(Topico::geral).ponto_es.x, topic(Topico::geral).ponto.x);
}

TEST(Tutorial, TheStadiumAndGeneralTextsRunTwentyUnitsFromLineToLineWithinTheirBoards) {
    // The band of each board between its chalk drawings above and below, and the board's frame on the right.
    struct Band {
        Topico topico;
        double top, bottom;
    };
    constexpr Band kBands[] = {{Topico::estadios, 252, 406}, {Topico::geral, 230, 420}};
    constexpr double kBoardRight = 960;
    for (int idioma = 0; idioma < 3; ++idioma)
        for (const Band& b : kBands) {
            const Topic& t = topic(b.topico);
            SCOPED_TRACE(testing::Message() << t.botao.en << " in " << idioma);
            test::Driver d(1, language(idioma));
            d.click(kTutorialButton);
            d.click_label(t.botao.in(idioma));
            const std::vector<DrawText> chalk = chalk_texts(d);
            ASSERT_EQ(chalk.size(), 1u);
            const DrawText& text = chalk.front();
            const double one = measure_text("Ag", text.style).y;
            // Taking one line's height from that of two cancels the letter height and leaves the
            // step between lines.
            EXPECT_NEAR(measure_text("Ag\nAg", text.style).y - one, 20, 0.5);
            // Set as it is, not shrunk: its lines stand as far apart as the face's own.
            const Vec2 size = measure_text(text.text, text.style);
            TextStyle unfitted = text.style;
            // Zero switches the fitting off. An equal width with and without it shows that the
            // text was not shrunk to fit.
            unfitted.fit_width = 0;
            EXPECT_EQ(measure_text(text.text, unfitted).x, size.x);
            // The text is anchored at its vertical middle, so half its height goes each way, and
            // at its left edge, so the right check adds the full width. On the general board, 230
            // to 420, a text centred at 325 may be at most 190 high.
            EXPECT_GE(text.pos.y - size.y / 2, b.top);
            EXPECT_LE(text.pos.y + size.y / 2, b.bottom);
            EXPECT_LE(text.pos.x + size.x, kBoardRight);
        }
}

TEST(Tutorial, CardTextsGoLineByLineOpeningWithTheCardsLabels) {
    // Compared letter by letter, so the uneven case matters: "hAB" in the first two languages,
    // "HAB" in the third.
    const std::vector<std::string> players[3] = {{"ATA", "DEF", "KICK", "hAB", "RANGE", "VEL"},
                                                 {"ATA", "DEF", "KICK", "hAB", "RANGE", "VEL"},
                                                 {"ATA", "DEF", "kick", "HAB", "rango", "VEL"}};
    const std::vector<std::string> coach = {"ATA", "DEF", "STYLE", "TEMP"};
    for (int idioma = 0; idioma < 3; ++idioma) {
        for (const auto& [topico, labels] :
             {std::pair{Topico::jogadores, players[idioma]}, std::pair{Topico::treinadores, coach}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(topico) << " in " << idioma);
            test::Driver d(1, language(idioma));
            d.click(kTutorialButton);
            d.click_label(topic(topico).botao.in(idioma));
            const std::vector<DrawText> chalk = chalk_texts(d);
            ASSERT_EQ(chalk.size(), 1u);
            const std::vector<std::string> got = lines(chalk.front().text);
            // Must stop the test on a mismatch, since the loop below indexes both lists by the
            // same i.
            ASSERT_EQ(got.size(), labels.size());
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "ATA: " must open the line.
            for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(got[i].rfind(labels[i] + ": ", 0), 0u) << got[i];
        }
    }
}

// Opens a founded club whose league week and season are given, and puts a tips box on the hub.
void tips_in_week(test::Driver& d, int temporada, int cont2) {
    // Written after the driver has started but before the slot is opened, which is when the club
    // is read.
    d.write("save1.ini", test::founded_save([&](Career& c) {
                c.valores.temporada = temporada;
                c.tabela.cont2 = cont2;
                c.tabela.cont = cont2 - 1;  // the week after the matches played
            }));
    test::open_slot(d);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(d.room(), Room::controle_time);
    // The box is made by hand, so the tests need no route through the game that would bring it up.
    // The wait then gives it a frame to draw in.
    create_tips_box(d.game().world());
    d.wait();
}

// The tips box's white text, or "" when the box draws nothing.
std::string tip_shown(const test::Driver& d) {
    // Returns the first match, so with two boxes in the world the result would depend on drawing
    // order.
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* t = std::get_if<DrawText>(&c);
            t && t->style.font == font_id(Font::story) && t->style.colour == kWhite) {
            EXPECT_EQ(t->pos, (Vec2{603, 459}));
            return t->text;
        }
    return "";
}

TEST(Tips, OneTipForEachOfTheFirstSixWeeksOfTheFirstSeason) {
    struct Case {
        int temporada, cont2, tip;  // tip 0: no box
    };
    // The edges are week 6, the last with a tip, week 7, the first without, and week 1 of season
    // 2, which shows that the season counts as well as the week.
    const Case cases[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 6, 6}, {1, 7, 0}, {1, 19, 0}, {2, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.temporada << " week " << c.cont2);
        test::Driver d;
        tips_in_week(d, c.temporada, c.cont2);
        EXPECT_EQ(tip_shown(d), c.tip ? tip_text(c.tip, 0) : "");
    }
    // Tips 1 and 3 share one text, so the week 3 case above cannot tell them apart. The next line
    // makes sure that not every tip reads the same.
    EXPECT_EQ(tip_text(3, 0), tip_text(1, 0));
    EXPECT_NE(tip_text(2, 0), tip_text(1, 0));
}

TEST(Tips, TheBoxKeepsTheLanguageItWasMadeIn) {
    const char* prefixes[3] = {"Tip: ", "Dica: ", "Consejo: "};
    for (int idioma = 0; idioma < 3; ++idioma)
        for (int n = 1; n <= kTipCount; ++n) EXPECT_EQ(tip_text(n, idioma).rfind(prefixes[idioma], 0), 0u);

    test::Driver d;
    tips_in_week(d, 1, 4);
    const std::string english = tip_shown(d);
    EXPECT_EQ(english, tip_text(4, 0));
    // Changes the language under a living box, whose text must stay as it was.
    d.game().context().settings.idioma = 1;
    d.wait();
    EXPECT_EQ(tip_shown(d), english);
    // The old box has to go first, or tip_shown could still find its English text. The new one
    // picks up the language now set.
    d.game().world().destroy(*d.game().world().first<TipsBox>());
    create_tips_box(d.game().world());
    d.wait();
    EXPECT_EQ(tip_shown(d), tip_text(4, 1));
}

}  // namespace
}  // namespace hfc

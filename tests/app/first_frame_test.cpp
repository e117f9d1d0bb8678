// A screen's first drawn frame already shows what its instances' first update sets: the league table sorted and
// named, the hub's badges, the trophies won lit, the sound button's state, on the title at start as on the settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/places.h"
#include "season/club_records.h"
#include "season/league_cup_fixture.h"
#include "season/league_table.h"
#include "art/front/ui_pictures.h"
#include "art/season/season_art.h"

namespace hfc {
namespace {

using test::Driver;

std::vector<DrawPicture> drawn(const Driver& d, const Picture& picture) {
    std::vector<DrawPicture> out;
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* p = std::get_if<DrawPicture>(&c); p && p->picture == &picture) out.push_back(*p);
    return out;
}

// Presses and releases at `at`, then runs frames until `marker` is drawn: on the first frame that shows the screen
// the release opened, which `marker` stands for.
bool open_by(Driver& d, Vec2 at, const Picture& marker) {
    d.press(at);
    d.release();
    for (int i = 0; i < 3 && drawn(d, marker).empty(); ++i) d.wait();
    return !drawn(d, marker).empty();
}

// The text drawn at a point of the room, or nothing.
std::optional<std::string> text_at(const Driver& d, Vec2 at) {
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* t = std::get_if<DrawText>(&c); t && t->pos == at) return t->text;
    return std::nullopt;
}

TEST(FirstFrame, TheLeagueTableIsSortedAndNamedWhenFirstDrawnAfterTheSlotOpens) {
    test::Season s([](Career& c) {
        c.tabela.cont = 4;
        c.tabela.cont2 = 5;  // four rounds played and completed: none is due on this screen
        c.tabela.pontos = {3, 0, 9, 6, 3, 0, 0, 1, 0, 12};
    });
    ASSERT_TRUE(open_by(*s.d, {342, 48}, pictures::table_row_plate()));  // the division badge
    const LeagueTable* table = s.world().first<LeagueTable>();
    ASSERT_NE(table, nullptr);
    // By points, clubs level keeping record order: the club above time5 on 3, time2 above time6, 7 and 9 on 0.
    const int order[10] = {10, 3, 4, 1, 5, 8, 2, 6, 7, 9};
    const char* points[10] = {"12", "9", "6", "3", "3", "1", "0", "0", "0", "0"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Vec2 row = table->pos + Vec2{0, kLinhaTabela * i};
        const std::string name = order[i] == 1 ? "Aurora FC" : clubes(s.world()).time(order[i]).nome;
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(text_at(*s.d, row), name);
        EXPECT_EQ(text_at(*s.d, row + Vec2{kColunaPontos, 0}), points[i]);
    }
}

TEST(FirstFrame, TheHubShowsTheDivisionAndCupLevelWhenFirstDrawn) {
    Driver d(1, {{"save1.ini", test::founded_save([](Career& c) {
                      c.valores.divisao = 3;
                      c.valores.copa = 2;
                  })}});
    d.click(test::places::kStart);
    ASSERT_TRUE(open_by(d, test::places::kSlot[0], pictures::division_badge()));
    EXPECT_EQ(drawn(d, pictures::division_badge()).at(0).frame, 2);
    ASSERT_EQ(drawn(d, pictures::cup_badge()).size(), 1u);
    EXPECT_EQ(drawn(d, pictures::cup_badge())[0].frame, 1);
}

TEST(FirstFrame, TheTrophiesWonAreLitWhenTheCabinetIsFirstDrawn) {
    test::Season s([](Career& c) {
        c.trofeus.liga[3] = true;  // division 4
        c.trofeus.copa[1] = true;  // cup level 2
    });
    Vec2 at;
    ASSERT_TRUE(s.d->find_label("TROPHIES", at));
    ASSERT_TRUE(open_by(*s.d, at, pictures::league_trophy()));
    const auto liga = drawn(*s.d, pictures::league_trophy());
    const auto copa = drawn(*s.d, pictures::cup_trophy());
    ASSERT_EQ(liga.size(), 4u);
    ASSERT_EQ(copa.size(), 6u);
    for (const DrawPicture& p : liga) EXPECT_EQ(p.alpha, p.frame == 3 ? 1 : 0.4) << p.frame;
    for (const DrawPicture& p : copa) EXPECT_EQ(p.alpha, p.frame == 1 ? 1 : 0.4) << p.frame;
}

TEST(FirstFrame, TheSoundButtonShowsTheSoundOnTheTitleAtStartAndOnTheSettings) {
    for (const int musica : {0, 1}) {
        SCOPED_TRACE(musica);
        const int look = musica == 0 ? 1 : 0;  // frame 1 is the sound-on look
        const std::string settings = "[Config]\nmusica=" + std::to_string(musica) + "\n";
        Driver d(1, {{"save1.ini", test::founded_save()}, {"save_geral.ini", settings}});
        // The driver has run the program's first frame: the title's.
        ASSERT_EQ(drawn(d, pictures::sound_button()).size(), 1u);
        EXPECT_EQ(drawn(d, pictures::sound_button())[0].frame, look);
        test::open_slot(d);
        ASSERT_TRUE(open_by(d, {50, 42}, pictures::sound_button()));  // the settings button
        EXPECT_EQ(drawn(d, pictures::sound_button())[0].frame, look);
    }
}

}  // namespace
}  // namespace hfc

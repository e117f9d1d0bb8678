// The season's dates: where NEXT MATCH leads, the calendar's marks and its year and season.
#include <gtest/gtest.h>

#include <map>

#include "support/places.h"
#include "season/calendar.h"
#include "season/league_cup_fixture.h"
#include "art/season/season_art.h"

namespace hfc::test {
namespace {

// The cup room follows the stage, not the date: 22 with stage 6 opens copa6, 25 with stage 4 opens
// copa4. Once the club is out, a cup date is stepped over, so 3 becomes 4 and 19 becomes 20, while
// 26 is no cup date and stays.
TEST(NextMatchTest, EachDateLeadsToItsScreen) {
    struct Caso {
        int data, copa;
        bool caiu, pendente;
        // Empty when the press leads nowhere, as on date 27 or with the cup stage at 7.
        std::optional<Room> sala;
        int nova_data;
    };
    for (const Caso k : {
             Caso{1, 1, false, false, Room::times, 1}, Caso{3, 1, false, false, Room::copa1, 3},
             Caso{22, 6, false, false, Room::copa6, 22}, Caso{25, 4, false, false, Room::copa4, 25},
             Caso{3, 2, true, false, Room::times, 4}, Caso{19, 3, true, false, Room::times, 20},
             Caso{26, 3, true, false, Room::times, 26}, Caso{27, 1, false, false, std::nullopt, 27},
             Caso{5, 7, false, false, std::nullopt, 5},
             Caso{26, 5, false, true, Room::copa5_class, 26},  // a won final waits to be paid
         }) {
        const RotaProximoJogo r = rota_proximo_jogo(k.data, k.copa, k.caiu, k.pendente);
        EXPECT_EQ(r.sala, k.sala) << k.data << " " << k.copa;
        EXPECT_EQ(r.calendario, k.nova_data) << k.data << " " << k.copa;
    }
}

// The frame of every mark drawn, by date.
std::map<int, int> marcas(const Season& s) {
    std::map<int, int> out;
    // Dates are recovered by exact position, so a mark drawn off its date's place is left out and
    // a date without a mark has no entry.
    for (const DrawPicture& p : s.pictures(pictures::calendar_mark()))
        for (int d = 1; d <= kDatas; ++d)
            if (p.pos == pictures::posicao_marca(d)) out[d] = p.frame;
    return out;
}

TEST(CalendarTest, OutOfTheCupNextMatchStepsOverTheCupDateAndEveryCupMarkIsDone) {
    Season s([](Career& c) {
        full_squad(c);
        c.valores.calendario = 3;
        c.valores.caiu = true;
        c.tabela.cont = 2;
        c.tabela.cont2 = 3;
    });
    s.go(Room::eventos);
    s.d->click(places::kNextMatch);
    EXPECT_TRUE(s.in(Room::times));
    EXPECT_EQ(s.career().valores.calendario, 4);
    s.go(Room::calendar);
    const auto m = marcas(s);
    ASSERT_EQ(m.size(), 26u);
    // Frame 0 is a date that is done, 1 the current one and 2 one still to come; the later cup
    // dates read 0 as well because the club is out.
    EXPECT_EQ(m.at(2), 0);
    EXPECT_EQ(m.at(3), 0);
    EXPECT_EQ(m.at(4), 1);
    EXPECT_EQ(m.at(5), 2);
    for (int d : {6, 10, 12, 15, 19, 22, 25}) EXPECT_EQ(m.at(d), 0) << d;
}

TEST(CalendarTest, InTheCupTheCupMarksFollowTheDateAndTheYearFollowsTheSeason) {
    Season s([](Career& c) {
        c.valores.calendario = 12;
        c.valores.temporada = 3;
    });
    s.go(Room::calendar);
    const auto m = marcas(s);
    EXPECT_EQ(m.at(10), 0);
    EXPECT_EQ(m.at(12), 1);
    EXPECT_EQ(m.at(15), 2);
    // Season 3 shows 2018, which is 2015 plus the season number.
    EXPECT_TRUE(s.d->shows("Year: 2018"));
    EXPECT_TRUE(s.d->shows("Season: 3"));
}

TEST(CalendarTest, AfterTheLastMatchNextMatchDoesNothing) {
    Season s([](Career& c) {
        c.tabela.cont = 18;
        c.tabela.cont2 = 19;
    });
    // Date 27 is an empty case of the route, so the click must change neither room nor date. The
    // two frames after it give a wrong room change time to show.
    s.career().valores.calendario = 27;
    s.go(Room::eventos);
    s.d->click(places::kNextMatch);
    s.d->wait(2);
    EXPECT_TRUE(s.in(Room::eventos));
    EXPECT_EQ(s.career().valores.calendario, 27);
}

}  // namespace
}  // namespace hfc::test

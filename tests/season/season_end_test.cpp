// The season end: the panel's verdict, the prizes, the title, the letters, the loan, and the new season that the
// same press stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "season/club_records.h"
#include "season/cup_names.h"
#include "season/league_cup_fixture.h"
#include "season/league_names.h"
#include "season/season_end.h"
#include "art/season/season_art.h"

namespace hfc::test {
namespace {

// A season over in division `divisao` with the club at final place `lugar`: the others hold 98 down to 90 points.
std::function<void(Career&)> fim_de_temporada(int divisao, int lugar, const std::function<void(Career&)>& mais = {}) {
    return [=](Career& c) {
        c.tabela.cont = 18;
        c.tabela.cont2 = 19;
        c.valores.calendario = 26;
        c.valores.divisao = divisao;
        c.valores.temporada = 2;
        for (int n = 2; n <= 10; ++n) c.tabela.pontos[static_cast<std::size_t>(n - 1)] = 100 - n;
        // The half point keeps the club off a tie: place 0 gives 98.5, above the best rival's 98;
        // place 1 gives 97.5, between 98 and 97; place 9 gives 89.5, below the last rival's 90.
        c.tabela.pontos[0] = 98.5 - lugar;
        c.valores.Money = 10000;
        // Runs last, so a case can override anything set above, such as Money or the club's own
        // points.
        if (mais) mais(c);
    };
}

// lugar counts from 0, so 0 is the champion and 9 the tenth. dinheiro and divida are the totals
// left after the press, while torcida is the change in fans.
struct Caso {
    const char* nome;
    int divisao;
    int lugar;
    std::function<void(Career&)> mais;
    // Expected after the press.
    double dinheiro, divida, torcida;
    int nova_divisao, nova_copa;
    std::vector<std::string> textos;
};

TEST(SeasonEndTest, ThePressPaysMovesTheClubAndStoresTheNewSeason) {
    // The champion of division 3 is paid 1000000 / 3 with its fraction, though the panel shows
    // 333333$. A climb lowers the division number, within limits: second in division 1 stays in 1,
    // and tenth in division 4 stays in 4 although the panel says demoted.
    const std::vector<Caso> casos = {
        {"champion of division 3",
         3,
         0,
         [](Career& c) { c.valores.copa = 2; },
         10000 + 1000000.0 / 3,
         0,
         std::floor(7000.0 / 3),
         2,
         3,
         {"you won", "the League", "First", "333333$"}},
        {"tenth in division 4",
         4,
         9,
         [](Career& c) { c.valores.copa = 3; },
         10000,
         0,
         0,
         4,
         3,
         {"You were", "demoted.", "tenth", "0$"}},
        {"second in division 1",
         1,
         1,
         [](Career& c) { c.valores.copa = 6; },
         10000 + 800000,
         0,
         5000,
         1,
         6,
         {"you climbed", "Tier", "Second"}},
        {"a debt larger than the cash",
         4,
         7,
         [](Career& c) {
             // The 5000 prize joins the cash first, giving 300000, and the loan then takes it
             // whole: cash ends at 0 and 200000 of the 500000 is still owed.
             c.valores.Money = 295000;
             c.valores.dinheiro_emprestado = 500000;
         },
         0,
         200000,
         0,
         4,
         1,
         {"You did not", "rise Tier", "eighth", "5000$"}},
        {"a debt the cash covers",
         2,
         5,
         [](Career& c) {
             c.valores.Money = 250000;
             c.valores.dinheiro_emprestado = 100000;
         },
         250000 + 50000 - 100000,
         0,
         400,
         2,
         1,
         {"Sixth", "50000$"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Season s(fim_de_temporada(k.divisao, k.lugar, k.mais));
        s.go(Room::classificacao);
        ASSERT_TRUE(season_end_open(s.world()));
        for (const std::string& t : k.textos) EXPECT_TRUE(s.d->shows(t)) << t;
        // Only a relegation takes the quiet card, without stars or confetti.
        const auto painel = s.pictures(pictures::season_end_panel());
        ASSERT_EQ(painel.size(), 1u);
        EXPECT_EQ(painel.front().frame, k.lugar >= 8 ? 1 : 0);
        // Read before the click, because the press changes it and the case states the gain, not
        // the total.
        const double torcida = s.career().valores.torcida;
        s.d->click({500, 540});
        EXPECT_FALSE(season_end_open(s.world()));
        const Career& c = s.career();
        EXPECT_DOUBLE_EQ(c.valores.Money, k.dinheiro);
        EXPECT_DOUBLE_EQ(c.valores.dinheiro_emprestado, k.divida);
        EXPECT_EQ(c.valores.torcida - torcida, k.torcida);
        EXPECT_EQ(c.valores.divisao, k.nova_divisao);
        EXPECT_EQ(c.valores.copa, k.nova_copa);
        // Indexed by the division just played, not the new one, and true for a first place alone.
        EXPECT_EQ(c.trofeus.liga[static_cast<std::size_t>(k.divisao - 1)], k.lugar == 0);
        // The slot holds the new season: the press's save is served after the change.
        EXPECT_EQ(s.saved("Config", "Divisao"), k.nova_divisao);
        EXPECT_EQ(s.saved("Config", "copa"), k.nova_copa);
        EXPECT_EQ(s.saved("Config", "temporada"), 3);
        EXPECT_EQ(s.saved("Config", "Calendario"), 1);
        EXPECT_EQ(s.saved("TabelaCamp", "Week"), 1);
        EXPECT_EQ(s.saved("TabelaCamp", "Cont"), 0);
        EXPECT_EQ(s.saved("TabelaCamp", "Ponto1"), 0);
        EXPECT_EQ(s.saved("TabelaCamp", "Ponto10"), 0);
        EXPECT_EQ(s.saved("Copas", "copa"), 1);
    }
}

TEST(SeasonEndTest, LevelWithTheSecondClubTheClubFinishesSecondAndGoesUp) {
    // This replaces the 98.5 set by the helper with 97, the points of club 3 (100 - 3), one behind
    // club 2's 98. The tie goes the club's way: second, not third, which is enough to go up.
    Season s(fim_de_temporada(4, 0, [](Career& c) { c.tabela.pontos[0] = 97; }));  // level with time3
    s.go(Room::classificacao);
    EXPECT_TRUE(s.d->shows("Second"));
    s.d->click({500, 540});
    EXPECT_EQ(s.career().valores.divisao, 3);
    EXPECT_EQ(s.career().valores.copa, 2);
}

TEST(SeasonEndTest, EachDivisionsLetterComesWithTheFirstSeasonEndedThere) {
    Season s(fim_de_temporada(4, 3));
    s.go(Room::classificacao);
    s.d->click({500, 540});
    EXPECT_TRUE(s.career().cartas.carta_existe[2]);
    // The stored place counts from 0, so fourth is 3. Division 4 uses entry 0 here but entry 2 of
    // carta_existe.
    EXPECT_EQ(s.career().cartas.pos_liga[0], 3);
    EXPECT_TRUE(s.career().cartas.existe_carta);
    // A second season ended in division 4 leaves letter 3 and its place alone.
    Season again(fim_de_temporada(4, 7, [](Career& c) {
        c.cartas.carta_existe[2] = true;
        // 5 differs from the 7 this season would store, and the flag below starts lowered, so a
        // letter written again would show in both.
        c.cartas.pos_liga[0] = 5;
        c.cartas.existe_carta = false;
    }));
    again.go(Room::classificacao);
    again.d->click({500, 540});
    EXPECT_EQ(again.career().cartas.pos_liga[0], 5);
    EXPECT_FALSE(again.career().cartas.existe_carta);
}

TEST(SeasonEndTest, TheNewSeasonsCupIsDrawnAndTheLeagueClubsNamedForTheNewDivision) {
    Season s(fim_de_temporada(4, 0));
    s.go(Room::classificacao);
    s.d->click({500, 540});
    s.d->wait(2);
    const ClubRecords& r = clubes(s.world());
    // First place lifts the club from division 4 to 3, so club 2 must now carry its division 3
    // name.
    EXPECT_EQ(r.time(2).nome, nome_time_liga(0, 3, 2));
    const auto nomes = nomes_adversario_copa(2, 2, 0);
    // The opponent is drawn, so any name on the cup's list is accepted.
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), r.adversario(2).nome), nomes.end());
    // The table keeps the final order with every club at 0, and no second panel opens.
    EXPECT_EQ(s.y_of("Aurora FC"), 65);
    EXPECT_FALSE(season_end_open(s.world()));
    EXPECT_EQ(s.career().eliminatoria.copa, 1);
    EXPECT_FALSE(s.career().valores.caiu);
}

TEST(TrophyCabinetTest, ATitleWonLightsItsTrophyAcrossAReload) {
    Season s(fim_de_temporada(4, 0));
    s.go(Room::trofeus);
    for (const DrawPicture& p : s.pictures(pictures::league_trophy())) EXPECT_EQ(p.alpha, 0.4);
    s.go(Room::classificacao);
    s.d->click({500, 540});
    // Starts again from the save, so a title held in memory alone would leave the trophy dim.
    s.restart();
    s.go(Room::trofeus);
    const auto liga = s.pictures(pictures::league_trophy());
    ASSERT_EQ(liga.size(), 4u);
    // Frames count from 0, so frame 3 is division 4's trophy; the other three stay at 0.4.
    for (const DrawPicture& p : liga) EXPECT_EQ(p.alpha, p.frame == 3 ? 1 : 0.4) << p.frame;
    for (const DrawPicture& p : s.pictures(pictures::cup_trophy())) EXPECT_EQ(p.alpha, 0.4);
}

TEST(SeasonEndTest, ASlotSavedAtWeekNineteenShowsThePanelAgain) {
    Season s(fim_de_temporada(3, 4));
    s.go(Room::times);
    EXPECT_TRUE(season_end_open(s.world()));
    EXPECT_FALSE(s.d->shows("PLAY"));
    // Nothing is clicked between the rooms, so the season is still over and the panel must open
    // again in the next room that shows it.
    s.go(Room::calendar);
    s.go(Room::classificacao);
    EXPECT_TRUE(season_end_open(s.world()));
}

}  // namespace
}  // namespace hfc::test

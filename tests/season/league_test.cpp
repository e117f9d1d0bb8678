// The league: the computer clubs' draw, the fixtures, the computer's rounds, the table's order and the pre-match
// sheet.
#include <gtest/gtest.h>

#include <set>

#include "season/club_records.h"
#include "season/league_clubs.h"
#include "season/league_cup_fixture.h"
#include "season/league_fixtures.h"
#include "season/league_names.h"
#include "season/league_table.h"

namespace hfc::test {
namespace {

// Tests the league from its fixed tables up to its screens. Pure functions give names, strength
// ranges, fixtures and rankings, while Season runs show when the game applies them: entering a
// league room draws the clubs, completes a pending computer round and picks the next opponent. Two
// counters in Tabela steer this, cont for the club's matches played and cont2 for the computer's
// round, with cont2 one ahead once that round is complete.
struct Liga {
    int pais, divisao, dificuldade;
};

TEST(LeagueClubsTest, TheFirstLeagueScreenNamesAndDrawsTheNineClubs) {
    for (const Liga l : {Liga{0, 4, 0}, Liga{1, 1, 1}, Liga{2, 2, 0}}) {
        Season s([&](Career& c) {
            c.valores.pais = l.pais;
            c.valores.divisao = l.divisao;
            c.valores.dificuldade = l.dificuldade;
        });
        EXPECT_EQ(nome_do_clube(s.world(), numero_time(2)), "");  // nothing drawn before a league screen
        s.go(Room::classificacao);
        const ClubRecords& r = clubes(s.world());
        const ForcaClube f = *forca_liga(l.divisao, l.dificuldade);
        for (int n = 2; n <= 10; ++n) {
            EXPECT_EQ(r.time(n).nome, nome_time_liga(l.pais, l.divisao, n));
            EXPECT_GE(r.time(n).ataque, f.ataque.min);
            EXPECT_LE(r.time(n).ataque, f.ataque.max);
            EXPECT_GE(r.time(n).defesa, f.defesa.min);
            EXPECT_LE(r.time(n).defesa, f.defesa.max);
        }
    }
}

TEST(LeagueClubsTest, StrengthsLastTheSlotsRunAndAreDrawnAgainAfterAReload) {
    Season s([](Career& c) { c.valores.dificuldade = 1; });
    s.go(Room::classificacao);
    // This copies the whole array, so later changes to the live records cannot alter the values
    // compared.
    const auto antes = clubes(s.world()).liga;
    s.go(Room::controle_time);
    s.go(Room::times);
    // Records start at 2 because time1 is the player's club; record n therefore sits at index n -
    // 2.
    for (int n = 2; n <= 10; ++n) EXPECT_EQ(clubes(s.world()).time(n).ataque, antes[n - 2].ataque);
    // A different seed makes the new run draw other strengths, while names come from fixed lists
    // and must match.
    s.restart(99);
    s.go(Room::times);
    int iguais = 0;
    for (int n = 2; n <= 10; ++n) {
        EXPECT_EQ(clubes(s.world()).time(n).nome, antes[n - 2].nome);
        iguais += clubes(s.world()).time(n).ataque == antes[n - 2].ataque;
    }
    // Single clubs may draw the same attack by chance, so the test asks just that not all nine are
    // equal.
    EXPECT_LT(iguais, 9);
}

TEST(LeagueFixturesTest, EveryPairMeetsOnceInEachHalfOfTheSeason) {
    for (int metade : {0, 9}) {
        std::set<std::pair<int, int>> pares;
        for (int r = 1; r <= 9; ++r) {
            const RodadaLiga& rodada_ = rodada(r + metade);
            // The club's own match is kept apart from the four computer games. Together they must
            // put ten different clubs on the field, which rules out a club playing twice in a
            // round.
            std::set<int> em_campo{1, rodada_.adversario};
            pares.insert({1, rodada_.adversario});
            for (const ConfrontoLiga& j : rodada_.jogos) {
                em_campo.insert(j.primeiro);
                em_campo.insert(j.segundo);
                // Ordering the two numbers makes 7-3 and 3-7 the same pair.
                pares.insert({std::min(j.primeiro, j.segundo), std::max(j.primeiro, j.segundo)});
            }
            EXPECT_EQ(em_campo.size(), 10u) << "round " << r + metade;
        }
        // Ten clubs form 10 * 9 / 2 = 45 pairs, and nine rounds of five matches give 45 games, so
        // a full set leaves no room for a repeat.
        EXPECT_EQ(pares.size(), 45u);
    }
    // The argument counts matches already played: 0 gives round 1's opponent, 17 the last round's,
    // and 18 gives 0 because nothing is left.
    EXPECT_EQ(adversario_liga(0), 2);
    EXPECT_EQ(adversario_liga(17), 8);
    EXPECT_EQ(adversario_liga(18), 0);
}

TEST(LeagueRoundTest, TheRoundJustPlayedIsCompletedOnceAtTheNextLeagueScreen) {
    // Saved right after the club's first match: a win over time2.
    Season s([](Career& c) {
        c.tabela.cont = 1;
        // Equal counters mean the club has played round 1 but the computer's games of that round
        // are still due.
        c.tabela.cont2 = 1;
        c.tabela.pontos[0] = 3;
    });
    s.go(Room::classificacao);
    const Tabela& t = s.career().tabela;
    EXPECT_EQ(t.cont2, 2);
    for (const ConfrontoLiga& j : rodada(1).jogos) {
        const double a = t.pontos[j.primeiro - 1], b = t.pontos[j.segundo - 1];
        // Everyone else starts from zero, so the points after one game must be a win, a loss or a
        // draw: 3-0, 0-3 or 1-1.
        EXPECT_TRUE((a == 3 && b == 0) || (a == 0 && b == 3) || (a == 1 && b == 1)) << a << " " << b;
    }
    EXPECT_EQ(t.pontos[1], 0);  // time2 played the club
    const auto depois = t.pontos;
    // A second league screen finds cont2 already ahead, so it must leave the points as they are.
    s.go(Room::times);
    EXPECT_EQ(s.career().tabela.pontos, depois);
    // The next opponent is round 2's, time5.
    EXPECT_EQ(s.career().valores.time, numero_time(5));
    EXPECT_EQ(s.career().valores.ataqueA, clubes(s.world()).time(5).ataque);
}

TEST(LeagueTableTest, ClubsLevelOnPointsStandInCreationOrderWhateverTheOrderBefore) {
    Season s([](Career& c) {
        c.tabela.cont = 4;
        // With the counters at 4 and 5, no round is pending and no result can change the points
        // set here.
        c.tabela.cont2 = 5;
        c.tabela.pontos = {4, 5, 8, 0, 0, 0, 0, 0, 0, 0};  // time3 leads time2 before the frame's change
    });
    s.go(Room::classificacao);  // the room is built, then sorted once
    // The club and time2 draw level with time3 between the table's two sorting frames.
    s.career().tabela.pontos = {8, 8, 8, 0, 0, 0, 0, 0, 0, 0};
    // The previous order was time3, time2, club. A sort that left level clubs where it found them
    // would keep time3 on top.
    s.d->wait(1);
    const std::string& time2 = clubes(s.world()).time(2).nome;
    const std::string& time3 = clubes(s.world()).time(3).nome;
    EXPECT_LT(s.y_of("Aurora FC"), s.y_of(time2));
    EXPECT_LT(s.y_of(time2), s.y_of(time3));
    // Places count from zero, so the club leads.
    EXPECT_EQ(s.world().first<LeagueTable>()->lugar, 0);
    // The free ranking agrees, and every tie keeps record order.
    Tabela t;
    t.pontos = {3, 7, 3, 7, 0, 3, 0, 0, 7, 3};
    // The 7s belong to clubs 2, 4 and 9, the 3s to 1, 3, 6 and 10, and the zeros to 5, 7 and 8;
    // inside each group the lower number comes first.
    EXPECT_EQ(classificar(t), (std::array<int, 10>{2, 4, 9, 1, 3, 6, 10, 5, 7, 8}));
}

TEST(LeaguePreMatchTest, TheSheetShowsTheComingRoundAndNothingOnceAllArePlayed) {
    Season s;
    s.go(Room::times);
    const ClubRecords& r = clubes(s.world());
    EXPECT_TRUE(s.d->shows("Week 1"));
    EXPECT_TRUE(s.d->shows("4 League"));
    const double ys[4] = {140, 175, 210, 245};
    for (int i = 0; i < 4; ++i) {
        const ConfrontoLiga j = rodada(1).jogos[static_cast<std::size_t>(i)];
        EXPECT_TRUE(s.drawn_at(r.time(j.primeiro).nome, {160, ys[i]})) << i;
        EXPECT_TRUE(s.drawn_at(r.time(j.segundo).nome, {325, ys[i]})) << i;
    }
    EXPECT_TRUE(s.drawn_at(r.time(2).nome, {325, 282}));  // the opponent beside the club
    EXPECT_EQ(s.career().valores.time, numero_time(2));

    Season fim([](Career& c) {
        c.tabela.cont = 18;
        c.tabela.cont2 = 18;
        c.valores.time = numero_time(8);
    });
    // After 18 matches there is no next opponent, so the screen must keep the one already in the
    // career and leave the first fixture's place blank.
    fim.go(Room::times);
    EXPECT_EQ(fim.career().valores.time, numero_time(8));
    for (const DrawText& t : fim.texts()) EXPECT_FALSE(t.pos.y == 140 && t.pos.x == 160) << t.text;
}

TEST(SeasonChangeTest, PromotionAndRelegationSetTheDivisionAndCupLevel) {
    struct Caso {
        int divisao, copa;
        bool subir, cair;
        int nova_divisao, nova_copa;
    };
    // Division and cup level move together by one step: promotion from division 3, level 2 gives 2
    // and 3, and relegation reverses it. At the ends they part: promotion in division 1 still
    // raises the cup from 4 to 5 but stops at 6, and relegation in division 4 changes neither.
    for (const Caso k : {Caso{4, 1, true, false, 3, 2}, Caso{3, 2, true, false, 2, 3}, Caso{2, 3, true, false, 1, 4},
                         Caso{1, 4, true, false, 1, 5}, Caso{1, 6, true, false, 1, 6}, Caso{1, 5, false, true, 2, 4},
                         Caso{2, 4, false, true, 3, 3}, Caso{3, 3, false, true, 4, 2}, Caso{4, 3, false, true, 4, 3},
                         Caso{2, 6, false, false, 2, 6}}) {
        const ProximaTemporada t = proxima_temporada(k.divisao, k.copa, k.subir, k.cair);
        EXPECT_EQ(t.divisao, k.nova_divisao) << k.divisao << " " << k.copa;
        EXPECT_EQ(t.copa, k.nova_copa) << k.divisao << " " << k.copa;
    }
}

}  // namespace
}  // namespace hfc::test

// The outcome banners and the one way an attempt ends: the credit, the wait, the return to the match, and the gate
// that lets a single outcome through.
#include "match/banner.h"

#include <gtest/gtest.h>

#include "scenes/scene_fixture.h"

namespace hfc {
namespace {

using test::Driver;

// Every test here starts from this fixture: a driver taken to the running match, with the clock's
// current row set to 3, the row the tests read back through linha(3).
struct Partida {
    Partida() : d(1, test::arquivos_com_elenco(test::Elenco::melhor)) {
        relogio = &test::ir_para_a_partida(d);
        relogio->texto = 3;
    }
    World& w() { return d.game().world(); }
    int gol() { return d.game().context().slot->career.valores.gol; }
    Driver d;
    // Borrowed from the reference ir_para_a_partida returns. It still points at the same clock
    // once the banner has gone back to Room::jogo, so the tests read the result through it.
    Cronometro* relogio;
};

TEST(Banners, AGoalCountsOnceAtTheEndOfItsAnimationAndMarksTheRow) {
    Partida p;
    test::abrir(p.d, Cena::partida);
    ASSERT_NE(encerrar_cena(p.w(), DesfechoCena::goal, {500, 310}), nullptr);
    p.d.wait(10);
    EXPECT_EQ(p.gol(), 0) << "still arriving";
    p.d.wait(10);
    EXPECT_EQ(p.gol(), 1);
    // 130 frames have now run. The banner arrives for 15 and waits 120, so the room changes after
    // about 135, between this check and the next at 150.
    p.d.wait(110);
    EXPECT_EQ(p.d.room(), Room::partida) << "the goal banner waits 120 frames";
    EXPECT_EQ(p.gol(), 1) << "however long it stands on its last picture";
    p.d.wait(20);
    EXPECT_EQ(p.d.room(), Room::jogo);
    EXPECT_FALSE(p.relogio->stop);
    EXPECT_TRUE(p.relogio->linha(3).gol);
    EXPECT_EQ(p.gol(), 1);
}

TEST(Banners, AFailedOpponentShotIsHeardNotSeen) {
    Partida p;
    test::abrir(p.d, Cena::defesa_partida);
    Banner* b = encerrar_cena(p.w(), DesfechoCena::miss, {500, 250});
    ASSERT_NE(b, nullptr);
    p.d.wait(1);
    EXPECT_FALSE(b->mostrar);
    p.d.wait(15 + 90);
    EXPECT_EQ(p.d.room(), Room::jogo);
    EXPECT_EQ(p.relogio->gol_adversario, 0);
    EXPECT_FALSE(p.relogio->linha(3).gol);
}

TEST(SceneEnd, TheFirstOutcomeDecidesAndAGoalStaysAGoal) {
    Partida p;
    test::abrir(p.d, Cena::escanteio);
    World& w = p.w();
    // marcar_gol shuts the gate without making a banner. From here a miss or a goal against is
    // refused, but the one banner that matches the scored goal is still let through.
    EXPECT_FALSE(cena_encerrada(w));
    // The header's net waits for the keeper: the goal is in, its banner comes later.
    ASSERT_TRUE(marcar_gol(w, DesfechoCena::goal));
    EXPECT_TRUE(cena_encerrada(w));
    EXPECT_EQ(encerrar_cena(w, DesfechoCena::miss, {0, 0}), nullptr) << "a scored ball that leaves is no miss";
    EXPECT_EQ(encerrar_cena(w, DesfechoCena::goal_contra, {0, 0}), nullptr);
    EXPECT_FALSE(marcar_gol(w, DesfechoCena::goal_contra));
    ASSERT_NE(encerrar_cena(w, DesfechoCena::goal, {0, 0}), nullptr);
    EXPECT_EQ(encerrar_cena(w, DesfechoCena::goal, {0, 0}), nullptr) << "one banner an attempt";
    EXPECT_EQ(w.all<Banner>().size(), 1u);
    p.d.wait(15 + 120);
    EXPECT_EQ(p.d.room(), Room::jogo);
    // The goal went through both marcar_gol and its banner, yet the career gains 1, not 2.
    EXPECT_EQ(p.gol(), 1);
}

TEST(SceneEnd, NoMissAfterAGoalAgainst) {
    Partida p;
    test::abrir(p.d, Cena::partida);
    World& w = p.w();
    ASSERT_NE(encerrar_cena(w, DesfechoCena::goal_contra, {500, 310}), nullptr);
    p.d.wait(1);
    EXPECT_EQ(encerrar_cena(w, DesfechoCena::miss, {500, 310}), nullptr);
    // 101 frames in all are enough here, while a goal for the player still stands on screen after
    // 130.
    p.d.wait(100);
    EXPECT_EQ(p.d.room(), Room::jogo);
    EXPECT_EQ(p.relogio->gol_adversario, 1);
    EXPECT_TRUE(p.relogio->linha(3).gol);
}

TEST(SceneEnd, ABannerToldHowToEndBooksNothingAndAFreshAttemptOpens) {
    Partida p;
    test::abrir(p.d, Cena::partida);
    World& w = p.w();
    int fins = 0;
    // This ending replaces the usual one: a wait of 30 and a callback in place of the return to
    // the match. With 15 frames of arrival it runs at about frame 45, hence 0 calls at 40 and 1 at
    // 50. The callback holds fins by reference, so fins must outlive the banner.
    FechoBanner fecho{false, 30, [&](World& mundo, Banner& b) {
                          fins += 1;
                          mundo.destroy(b);
                      }};
    ASSERT_NE(encerrar_cena(w, DesfechoCena::goal, {500, 250}, fecho), nullptr);
    p.d.wait(40);
    EXPECT_EQ(fins, 0);
    p.d.wait(10);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(p.gol(), 0);
    EXPECT_EQ(p.d.room(), Room::partida);
    // Without this the miss below would be refused like any second outcome, since the goal above
    // had already closed the attempt.
    reabrir_cena(w);
    p.d.wait(1);
    EXPECT_FALSE(cena_encerrada(w));
    EXPECT_NE(encerrar_cena(w, DesfechoCena::miss, {500, 250}, fecho), nullptr);
}

}  // namespace
}  // namespace hfc

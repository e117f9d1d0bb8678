// The header scene: the depth that reaches the goal line exactly, the header's power, both nets, and the misses.
#include "scenes/header/header_scene.h"

#include <gtest/gtest.h>

#include "scenes/scene_fixture.h"

namespace hfc {
namespace {

using test::Driver;

// Enters the header scene directly with the best squad and keeps pointers to its ball and keeper.
// The world owns both, so the pointers are good for as long as those instances live, and either is
// null if the scene did not open.
struct Cabeceio {
    Cabeceio() : d(9, test::arquivos_com_elenco(test::Elenco::melhor)) {
        test::ir_para_a_cena(d, Cena::nenhuma, true);
        d.wait(1);
        bola = w().first<BolaCabeca>();
        goleiro = w().first<GoleiroEscanteio>();
    }
    World& w() { return d.game().world(); }
    void cabecear(Vec2 desvio) { d.click(bola->pos - w().view_pos() + desvio); }
    Driver d;
    BolaCabeca* bola = nullptr;
    GoleiroEscanteio* goleiro = nullptr;
};

// The scale falls by 250 a frame from 12000 to 3000, and 9000 / 250 is 36 steps. The press takes
// the first frame and the wait 34 more, which leaves 12000 - 35 * 250 = 3250.
TEST(Header, ThirtySixStepsFromNearReachTheGoalLineExactly) {
    Cabeceio c;
    ASSERT_NE(c.bola, nullptr);
    EXPECT_EQ(c.bola->escala, 12000);
    c.d.press(c.bola->pos - c.w().view_pos() + Vec2{0, 12});  // below the centre: up into the goal
    c.d.wait(34);
    EXPECT_EQ(c.bola->escala, 3000 + 250) << "one step short after 35 frames";
    c.d.wait(1);
    EXPECT_EQ(c.bola->escala, 3000);
    EXPECT_EQ(c.bola->colisao, 1000) << "the collision area stays 0.2 below";
    EXPECT_NEAR(c.bola->cordenada, 12, 1e-9);
}

// y grows downward while angles turn counter-clockwise, so a press below the centre reads 270 and
// sends the ball to 90. Its distance of 30 is cut to 20.
TEST(Header, PowerIsTheDistanceFromTheCentreUpTo20AndOnlyTheFirstPressCounts) {
    Cabeceio c;
    c.cabecear({0, 30});
    EXPECT_EQ(c.bola->cordenada, kForcaMaximaCabeceio);
    EXPECT_NEAR(c.bola->cordenadaDir, 270, 1e-9);
    EXPECT_NEAR(c.bola->direction, 90, 1e-9) << "away from the press";
    // If this press counted, the power would drop to 8 and the angle to 0.
    c.cabecear({8, 0});
    EXPECT_EQ(c.bola->cordenada, kForcaMaximaCabeceio);
    EXPECT_NEAR(c.bola->cordenadaDir, 270, 1e-9);
}

TEST(Header, APressOnTheCentreHasNoPowerAndTheTimerMisses) {
    Cabeceio c;
    c.d.wait(20);
    c.cabecear({0, 0});
    EXPECT_EQ(c.bola->cordenada, 0);
    // With the 20 frames before the press, this point lies 15 frames past the scene's first two
    // seconds, so a timer counted from the scene's start would already have ended it.
    c.d.wait(2 * kFrameRate - 5);
    EXPECT_FALSE(cena_encerrada(c.w()));
    c.d.wait(10);
    ASSERT_TRUE(c.w().exists<Banner>());
    EXPECT_EQ(c.w().first<Banner>()->desfecho, DesfechoCena::miss);
}

// A headed ball one step from the goal line at `at`, nearly still.
void quase_na_linha(Cabeceio& c, Vec2 at) {
    c.goleiro->pos = {40, 372};  // out of the way
    c.goleiro->mergulhar();
    c.bola->clique = true;
    c.bola->frente = true;
    // One step of 250 above the goal line's 3000, with the collision value kept 2000 below the
    // scale as in a played header.
    c.bola->escala = 3250;
    c.bola->colisao = 1250;
    c.bola->pos = at;
    c.bola->speed = 0.4;
    c.bola->direction = 90;
    c.bola->gravity = 0;
}

TEST(Header, TheUpperNetScores) {
    Cabeceio c;
    quase_na_linha(c, {500, 45});
    c.d.wait(2);
    EXPECT_TRUE(c.bola->gol) << "a ball on the upper net is not taken for one past the goal";
    EXPECT_FALSE(c.bola->sumiu);
    c.d.wait(200);
    EXPECT_EQ(c.d.room(), Room::escanteio_cabeca) << "the goal banner is standing";
    ASSERT_TRUE(c.w().exists<Banner>());
    EXPECT_EQ(c.w().first<Banner>()->desfecho, DesfechoCena::goal);
}

TEST(Header, AGoalInTheNetWaitsForTheDiveAndAScoredBallThatLeavesIsNoMiss) {
    Cabeceio c;
    quase_na_linha(c, {300, 200});
    c.d.wait(2);
    ASSERT_TRUE(c.bola->gol);
    c.bola->pos = {980, 200};
    c.bola->gravity = 0;
    c.bola->speed = 30;
    c.bola->direction = 0;
    c.d.wait(3);
    EXPECT_FALSE(c.w().exists<Banner>()) << "the net and the dive have not ended";
    c.d.wait(200);
    // A single banner shows that the ball's leaving added no miss beside the goal.
    ASSERT_EQ(c.w().all<Banner>().size(), 1u);
    EXPECT_EQ(c.w().first<Banner>()->desfecho, DesfechoCena::goal);
}

TEST(Header, AnUnheadedBallLeavesBeyondTheMiddleAndMisses) {
    Cabeceio c;
    int quadros = 0;
    while (!c.w().exists<Banner>() && quadros < 400) {
        c.d.wait(1);
        quadros += 1;
    }
    ASSERT_TRUE(c.w().exists<Banner>());
    EXPECT_EQ(c.w().first<Banner>()->desfecho, DesfechoCena::miss);
    EXPECT_GT(c.bola->pos.x, 300);
}

}  // namespace
}  // namespace hfc

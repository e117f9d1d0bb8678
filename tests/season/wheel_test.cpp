// The prize wheel: the prize of each sector and the picture that shows it, a spin from SPIN to the paid prize with
// both saves, a prize still shown when the program ends, the countdown that hides SPIN, and a spin spent by leaving
// early.
#include "season/wheel.h"

#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "gamestate/context.h"
#include "art/season/bank_art.h"
#include "art/sounds/sounds.h"
#include "runtime/key_value_file.h"

namespace hfc {
namespace {

TEST(Wheel, EachSectorPaysItsPrizeAndHoldsItsLowerBound) {
    const std::pair<double, int> casos[] = {
        {0, 10000},  {44.9, 10000}, {45, 5000},   {90, 5000},      {134.9, 5000}, {135, 15000},
        {180, 1000}, {225, 10000},  {270, 20000}, {314.99, 20000}, {315, 1000},   {360, 1000},
    };
    for (const auto& [angulo, premio] : casos) EXPECT_EQ(premio_do_angulo(angulo), premio) << angulo;
}

TEST(Wheel, TheSectorUnderThePointerShowsThePrizePaid) {
    // The pointer stands above the hub; a wheel turned by a shows it the direction 90 - a of its own picture.
    for (double a = 0.25; a < 360; a += 0.5) EXPECT_EQ(pictures::wheel_prize_at(90 - a), premio_do_angulo(a)) << a;
}

struct Roda {
    explicit Roda(const std::function<void(Career&)>& edit = {}) : d(7, {{"save1.ini", test::founded_save(edit)}}) {
        test::open_events(d);
        d.click(test::places::kWheel);
    }
    World& world() { return d.game().world(); }
    Career& career() { return context(world()).slot->career; }
    Roleta& roleta() { return *world().first<Roleta>(); }
    KeyValueFile salvo() { return KeyValueFile::parse(d.read("save1.ini")); }
    test::Driver d;
};

constexpr Vec2 kGirar = test::places::kSpin;

TEST(Wheel, ASpinSpendsTheTurnAtOnceStopsUnderTheCapAndPaysItsPrizeOnce) {
    Roda r([](Career& c) { c.valores.Money = 1000; });
    ASSERT_EQ(r.d.room(), Room::roleta);
    ASSERT_TRUE(r.d.shows("SPIN"));
    r.d.click(kGirar);
    EXPECT_EQ(r.career().status.rodadas_falta, 5);
    EXPECT_FALSE(r.career().status.pode_girar);
    EXPECT_FALSE(r.d.shows("SPIN"));

    int quadros = 0;
    while (!r.roleta().final && quadros < 600) {
        EXPECT_LE(r.roleta().velocidade, 14);
        EXPECT_LT(r.roleta().angle, 360);
        r.d.wait();
        ++quadros;
    }
    ASSERT_TRUE(r.roleta().final);
    r.d.wait(2);
    const int premio = r.roleta().premio;
    EXPECT_EQ(premio, premio_do_angulo(r.roleta().angle));
    // The save at the stop stores the spent spin; the prize is not paid yet.
    EXPECT_EQ(r.salvo().number("Config", "RoletaFalta"), 5);
    EXPECT_EQ(r.salvo().number("Config", "Roleta"), 0);
    EXPECT_EQ(r.salvo().number("Dinheiro", "Money"), 1000);
    EXPECT_TRUE(r.d.shows("You win " + std::to_string(premio) + "$"));

    r.d.take_sounds();
    r.d.click(test::places::kBack);  // the box holds the screen: this release pays the prize instead, with no click
    EXPECT_EQ(r.d.room(), Room::roleta);
    EXPECT_EQ(r.career().valores.Money, 1000 + premio);
    EXPECT_TRUE(r.d.take_sounds().empty());
    r.d.wait(2);
    EXPECT_EQ(r.salvo().number("Dinheiro", "Money"), 1000 + premio);  // paying the prize is saved at once

    r.d.click({500, 500});
    r.d.click(kGirar);
    EXPECT_EQ(r.career().valores.Money, 1000 + premio);
    EXPECT_FALSE(r.roleta().girar);
    r.d.take_sounds();
    r.d.click(test::places::kBack);
    EXPECT_EQ(r.d.room(), Room::eventos);
    EXPECT_EQ(r.d.take_sounds(), std::vector<Som>{Som::click2});
}

TEST(Wheel, APrizeStillShownWhenTheProgramEndsIsPaidAndStored) {
    Roda r([](Career& c) { c.valores.Money = 1000; });
    r.d.click(kGirar);
    for (int i = 0; i < 600 && !r.roleta().final; ++i) r.d.wait();
    r.d.wait(2);
    const int premio = r.roleta().premio;
    ASSERT_GT(premio, 0);
    r.d.quit();
    EXPECT_EQ(r.salvo().number("Dinheiro", "Money"), 1000 + premio);
    EXPECT_EQ(r.salvo().number("Config", "RoletaFalta"), 5);
    EXPECT_EQ(r.career().valores.Money, 1000 + premio);  // once, not again by the box
}

TEST(Wheel, WhileTheCountdownRunsSpinIsHiddenAndStartsNothing) {
    Roda r([](Career& c) { c.status.rodadas_falta = 3; });
    EXPECT_FALSE(r.d.shows("SPIN"));
    EXPECT_TRUE(r.d.shows("3"));
    r.d.click(kGirar);
    r.d.wait(5);
    EXPECT_FALSE(r.roleta().girar);
    EXPECT_EQ(r.roleta().angle, 0);
    EXPECT_EQ(r.career().status.rodadas_falta, 3);
}

TEST(Wheel, LeavingBeforeTheWheelStopsSpendsTheSpinAndPaysNothing) {
    Roda r([](Career& c) { c.valores.Money = 1000; });
    r.d.click(kGirar);
    r.d.wait(20);
    r.d.click(test::places::kBack);
    ASSERT_EQ(r.d.room(), Room::eventos);
    r.d.wait(400);
    EXPECT_EQ(r.career().valores.Money, 1000);
    EXPECT_EQ(r.career().status.rodadas_falta, 5);
    r.d.click(test::places::kWheel);
    EXPECT_EQ(r.roleta().angle, 0);
    EXPECT_FALSE(r.d.shows("SPIN"));
}

TEST(Wheel, AnAngleThatReaches360StartsAgainFromOne) {
    Roda r;
    Roleta& roda = r.roleta();
    roda.freiar = true;
    roda.velocidade = 10;
    roda.angle = 355;
    r.d.wait();
    EXPECT_EQ(roda.angle, 1);
}

}  // namespace
}  // namespace hfc

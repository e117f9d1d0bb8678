// The attacking run: the kick charged by the second touch, a dribble across the line, and the defenders' tackle
// that ends the attempt at once.
#include "scenes/attacker/attacker_scene.h"

#include <gtest/gtest.h>

#include "scenes/scene_fixture.h"

namespace hfc {
namespace {

using test::Driver;

Driver& abrir_ataque(Driver& d, bool sem_defensores = true) {
    test::ir_para_a_partida(d);
    test::abrir(d, Cena::atacante);
    if (sem_defensores) {
        World& w = d.game().world();
        for (AdversarioAtaque* a : w.all<AdversarioAtaque>()) w.destroy(*a);
        d.wait(1);
    }
    return d;
}

TEST(Attacker, AChargedKickGoesWhereHeFacesWithAPowerNeverReset) {
    Driver d(1, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    const Atacante* a = w.first<Atacante>();
    const BolaAtacante* bola = w.first<BolaAtacante>();
    const BotaoChute* botao = w.first<BotaoChute>();
    // Never steered: he faces heading 0.
    d.press({600, 300}, 1);
    d.wait(30);
    EXPECT_DOUBLE_EQ(botao->forca_chute, a->chute / 1.4);
    EXPECT_TRUE(d.shows("MAX"));
    d.release(1);
    d.wait(1);
    ASSERT_TRUE(bola->parar_chute);
    EXPECT_DOUBLE_EQ(bola->direction, 0);
    EXPECT_NEAR(bola->speed, a->chute / 1.4, 1e-9);
    // Holding again after the kick only moves the bar.
    const double antes = botao->forca_chute;
    d.press({600, 300}, 1);
    d.wait(3);
    d.release(1);
    EXPECT_EQ(botao->forca_chute, antes);
    EXPECT_TRUE(bola->parar_chute);
}

TEST(Attacker, AReleaseWithNoChargeLeavesTheBallStillAndMisses) {
    Driver d(2, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    d.press({600, 300}, 1);
    w.first<BotaoChute>()->forca_chute = 0;
    w.first<BotaoChute>()->chute = 0;  // nothing builds up
    d.release(1);
    d.wait(3);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
}

TEST(Attacker, ABallDribbledAcrossTheLineScores) {
    Driver d(3, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    Atacante* a = w.first<Atacante>();
    a->pos = {408, 260};
    d.press(kJoystickAtacante + Vec2{0, -60});
    for (int i = 0; i < 300 && !w.exists<Banner>(); ++i) d.wait(1);
    d.release();
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::goal);
    EXPECT_TRUE(w.first<BolaAtacante>()->gol);
}

TEST(Attacker, ADefenderOnTheBallTacklesItAwayAndTheAttemptEndsAtOnce) {
    Driver d(4, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d, false);
    World& w = d.game().world();
    AdversarioAtaque* def = w.first<AdversarioAtaque>();
    const BolaAtacante* bola = w.first<BolaAtacante>();
    def->pos = bola->pos + Vec2{0, 25};  // the ball at his waist
    d.wait(1);
    EXPECT_TRUE(w.first<Atacante>()->desarmou);
    EXPECT_TRUE(def->parar);
    const double rumo = bola->direction;
    EXPECT_TRUE(rumo >= 230 && rumo <= 320) << rumo;
    EXPECT_GE(bola->speed, 7 / 1.4);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
}

// The forward who keeps the ball waits for the player as long as he likes, moving or standing.
TEST(Attacker, TheBallAtHisFeetWaitsForThePlayer) {
    Driver d(5, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    d.press(kJoystickAtacante + Vec2{60, 0});
    d.wait(20);
    d.release();
    d.wait(kQuadrosSemDono * 3);
    EXPECT_FALSE(w.exists<Banner>());
    EXPECT_FALSE(w.first<BolaAtacante>()->chutou);
}

}  // namespace
}  // namespace hfc

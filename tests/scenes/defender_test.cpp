// The defending run: the joystick and the tackle button, the slide that wins the ball, and the pass and carry of
// the second attacker, whose held ball is not at rest and whose shot a tackle cancels.
#include "support/places.h"
#include "scenes/defender/defender_scene.h"

#include <gtest/gtest.h>

#include "scenes/scene_fixture.h"
#include "ui/number_text.h"

namespace hfc {
namespace {

using test::Driver;

Driver& abrir_defesa(Driver& d) {
    test::ir_para_a_cena(d, Cena::defesa_zagueiro);
    return d;
}

TEST(Joystick, SteersWithoutADeadZoneAndKeepsItsHeadingWhenReleased) {
    Driver d(1, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_defesa(d);
    World& w = d.game().world();
    const ObjJoyVir* joy = w.first<ObjJoyVir>();
    ASSERT_EQ(joy->delta, 80);
    const Vec2 c = kJoystickZagueiro;
    d.press(c + Vec2{1, 0});
    EXPECT_NEAR(joy->dist, 1, 1e-9);
    d.move(c + Vec2{0, -200});
    EXPECT_EQ(joy->dist, joy->delta);
    EXPECT_NEAR(joy->dire, 90, 1e-9);
    EXPECT_NEAR(joy->py, c.y - 80, 1e-9);
    // Strayed beyond 300 from the base while held: frozen, the knob drawn at the centre.
    d.move({900, 60});
    EXPECT_NEAR(joy->dire, 90, 1e-9);
    EXPECT_EQ(joy->dist, joy->delta);
    EXPECT_EQ(joy->py, c.y);
    const Zagueiro* z = w.first<Zagueiro>();
    EXPECT_GT(z->speed, 0);
    d.release();
    d.wait(1);
    EXPECT_EQ(joy->dist, 0);
    EXPECT_NEAR(joy->dire, 90, 1e-9);
    EXPECT_EQ(z->speed, 0);
    EXPECT_NEAR(z->direction, 90, 1e-9);  // he stops facing the last heading
    // A press far from the base changes nothing.
    d.press({700, 100});
    EXPECT_EQ(joy->dist, 0);
    d.release();
    EXPECT_TRUE(d.shows("Def: " + number_to_text(z->defesa * 4)));
}

TEST(Joystick, OnlyASecondTouchFiresTheTackleAndAHeldOneFiresEverySixTenths) {
    Driver d(2, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_defesa(d);
    World& w = d.game().world();
    const BotaoCarrinho* botao = w.first<BotaoCarrinho>();
    d.click(test::places::kTackle);  // the mouse's left button on the button itself
    d.wait(5);
    EXPECT_EQ(botao->disparos, 0);
    d.press({300, 300}, 1);  // a second finger anywhere
    EXPECT_EQ(botao->disparos, 1);
    const Zagueiro* z = w.first<Zagueiro>();
    EXPECT_TRUE(z->carrinho);
    d.wait(kEsperaCarrinho - 1);
    EXPECT_EQ(botao->disparos, 1);
    d.wait(1);
    EXPECT_EQ(botao->disparos, 2);
    EXPECT_LT(z->quadro, 1);  // the slide started again from its first frame
    d.release(1);
}

// Keeps the defender on the first attacker's ball, sliding, until the tackle or `quadros` frames.
bool deslizar_na_bola(Driver& d, int quadros) {
    World& w = d.game().world();
    Zagueiro* z = w.first<Zagueiro>();
    const AtacanteAdversario* a1 = w.first<AtacanteAdversario>();
    const BolaZagueiro* bola = w.first<BolaZagueiro>();
    d.press({300, 300}, 1);
    for (int i = 0; i < quadros && !a1->desarmou; ++i) {
        z->pos = bola->pos + Vec2{0, 4};
        d.wait(1);
    }
    d.release(1);
    return a1->desarmou;
}

TEST(Defender, TheSlideWinsTheBallOnlyPastItsFifthFrameAndTheMissComesASecondLater) {
    Driver d(3, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_defesa(d);
    World& w = d.game().world();
    EXPECT_FALSE(deslizar_na_bola(d, 10));  // at 0.4 a frame, frame 5 is passed only in the 13th
    const Cronometro* relogio = w.first<Cronometro>();
    const int contra = relogio->gol_adversario;
    d.wait(40);
    EXPECT_TRUE(deslizar_na_bola(d, 20));
    EXPECT_GT(w.first<BolaZagueiro>()->speed, 5);
    // The tackle's miss a second later, or sooner if the ball flies out of the room.
    for (int i = 0; i <= kFrameRate && !w.exists<Banner>(); ++i) d.wait(1);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
    for (int i = 0; i < 300 && d.room() != Room::jogo; ++i) d.wait(1);
    EXPECT_EQ(d.room(), Room::jogo);
    EXPECT_EQ(w.first<Cronometro>()->gol_adversario, contra);
}

// A pass to the second attacker, received: returns false when no pass came.
bool passe_recebido(Driver& d) {
    World& w = d.game().world();
    AtacanteAdversario* a1 = w.first<AtacanteAdversario>();
    AtacanteAdversario2* a2 = w.first<AtacanteAdversario2>();
    a1->aparecer = 1;
    a1->acao = 2;
    a2->aparece = a2->visible = true;
    // Near enough for the pass to reach him.
    a2->pos = a1->pos + Vec2{a1->pos.x < 500 ? 180.0 : -180.0, 10};
    a2->speed = 0;
    const BolaZagueiro* bola = w.first<BolaZagueiro>();
    for (int i = 0; i < 2000 && !bola->carregada && !w.exists<Banner>(); ++i) d.wait(1);
    return bola->carregada;
}

TEST(Defender, TheSecondAttackerCarriesTheBallAndShoots) {
    Driver d(4, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_defesa(d);
    World& w = d.game().world();
    ASSERT_TRUE(passe_recebido(d));
    const BolaZagueiro* bola = w.first<BolaZagueiro>();
    // Held at his feet, the ball is not at rest: nothing ends the attack before his shot.
    d.wait(100);
    EXPECT_FALSE(w.exists<Banner>());
    EXPECT_FALSE(bola->ata2_chutou);
    for (int i = 0; i < 40 && !bola->ata2_chutou; ++i) d.wait(1);
    EXPECT_TRUE(bola->ata2_chutou);
    EXPECT_GT(bola->speed, 5);
}

TEST(Defender, ATackleOnTheCarryCancelsTheShot) {
    Driver d(5, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_defesa(d);
    World& w = d.game().world();
    ASSERT_TRUE(passe_recebido(d));
    Zagueiro* z = w.first<Zagueiro>();
    const BolaZagueiro* bola = w.first<BolaZagueiro>();
    d.press({300, 300}, 1);
    for (int i = 0; i < 20 && !w.first<AtacanteAdversario>()->desarmou; ++i) {
        z->pos = bola->pos + Vec2{0, 4};
        d.wait(1);
    }
    d.release(1);
    ASSERT_TRUE(w.first<AtacanteAdversario>()->desarmou);
    EXPECT_FALSE(bola->carregada);
    EXPECT_EQ(bola->timers[1], -1);  // his shot will not come
    EXPECT_FALSE(bola->ata2_chutou);
}

// A ball that has crossed the line is a goal against, whatever it meets in the half second before its banner: the
// room's edge or the defender's slide.
TEST(Defender, AScoredBallThatLeavesOrIsTackledStaysAGoalAgainst) {
    for (const bool sai : {true, false}) {
        SCOPED_TRACE(sai ? "leaves the room" : "tackled");
        Driver d(6, test::arquivos_com_elenco(test::Elenco::melhor));
        abrir_defesa(d);
        World& w = d.game().world();
        const int contra = w.first<Cronometro>()->gol_adversario;
        AtacanteAdversario* a1 = w.first<AtacanteAdversario>();
        BolaZagueiro* bola = w.first<BolaZagueiro>();
        if (GoleiroZagueiro* g = w.first<GoleiroZagueiro>()) w.destroy(*g);
        a1->chutar = a1->parar = true;  // his shot, put straight at the middle of the goal
        bola->parar_chute = bola->chutou = true;
        bola->pos = {494, 150};
        chutar_bola(*bola, bola->voo, 90, 6, 2, 0);
        for (int i = 0; i < 20 && !bola->gol; ++i) d.wait(1);
        ASSERT_TRUE(bola->gol);
        if (sai) {
            bola->pos = {494, -60};
            d.wait(1);
            EXPECT_TRUE(bola->saiuRoom);
        } else {
            Zagueiro* z = w.first<Zagueiro>();
            d.press({300, 300}, 1);
            for (int i = 0; i < 16; ++i) {
                z->pos = bola->pos + Vec2{0, 4};
                d.wait(1);
            }
            d.release(1);
            EXPECT_FALSE(a1->desarmou);
        }
        for (int i = 0; i < kAtrasoGol + 2 && !w.exists<Banner>(); ++i) d.wait(1);
        ASSERT_TRUE(w.exists<Banner>());
        EXPECT_EQ(w.all<Banner>().size(), 1u);
        EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::goal_contra);
        for (int i = 0; i < 400 && d.room() != Room::jogo; ++i) d.wait(1);
        EXPECT_EQ(w.first<Cronometro>()->gol_adversario, contra + 1);
    }
}

// The goal's rules hold for the carried ball: carried into the keeper it is his, and the attack is over at once.
TEST(Defender, TheKeeperHoldsACarriedBallAndTheShotNeverComes) {
    Driver d(5, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_defesa(d);
    World& w = d.game().world();
    ASSERT_TRUE(passe_recebido(d));
    AtacanteAdversario2* a2 = w.first<AtacanteAdversario2>();
    const BolaZagueiro* bola = w.first<BolaZagueiro>();
    const GoleiroZagueiro* g = w.first<GoleiroZagueiro>();
    a2->pos = g->pos + Vec2{0, 30};
    for (int i = 0; i < 10 && !bola->segurou; ++i) d.wait(1);
    ASSERT_TRUE(bola->segurou);
    EXPECT_FALSE(bola->carregada);
    EXPECT_EQ(bola->timers[1], -1);
    d.wait(1);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
    EXPECT_FALSE(bola->ata2_chutou);
}

}  // namespace
}  // namespace hfc

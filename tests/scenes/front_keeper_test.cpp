// The front keeper: where he reads the ball will cross his line, what he chooses in the dive window, and the walk.
#include "scenes/keeper/front_keeper.h"

#include <gtest/gtest.h>

namespace hfc {
namespace {

TEST(FrontKeeper, CrossingPointFollowsTheHeadingUpTheScreen) {
    const Vec2 bola{500, 327};  // 200 below a line at y 127
    EXPECT_DOUBLE_EQ(ponto_de_cruzamento(bola, 90, 127), 500);
    EXPECT_NEAR(ponto_de_cruzamento(bola, 45, 127), 700, 1e-9);
    EXPECT_NEAR(ponto_de_cruzamento(bola, 135, 127), 300, 1e-9);
    // Not moving up the screen: its own x, even if that lies far to the side.
    EXPECT_DOUBLE_EQ(ponto_de_cruzamento(bola, 0, 127), 500);
    EXPECT_DOUBLE_EQ(ponto_de_cruzamento(bola, 270, 127), 500);
}

TEST(FrontKeeper, ChoiceInTheDiveWindow) {
    struct Caso {
        double lateral, altura;
        Salto esperado;
    };
    const Caso casos[] = {
        {.lateral = 20, .altura = 60, .esperado = Salto::cima},
        {.lateral = 20, .altura = 50, .esperado = Salto::nenhum},
        {.lateral = 10, .altura = 20, .esperado = Salto::nenhum},
        {.lateral = 21, .altura = 50, .esperado = Salto::medio},
        {.lateral = 50, .altura = 20, .esperado = Salto::baixo},
        {.lateral = 50, .altura = 51, .esperado = Salto::alto},
        {.lateral = 79, .altura = 21, .esperado = Salto::medio},
        {.lateral = 80, .altura = 60, .esperado = Salto::nenhum},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(decidir_salto(c.lateral, c.altura), c.esperado) << c.lateral << " " << c.altura;
}

// A ball just inside his dive window, heading up at `rumo`, with its height held steady for the forecast.
BolaVista bola_perto(Vec2 pos, double rumo, double velocidade, double altura) {
    BolaVista b;
    b.pos = pos;
    b.caixa = {pos - Vec2{5, 5}, pos + Vec2{5, 5}};
    b.velocidade = velocidade;
    b.rumo = rumo;
    b.voo.grav = kGravidadeFalta;
    b.voo.height = altura;
    b.voo.angle = b.voo.start_angle = 0;
    return b;
}

TEST(FrontKeeper, ADiveAtTheFirstFrameOfWatchingGoesRightUnlessHeWalksLeft) {
    // The ball will cross 50 px to his left; he has not walked yet.
    GoleiroFrente g(Shirt::opponent_keeper, {});
    g.pos = {492, 127};
    const BolaVista b = bola_perto({442, 187}, 90, 8, 0);
    g.vigiar(&b);
    ASSERT_TRUE(g.pulou);
    EXPECT_TRUE(g.pularDireita);
    EXPECT_EQ(g.anim, Anim::keeper_dive_low);

    GoleiroFrente andando(Shirt::opponent_keeper, {});
    andando.pos = {492, 127};
    andando.speed = kPassoGoleiro;
    andando.direction = 180;
    andando.vigiar(&b);
    EXPECT_TRUE(andando.pularEsquerda);
}

TEST(FrontKeeper, WalksTowardTheCrossingPointAndNeverWatchesAgainAfterADive) {
    GoleiroFrente g(Shirt::opponent_keeper, {});
    g.pos = {492, 127};
    // Far from his window: he walks at 0.8 toward where the ball will cross.
    const BolaVista longe = bola_perto({600, 300}, 90, 2, 0);
    g.vigiar(&longe);
    EXPECT_EQ(g.direction, 0);
    EXPECT_DOUBLE_EQ(g.speed, kPassoGoleiro);
    EXPECT_TRUE(g.espelho);  // mirrored while he walks right
    // Too slow a ball gives no walk order: the motion he had carries on.
    g.speed = 0;
    const BolaVista lenta = bola_perto({600, 300}, 90, 0.2, 0);
    g.vigiar(&lenta);
    EXPECT_EQ(g.speed, 0);
    // A high ball at him makes him jump; a keeper who left his feet in a free kick watches no more.
    const BolaVista alta = bola_perto({g.pos.x, 190}, 90, 8, 70);
    g.vigiar(&alta);
    ASSERT_TRUE(g.pulou);
    EXPECT_EQ(g.anim, Anim::keeper_jump);
    for (int i = 0; i < 60; ++i) g.vigiar(&longe);
    EXPECT_TRUE(g.pulou);
    EXPECT_EQ(g.speed, 0);
}

TEST(FrontKeeper, GetsUpAfterADiveInTheWingCross) {
    RegrasGoleiro r;
    r.levantar = true;
    GoleiroFrente g(Shirt::opponent_keeper, r);
    g.pos = {492, 127};
    const BolaVista b = bola_perto({442, 187}, 90, 8, 30);  // a medium dive to the right
    g.vigiar(&b);
    ASSERT_EQ(g.anim, Anim::keeper_dive_medium);
    const BolaVista parada = bola_perto({442, 187}, 90, 8, 30);
    BolaVista vista = parada;
    vista.verificou_goleiro = true;  // the ball has reached his line: he watches no more
    for (int i = 0; i < 60 && g.pulou; ++i) g.vigiar(&vista);
    EXPECT_FALSE(g.pulou);
    EXPECT_NEAR(g.pos.x, 492 + 70, 1);
}

TEST(FrontKeeper, TheShootOutKeeperDivesWhereThePlayerMarked) {
    RegrasGoleiro r;
    r.escolha_do_jogador = true;
    r.velocidade_andar = -1;
    GoleiroFrente g(Shirt::own_keeper, r);
    g.pos = {492, 127};
    g.lado = LadoMarcado::esquerda;
    // A ball straight at him: the player's mark decides, whatever the gap.
    const BolaVista b = bola_perto({492, 187}, 90, 8, 60);
    g.vigiar(&b);
    EXPECT_TRUE(g.pularEsquerda);
    EXPECT_EQ(g.alturaPulo, 10);

    GoleiroFrente sem_marca(Shirt::own_keeper, r);
    sem_marca.pos = {492, 127};
    const BolaVista baixa = bola_perto({492, 187}, 90, 8, 10);
    sem_marca.vigiar(&baixa);
    EXPECT_FALSE(sem_marca.pulou);  // no side and a low ball: he stays on his feet
}

TEST(FrontKeeper, ALineBallIsCaughtStandingAndParriedAfterADive) {
    GoleiroFrente g(Shirt::opponent_keeper, {});
    g.pos = {492, 127};
    EXPECT_EQ(testar_goleiro(g, {492, 100}), Defesa::pegou);
    EXPECT_EQ(g.anim, Anim::keeper_hold);
    GoleiroFrente longe(Shirt::opponent_keeper, {});
    longe.pos = {492, 127};
    EXPECT_EQ(testar_goleiro(longe, {300, 130}), Defesa::nada);

    Instance bola;
    bola.direction = 80;
    bola.speed = 8;
    Voo voo;
    voo.angle = 2;
    voo.start_angle = 2.6;
    espalmar(bola, voo);
    EXPECT_DOUBLE_EQ(bola.direction, 280);
    EXPECT_DOUBLE_EQ(bola.speed, 4);
    EXPECT_DOUBLE_EQ(voo.angle, 1);
    EXPECT_DOUBLE_EQ(voo.start_angle, 2);
}

}  // namespace
}  // namespace hfc

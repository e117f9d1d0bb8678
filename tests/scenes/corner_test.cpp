// The corner scene: the taker's hold, the single kick, the header chance and when it is refused, the clearances
// and the ball that rests where nobody can play it.
#include "scenes/corner/corner_scene.h"

#include <gtest/gtest.h>

#include <array>

#include "scenes/scene_fixture.h"

namespace hfc {
namespace {

using test::Driver;

struct Escanteio {
    Escanteio() : d(5, test::arquivos_com_elenco(test::Elenco::melhor)) {
        test::ir_para_a_cena(d, Cena::escanteio);
        d.wait(1);
        bola = w().first<BolaEsc>();
    }
    World& w() { return d.game().world(); }
    JogadorEsc* slot(int s) {
        for (JogadorEsc* j : w().all<JogadorEsc>())
            if (j->slot == s) return j;
        return nullptr;
    }
    // Takes the opponents and the keeper out of the way.
    void afastar_defesa() {
        for (AdversarioEsc* a : w().all<AdversarioEsc>()) a->pos = a->casa = {60, 640};
        GoleiroParEsc* g = w().first<GoleiroParEsc>();
        g->pos = g->casa = {1150, 640};
    }
    Driver d;
    BolaEsc* bola = nullptr;
};

TEST(Corner, TheTakerHoldsTheBallUntilTheKickAndTheCornerIsKickedOnce) {
    Escanteio e;
    ASSERT_NE(e.bola, nullptr);
    JogadorEsc* taker = e.slot(9);
    ASSERT_NE(taker, nullptr);
    e.d.wait(300);
    EXPECT_TRUE(taker->dominado);
    EXPECT_FALSE(cena_encerrada(e.w()));
    test::chutar(e.d, {60, -60}, {-30, -60});
    EXPECT_TRUE(e.bola->sem_go);
    e.d.wait(2);
    EXPECT_GT(e.bola->speed, 0);
    // Whatever happens next, a press at the ball begins no second aim.
    for (int i = 0; i < 200 && e.d.room() == Room::partida_escanteio; ++i) {
        e.d.click(test::bola_na_vista(e.w()));
        EXPECT_FALSE(e.w().exists<Seletor>());
    }
}

// While the player aims every own player shows his circle and, but for the taker, who shows the stats panel, his
// name: the circles lie on the grass under every figure and under the stands, the plates and the panel over every
// figure.
TEST(Corner, NamesAndThePanelLieOverEveryFigureAndTheCirclesOnTheGrass) {
    Escanteio e;
    test::comecar_mira(e.d, {60, -60});
    const test::OrdemDoDesenho o = test::ordem_do_desenho(e.w(), e.d.frame().draw);
    EXPECT_EQ(test::quantos(o), (std::array{7, 1, 2 * 8}));  // plates, panels, circle pictures
    EXPECT_EQ(test::fora_de_ordem(o), "");
}

TEST(Corner, ALowCrossMetInTheAreaOpensTheHeaderUnlessTheAttemptIsOver) {
    struct Caso {
        bool gol, saiu, banner, cabeceio;
    };
    for (const Caso c : {Caso{false, false, false, true}, Caso{true, false, false, false},
                         Caso{false, true, false, false}, Caso{false, false, true, false}}) {
        Escanteio e;
        e.afastar_defesa();
        JogadorEsc* j = e.slot(7);
        ASSERT_NE(j, nullptr);
        for (AdversarioEsc* a : e.w().all<AdversarioEsc>()) a->primeiro_chute = true;
        j->pos = j->casa = {760, 300};
        e.bola->primeiro_chute = true;
        e.bola->sem_go = true;
        e.bola->chutar3 = false;
        e.bola->pos = {766, 300};
        e.bola->speed = 2;
        e.bola->voo.height = 20;
        e.bola->gol = c.gol;
        e.bola->saiu = c.saiu;
        if (c.banner) encerrar_cena(e.w(), DesfechoCena::miss, kBannerEscanteio);
        e.d.wait(1);
        EXPECT_EQ(e.d.room() == Room::escanteio_cabeca, c.cabeceio) << c.gol << c.saiu << c.banner;
    }
}

TEST(Corner, AnOpponentClearsEvenAStillBallButOnlyOnce) {
    Escanteio e;
    e.afastar_defesa();
    AdversarioEsc* a = e.w().first<AdversarioEsc>();
    for (AdversarioEsc* o : e.w().all<AdversarioEsc>()) o->primeiro_chute = true;
    a->pos = a->casa = {500, 500};
    for (JogadorEsc* j : e.w().all<JogadorEsc>()) j->pos = j->casa = {150, 150};
    e.bola->primeiro_chute = true;
    e.bola->sem_go = true;
    e.bola->pos = {506, 497};
    e.bola->speed = 0;
    e.d.wait(1);
    EXPECT_TRUE(a->dominado);
    EXPECT_TRUE(e.bola->zaga_tirou);
    EXPECT_GE(e.bola->speed, 3);
    EXPECT_LE(std::abs(angle_difference(e.bola->direction, 180)), 10.0) << "cleared away from the goal";
}

TEST(Corner, ABallAtRestThatNobodyCanPlayEndsTheAttempt) {
    Escanteio e;
    e.afastar_defesa();
    for (AdversarioEsc* a : e.w().all<AdversarioEsc>()) {
        a->primeiro_chute = true;
        a->dominado = true;
    }
    JogadorEsc* j = e.slot(2);
    for (JogadorEsc* o : e.w().all<JogadorEsc>()) o->dominado = false;
    e.bola->primeiro_chute = true;
    e.bola->sem_go = true;
    e.bola->chutar3 = false;
    e.bola->pos = j->casa + Vec2{0, 30};  // inside his circle, beside the landing point he stands on
    e.bola->voo.xKick = j->pos.x;
    e.bola->voo.yKick = j->pos.y;
    e.d.wait(235);
    EXPECT_FALSE(cena_encerrada(e.w()));
    e.d.wait(10);
    ASSERT_TRUE(e.w().exists<Banner>());
    EXPECT_EQ(e.w().first<Banner>()->desfecho, DesfechoCena::miss);
}

TEST(Corner, AGoalBringsItsBannerAndNoMissFollows) {
    Escanteio e;
    e.afastar_defesa();
    e.bola->primeiro_chute = true;
    e.bola->sem_go = true;
    e.bola->pos = {campo::kGolEscanteio.x_em(300) - 4, 300};
    e.bola->direction = 0;
    e.bola->speed = 3;
    e.d.wait(1);
    ASSERT_TRUE(e.bola->gol);
    ASSERT_TRUE(e.w().exists<Banner>());
    e.bola->pos = {1250, 300};  // out of the room
    e.d.wait(2);
    ASSERT_EQ(e.w().all<Banner>().size(), 1u);
    EXPECT_EQ(e.w().first<Banner>()->desfecho, DesfechoCena::goal);
}

}  // namespace
}  // namespace hfc

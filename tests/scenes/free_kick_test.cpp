// The free-kick room: the spots and the wall, the goal line's goal, bar and over, the wall's block, the kicks played
// through the pointer, and the wing cross's touches, which act only while the attempt is open.
#include "scenes/free_kick/free_kick_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <variant>

#include "scenes/scene_fixture.h"
#include "art/scenes/scene_art.h"

namespace hfc {
namespace {

using test::Driver;

Driver& abrir_falta(Driver& d, ModoFalta modo) {
    test::ir_para_a_partida(d);
    d.game().world().first<Cronometro>()->modo = modo;
    test::abrir(d, modo == ModoFalta::jogada    ? Cena::cruzamento
                   : modo == ModoFalta::penalti ? Cena::penalti
                                                : Cena::falta);
    return d;
}

TEST(FreeKick, TwelveSpotsAndTheWallTowardTheNearerPost) {
    for (int c = 0; c < 6; ++c)
        for (int l = 0; l < 2; ++l) {
            const Vec2 bola = lugar_da_falta(c, l);
            const std::vector<Vec2> w = barreira_para(bola);
            ASSERT_EQ(w.size(), 4u);
            // The reference man stands 170 from the spot on the line to the nearer post; the others stand 23
            // apart toward the middle of the goal.
            const bool direita = bola.x >= 520;
            const Vec2 poste = direita ? boca::kPosteDireitoNaLinha : boca::kPosteEsquerdoNaLinha;
            const Vec2 ref = direita ? w[3] : w[0];
            EXPECT_NEAR(distance(ref, bola), kDistanciaBarreira, 1e-9) << bola.x;
            EXPECT_NEAR(distance(ref, bola) + distance(ref, poste), distance(bola, poste), 1e-9) << bola.x;
            EXPECT_NEAR(w[1].x - w[0].x, kEspacoBarreira, 1e-9);
        }
    const std::vector<Vec2> esq = barreira_para({340, 400});
    EXPECT_NEAR(esq[0].x, 369.9, 0.1);
    EXPECT_NEAR(esq[0].y, 232.6, 0.1);
    EXPECT_NEAR(esq[3].x, 438.9, 0.1);
    const std::vector<Vec2> dir = barreira_para({640, 450});
    EXPECT_NEAR(dir[0].x, 549.5, 0.1);
    EXPECT_NEAR(dir[3].x, 618.5, 0.1);
    EXPECT_NEAR(dir[0].y, 281.4, 0.1);
}

// A ball that meets the goal line in this frame at `altura`, with no keeper in the way.
struct NaLinha {
    Driver d{3, test::arquivos_com_elenco(test::Elenco::melhor)};
    BolaFalta* bola = nullptr;
    explicit NaLinha(double altura) {
        abrir_falta(d, ModoFalta::penalti);
        World& w = d.game().world();
        w.destroy(*w.first<GoleiroDaBoca>());
        bola = w.first<BolaFalta>();
        bola->chutou = true;
        bola->pos = {494, 124};
        bola->direction = 90;
        bola->speed = 3;
        bola->voo.height = altura;
        bola->voo.angle = bola->voo.grav;  // the flight step leaves it at this height
        bola->voo.start_angle = 3;
        d.wait(1);
    }
};

TEST(FreeKick, AtTheGoalLineAGoalTheBarOrOver) {
    struct Caso {
        double altura;
        bool gol, travessao;
    };
    for (const Caso& c : {Caso{0, true, false}, Caso{65, true, false}, Caso{65.5, false, true}, Caso{73, false, true},
                          Caso{73.5, false, false}}) {
        NaLinha t(c.altura);
        EXPECT_EQ(t.bola->gol, c.gol) << c.altura;
        EXPECT_EQ(t.bola->voltando, c.travessao) << c.altura;
        EXPECT_TRUE(t.bola->verificou_linha_gol);
    }
}

TEST(FreeKick, AGoalBringsOneBannerHalfASecondLaterAndCountsOnce) {
    NaLinha t(20);
    ASSERT_TRUE(t.bola->gol);
    World& w = t.d.game().world();
    t.d.wait(kAtrasoGol - 2);
    EXPECT_FALSE(w.exists<Banner>());
    // Leaving the room before the banner is no miss.
    t.bola->pos = {494, -40};
    t.d.wait(3);
    ASSERT_EQ(w.all<Banner>().size(), 1u);
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::goal);
    const int antes = t.d.game().context().slot->career.valores.gol;
    for (int i = 0; i < 400 && t.d.room() != Room::jogo; ++i) t.d.wait(1);
    EXPECT_EQ(t.d.room(), Room::jogo);
    EXPECT_EQ(t.d.game().context().slot->career.valores.gol, antes + 1);
}

TEST(FreeKick, ALowBallIsBlockedByTheWallAndTheMissComesASecondLater) {
    Driver d(5, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::falta);
    World& w = d.game().world();
    BolaFalta* bola = w.first<BolaFalta>();
    const Barreira* b = w.first<Barreira>();
    ASSERT_TRUE(bola && b);
    // Rolled along the ground straight at a wall player.
    bola->chutou = true;
    bola->pos = b->pos + Vec2{0, 2};
    chutar_bola(*bola, bola->voo, 90, 4, 0, 0);
    for (int i = 0; i < 20 && !bola->verificou_barreira; ++i) d.wait(1);
    EXPECT_TRUE(bola->voltando);
    EXPECT_EQ(bola->speed, 0);
    d.wait(55);
    EXPECT_FALSE(w.exists<Banner>());
    d.wait(10);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
}

TEST(FreeKick, AKickWithoutPowerIsAMissAtOnce) {
    Driver d(7, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::penalti);
    test::chutar(d, {0, 0});
    d.wait(4);
    World& w = d.game().world();
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
}

TEST(FreeKick, ThePenaltyPlayedByDragAndPickerLeavesTheSpotTowardTheAim) {
    Driver d(9, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::penalti);
    World& w = d.game().world();
    const BolaFalta* bola = w.first<BolaFalta>();
    ASSERT_EQ(bola->pos, kBolaPenalti);
    // A full drag straight down: the ball goes straight up at half the taker's strength.
    test::chutar(d, {0, 150}, {60, -40});
    ASSERT_TRUE(bola->chutou);
    EXPECT_NEAR(bola->direction, 90, 3);
    EXPECT_NEAR(bola->speed, w.first<JogadorFalta>()->chute / 2, 0.5);
    EXPECT_GT(bola->curvaChute, 0);  // a press right of the picker's centre
    EXPECT_TRUE(w.exists<MiraBolaFalta>());
}

TEST(WingCross, TouchesActOnlyWhileTheAttemptIsOpen) {
    Driver d(11, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::jogada);
    World& w = d.game().world();
    BolaFalta* bola = w.first<BolaFalta>();
    const PosicaoFalta* p = w.first<PosicaoFalta>();
    ASSERT_TRUE(p->jogada);
    EXPECT_TRUE(bola->pos.y == 500 && (bola->pos.x <= 250 || bola->pos.x >= 750));
    ASSERT_EQ(w.all<AtacanteFalta>().size(), 3u);
    ASSERT_EQ(w.all<AdversarioFalta>().size(), 4u);
    for (AdversarioFalta* a : w.all<AdversarioFalta>()) w.destroy(*a);
    AtacanteFalta* j = w.all<AtacanteFalta>()[0];

    // A ball lying at a forward's feet after the cross, once as it would be after a goal, once with its miss
    // already scheduled: he does not touch it.
    auto na_frente = [&](bool gol, bool miss) {
        bola->chutou = true;
        bola->pos = j->pos + Vec2{0, -4};
        bola->speed = 0;
        bola->voo.height = bola->voo.angle = bola->voo.start_angle = 0;
        bola->gol = gol;
        bola->mostrouMiss = miss;
        j->chutou = false;
        d.wait(1);
        return j->chutou;
    };
    EXPECT_FALSE(na_frente(true, false));
    EXPECT_FALSE(na_frente(false, true));
    // An open attempt: he shoots from rest, and the keeper watches that shot.
    bola->parar = true;
    EXPECT_TRUE(na_frente(false, false));
    EXPECT_FALSE(bola->parar);
    EXPECT_GT(bola->speed, 0);
    EXPECT_FALSE(bola->verificou_goleiro);
}

// Nobody stands at the crossing ball: a ring round it shows where to press until the aim begins.
TEST(WingCross, ARingAtTheBallShowsWhereToPressUntilTheAimBegins) {
    Driver d(17, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::jogada);
    auto anel_na_bola = [&] {
        const BolaFalta* bola = d.game().world().first<BolaFalta>();
        for (const auto& c : d.frame().draw.commands)
            if (const auto* p = std::get_if<DrawPicture>(&c);
                p && p->picture == &pictures::dica_toque() && distance(p->pos, bola->pos) < 1)
                return true;
        return false;
    };
    d.wait(1);
    EXPECT_TRUE(anel_na_bola());
    test::comecar_mira(d, {-40, 30});
    EXPECT_FALSE(anel_na_bola());
    d.release();
    d.wait(1);
    EXPECT_FALSE(anel_na_bola());  // the picker is up
}

// While the player aims the three forwards show their circles and names, and the taker's panel stands: the circles
// lie on the grass under every figure and under the stands, the plates and the panel over every figure.
TEST(WingCross, NamesAndThePanelLieOverEveryFigureAndTheCirclesOnTheGrass) {
    Driver d(17, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::jogada);
    d.wait(1);
    test::comecar_mira(d, {-40, 30});
    const test::OrdemDoDesenho o = test::ordem_do_desenho(d.game().world(), d.frame().draw);
    EXPECT_EQ(test::quantos(o), (std::array{3, 1, 2 * 3}));  // plates, panels, circle pictures
    EXPECT_EQ(test::fora_de_ordem(o), "");
}

TEST(WingCross, ForwardsAreMovedInsideTheirCirclesBeforeTheCross) {
    Driver d(13, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::jogada);
    World& w = d.game().world();
    AtacanteFalta* j = w.all<AtacanteFalta>()[1];
    const Vec2 casa = j->casa;
    // Dragged far beyond his reach: his target lands on his circle, toward the pointer.
    d.press(j->pos + Vec2{0, -20});
    d.move(casa + Vec2{j->range * 3, 0});
    d.release();
    d.wait(1);
    ASSERT_TRUE(j->swipe);
    EXPECT_NEAR(distance(j->swipe_alvo, casa), j->range, 0.5);
    EXPECT_NEAR(j->swipe_alvo.y, casa.y, 0.5);
    // He waits for the cross, then runs there.
    d.wait(30);
    EXPECT_EQ(j->pos, casa);
    test::chutar(d, {40, 60});
    d.wait(10);
    EXPECT_GT(distance(j->pos, casa), 1);
}

// The cross with its defenders gone and one forward left, whom the ball counts as the nearest.
AtacanteFalta& so_um_atacante(World& w, std::size_t k) {
    for (AdversarioFalta* a : w.all<AdversarioFalta>()) w.destroy(*a);
    std::vector<AtacanteFalta*> frente = w.all<AtacanteFalta>();
    AtacanteFalta& j = *frente.at(k);
    for (AtacanteFalta* a : frente)
        if (a != &j) w.destroy(*a);
    w.first<BolaFalta>()->proximo_j = j.handle();
    return j;
}

// The launched ball lying on the ground at `onde`, rolling at `rumo` and `velocidade`.
void no_chao(BolaFalta& bola, Vec2 onde, double rumo = 0, double velocidade = 0) {
    bola.chutou = true;
    bola.pos = onde;
    bola.voo.height = bola.voo.angle = bola.voo.start_angle = 0;
    bola.direction = rumo;
    bola.speed = velocidade;
}

// The nearest forward with the ball beyond his circle and no order to run or stop turns to the ball and runs on.
TEST(WingCross, AForwardWithNoOrderTurnsToTheBallAndKeepsRunning) {
    Driver d(14, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::jogada);
    World& w = d.game().world();
    AtacanteFalta* j = &so_um_atacante(w, 0);
    ASSERT_GT(j->range, 0);
    // Rolling away from him, out of his reach.
    no_chao(*w.first<BolaFalta>(), j->casa + Vec2{j->range + 40, 0}, 0, 1);
    j->direction = 270;
    j->speed = 0.6;
    d.wait(1);
    EXPECT_FALSE(w.exists<Banner>());
    EXPECT_NEAR(j->direction, 0, 1);
    EXPECT_DOUBLE_EQ(j->speed, 0.6);
}

// A defender holding the ball draws it at depth -1 once it lies more than 8 below his y, else at 1; one who does
// not hold it leaves the ball its own depth.
TEST(WingCross, ADefenderHoldingTheBallSetsItsDepth) {
    struct Caso {
        bool segura;
        double abaixo;
        int depth;
    };
    for (const Caso& c : {Caso{true, 9, -1}, Caso{true, 8, 1}, Caso{true, -20, 1}, Caso{false, 20, 0}}) {
        Driver d(15, test::arquivos_com_elenco(test::Elenco::melhor));
        abrir_falta(d, ModoFalta::jogada);
        World& w = d.game().world();
        BolaFalta* bola = w.first<BolaFalta>();
        std::vector<AdversarioFalta*> defesa = w.all<AdversarioFalta>();
        AdversarioFalta* z = defesa[0];
        for (AdversarioFalta* a : defesa)
            if (a != z) w.destroy(*a);
        for (AtacanteFalta* a : w.all<AtacanteFalta>()) w.destroy(*a);
        bola->proximo_a = z->handle();
        no_chao(*bola, z->pos + Vec2{0, c.abaixo});
        z->dominado = c.segura;
        z->chutou = true;  // no new touch
        d.wait(1);
        const int propria = -static_cast<int>(bola->pos.y);
        EXPECT_EQ(bola->depth, c.segura ? c.depth : propria) << c.segura << " " << c.abaixo;
    }
}

// A ball at rest that the nearest forward cannot reach in time ends the cross by the same rule as any ball nobody
// plays, however long he would still run.
TEST(WingCross, ABallAtRestThatNobodyPlaysEndsTheCross) {
    Driver d(12, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_falta(d, ModoFalta::jogada);
    World& w = d.game().world();
    BolaFalta* bola = w.first<BolaFalta>();
    AtacanteFalta* j = &so_um_atacante(w, 1);
    j->velocidade = 0.15;
    no_chao(*bola, j->casa + Vec2{std::min(j->range * 0.8, 80.0), 0});
    j->direction = 0;  // already running at it
    j->speed = j->velocidade;
    d.wait(kQuadrosSemDono - 10);
    EXPECT_GT(j->speed, 0.1);  // still on his way
    EXPECT_FALSE(w.exists<Banner>());
    for (int i = 0; i < 20 && !w.exists<Banner>(); ++i) d.wait(1);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
}

}  // namespace
}  // namespace hfc

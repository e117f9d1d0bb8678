// The open-play shot scene: its set-up, the phase before play, the camera, the goal's heights, the automatic shot
// and the ball that rests where nobody can play it.
#include "match/shot/shot_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "scenes/scene_fixture.h"
#include "art/sounds/sounds.h"

namespace hfc {
namespace {

using test::Driver;

struct Cena_ {
    explicit Cena_(int posicao_bola = 4) : d(7, test::arquivos_com_elenco(test::Elenco::melhor, 2)) {
        Cronometro& c = test::ir_para_a_partida(d);
        c.posicao_bola = posicao_bola;
        test::abrir(d, Cena::partida);
        bola = w().first<Bola>();
    }
    World& w() { return d.game().world(); }
    JogadorPartida* slot(int s) { return w().get<JogadorPartida>(bola->id.at(static_cast<std::size_t>(s))); }
    GoleiroPartida* goleiro(bool adversario) {
        for (GoleiroPartida* g : w().all<GoleiroPartida>())
            if (g->adversario == adversario) return g;
        return nullptr;
    }
    Driver d;
    Bola* bola = nullptr;
};

TEST(ShotScene, TheCarrierHoldsTheBallAndNothingEndsBeforeTheFirstAim) {
    Cena_ c(4);
    ASSERT_NE(c.bola, nullptr);
    JogadorPartida* id4 = c.slot(4);
    ASSERT_NE(id4, nullptr);
    EXPECT_EQ(c.bola->pos, (id4->casa + Vec2{10, 0}));
    EXPECT_EQ(id4->nome, c.d.game().context().slot->career.habilidades.Meio[2].Nome);
    std::vector<Vec2> antes;
    for (const Adversario* a : c.w().all<Adversario>()) antes.push_back(a->pos);
    c.d.wait(600);
    EXPECT_TRUE(id4->dominado);
    EXPECT_FALSE(cena_encerrada(c.w()));
    std::size_t i = 0;
    for (const Adversario* a : c.w().all<Adversario>()) EXPECT_EQ(a->pos, antes[i++]);
}

TEST(ShotScene, TheCameraTargetStaysInItsBox) {
    Cena_ c;
    const CtrlViewPartida* alvo = c.w().first<CtrlViewPartida>();
    ASSERT_NE(alvo, nullptr);
    c.d.wait(1);  // the arrows take their places in the view
    // Held for good, each arrow pushes the target against its edge; no frame ends with it past the edge.
    for (const SetaView* s : c.w().all<SetaView>()) {
        if (s->direcao != SetaDirecao::direita && s->direcao != SetaDirecao::baixo) continue;
        c.d.press(s->pos - c.w().view_pos());
        for (int k = 0; k < 400; ++k) {
            c.d.wait(1);
            ASSERT_LE(alvo->pos.x, 1316) << k;
            ASSERT_LE(alvo->pos.y, 484) << k;
        }
        c.d.release();
    }
    EXPECT_GE(alvo->pos.x, 1310);
    EXPECT_GE(alvo->pos.y, 480);
}

TEST(ShotScene, TheAutoSwitchAnswersWhereItIsDrawn) {
    Cena_ c;
    BotaoChuteAutomatico* botao = c.w().first<BotaoChuteAutomatico>();
    ASSERT_NE(botao, nullptr);
    c.d.click({955, 495});
    EXPECT_FALSE(botao->chute_automatico) << "hidden before the first kick and while no picker stands";
    c.bola->primeiro_chute = true;
    c.d.wait(1);
    // Its plate is drawn around (955, 511) of the view, 70 units square.
    c.d.click({955, 463});
    EXPECT_FALSE(botao->chute_automatico) << "above the plate";
    c.d.click({955, 540});
    EXPECT_TRUE(botao->chute_automatico) << "the plate's lower part";
    c.d.click({955, 511});
    EXPECT_FALSE(botao->chute_automatico) << "a second release switches it off";
}

// The switch's label as drawn this frame, if it is.
const DrawText* rotulo_auto(const Driver& d) {
    for (const DrawCommand& cmd : d.frame().draw.commands)
        if (const auto* t = std::get_if<DrawText>(&cmd); t && t->text == "Kick\nAuto.") return t;
    return nullptr;
}

TEST(ShotScene, TheAutoSwitchKeepsABlackLabelAndMakesNoSound) {
    Cena_ c;
    BotaoChuteAutomatico* botao = c.w().first<BotaoChuteAutomatico>();
    ASSERT_NE(botao, nullptr);
    c.bola->primeiro_chute = true;
    c.d.wait(1);
    for (const bool ligado : {true, false}) {
        (void)c.d.take_sounds();
        c.d.click({955, 511});
        ASSERT_EQ(botao->chute_automatico, ligado);
        EXPECT_TRUE(c.d.take_sounds().empty()) << "switched " << (ligado ? "on" : "off");
        const DrawText* t = rotulo_auto(c.d);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->style.colour, kBlack) << "switched " << (ligado ? "on" : "off");
    }
}

TEST(ShotScene, TheMouthScoresUnderTheBarAndTheStripBetweenBouncesBack) {
    struct Caso {
        double altura;
        bool gol, banner, volta;
    };
    for (const Caso caso : {Caso{62, true, true, false}, Caso{72, false, true, false}, Caso{67, false, false, true}}) {
        Cena_ c;
        c.goleiro(true)->pos = {1750, 700};
        c.goleiro(true)->casa = {1750, 700};
        Bola& b = *c.bola;
        b.primeiro_chute = true;
        b.chutar3 = false;
        const LinhaDeGol& l = campo::kGolAdversario;
        b.pos = {l.x_em(332) - 4, 332};
        b.direction = 0;
        b.speed = 3;
        b.voo.height = caso.altura;
        b.voo.angle = b.voo.grav;  // holds the height through the frame's tests
        c.d.wait(1);
        EXPECT_EQ(b.gol, caso.gol) << caso.altura;
        EXPECT_EQ(c.w().exists<Banner>(), caso.banner) << caso.altura;
        EXPECT_EQ(b.colidiu, caso.gol || caso.volta) << caso.altura;
        if (caso.volta) {
            EXPECT_GT(std::abs(angle_difference(b.direction, 0)), 90) << "off the bar, back into play";
        }
    }
}

// The club's own goal is only its mouth: under the bar a goal against, over it a miss; between the two, and beside
// the posts, the ball runs on over the line and out. Nothing there turns the ball, rings or stops it.
TEST(ShotScene, TheOwnGoalIsOnlyItsMouth) {
    struct Caso {
        double y, altura;
        bool contra;  // a goal against; else a miss
    };
    const LinhaDeGol& l = campo::kGolTime;
    const double meio = (l.y_cima + l.y_baixo) / 2;
    for (const Caso caso :
         {Caso{meio, 40, true}, Caso{meio, 62, true}, Caso{meio, 63, false}, Caso{meio, 71, false},
          Caso{meio, 72, false}, Caso{meio, 90, false}, Caso{l.y_cima, 40, true}, Caso{l.y_baixo, 62, true},
          Caso{l.y_cima, 67, false}, Caso{l.y_cima - 7, 40, false}, Caso{l.y_baixo + 7, 40, false}}) {
        Cena_ c;
        c.goleiro(false)->pos = c.goleiro(false)->casa = {900, 700};
        Bola& b = *c.bola;
        for (JogadorPartida* j : c.w().all<JogadorPartida>()) j->dominado = false;
        b.primeiro_chute = true;
        b.chutar3 = false;
        b.pos = {l.x_em(caso.y) + 4, caso.y};
        b.direction = 180;
        b.speed = 3;
        b.voo.height = caso.altura;
        b.voo.angle = b.voo.grav;  // holds the height through the frame's tests
        (void)c.d.take_sounds();
        c.d.wait(1);
        const std::string onde = "y " + std::to_string(caso.y) + ", height " + std::to_string(caso.altura);
        ASSERT_EQ(c.w().all<Banner>().size(), 1u) << onde;
        EXPECT_EQ(c.w().first<Banner>()->desfecho, caso.contra ? DesfechoCena::goal_contra : DesfechoCena::miss)
            << onde;
        EXPECT_EQ(b.gol, caso.contra) << onde;
        EXPECT_NEAR(angle_difference(b.direction, 180), 0, 1e-9) << onde << ": nothing turns it";
        for (const Som som : c.d.take_sounds()) EXPECT_NE(som, Som::trave) << onde;
    }
}

TEST(ShotScene, AGoalAgainstRunsOnThroughTheOwnGoal) {
    Cena_ c;
    c.goleiro(false)->pos = c.goleiro(false)->casa = {900, 700};
    Bola& b = *c.bola;
    for (JogadorPartida* j : c.w().all<JogadorPartida>()) j->dominado = false;
    const LinhaDeGol& l = campo::kGolTime;
    b.primeiro_chute = true;
    b.chutar3 = false;
    b.pos = {l.x_em(332) + 4, 332};
    chutar_bola(b, b.voo, 180, 6, 2.5, 0);
    c.d.wait(1);
    ASSERT_TRUE(b.gol);
    // Well past where a rear net would stand, it still flies.
    c.d.wait(15);
    EXPECT_LT(b.pos.x, l.x_em(332) - l.fundo - kEspessuraGol);
    EXPECT_GT(b.speed, 0);
    ASSERT_EQ(c.w().all<Banner>().size(), 1u);
    EXPECT_EQ(c.w().first<Banner>()->desfecho, DesfechoCena::goal_contra);
}

// While the player aims every own player shows his circle and his name, the holder the stats panel instead: the
// circles lie on the grass under every figure and under the stands, the plates and the panel over every figure.
TEST(ShotScene, NamesAndThePanelLieOverEveryFigureAndTheCirclesOnTheGrass) {
    Cena_ c;
    test::comecar_mira(c.d, {-60, 0});
    const test::OrdemDoDesenho o = test::ordem_do_desenho(c.w(), c.d.frame().draw);
    EXPECT_EQ(test::quantos(o), (std::array{8, 1, 2 * 9}));  // plates, panels, circle pictures
    EXPECT_EQ(test::fora_de_ordem(o), "");
}

TEST(ShotScene, TheFinisherShootsAtOnceWhenPlayIsAutomatic) {
    Cena_ c;
    c.w().first<BotaoChuteAutomatico>()->chute_automatico = true;
    JogadorPartida* f = c.slot(c.bola->finalizador);
    ASSERT_NE(f, nullptr);
    for (Adversario* a : c.w().all<Adversario>()) a->pos = a->casa = {900, 700};
    for (JogadorPartida* j : c.w().all<JogadorPartida>()) j->dominado = false;
    c.bola->primeiro_chute = true;
    c.bola->pos = f->pos + Vec2{6, 0};
    c.bola->speed = 0;
    c.d.wait(1);
    EXPECT_TRUE(f->dominado);
    EXPECT_GE(c.bola->speed, 8);
    const double a1 = angle_difference(c.bola->direction, direction_to(f->pos, {1570, 300}));
    const double a2 = angle_difference(c.bola->direction, direction_to(f->pos, {1605, 365}));
    EXPECT_LE(std::min(std::abs(a1), std::abs(a2)), 3.5) << "the best skill aims within a few degrees";
    EXPECT_EQ(c.bola->curvaChute, 0);
}

TEST(ShotScene, ABallAtRestThatNobodyCanPlayEndsTheAttempt) {
    Cena_ c;
    Bola& b = *c.bola;
    JogadorPartida* j = c.slot(4);
    for (JogadorPartida* o : c.w().all<JogadorPartida>()) {
        o->dominado = false;
        o->comecar = true;
    }
    for (Adversario* a : c.w().all<Adversario>()) {
        a->dominado = true;  // every opponent has had his touch
        a->iniciar = true;
    }
    b.primeiro_chute = true;
    b.chutar3 = false;
    b.sem_go = true;
    // The ball lies inside his circle, but his run ends at the landing point beside it.
    b.pos = j->pos + Vec2{0, 25};
    b.voo.xKick = j->pos.x;
    b.voo.yKick = j->pos.y;
    c.d.wait(kQuadrosSemJogada - 5);
    EXPECT_FALSE(cena_encerrada(c.w()));
    c.d.wait(10);
    ASSERT_TRUE(c.w().exists<Banner>());
    EXPECT_EQ(c.w().first<Banner>()->desfecho, DesfechoCena::miss);
}

TEST(ShotScene, AReleaseLeftOverFromHisLastKickDoesNotDropANewReception) {
    Cena_ c;
    JogadorPartida* j = c.slot(4);
    j->dominado = false;
    j->set_timer(kTimerSoltar, 5);  // his last kick's release is still on its way
    c.bola->primeiro_chute = true;
    c.bola->pos = j->pos + Vec2{9, 0};
    c.bola->speed = 0.5;
    c.bola->direction = 180;
    c.d.wait(20);
    EXPECT_TRUE(j->dominado);
    EXPECT_TRUE(c.bola->mira_aberta(c.w())) << "he can still aim";
}

TEST(ShotScene, AScoredBallThatLeavesTheRoomStaysAGoal) {
    Cena_ c;
    Bola& b = *c.bola;
    c.goleiro(true)->pos = {1750, 700};
    b.primeiro_chute = true;
    b.chutar3 = false;
    b.pos = {campo::kGolAdversario.x_em(332) - 4, 332};
    b.direction = 0;
    b.speed = 3;
    c.d.wait(1);
    ASSERT_TRUE(b.gol);
    b.pos = {1838, 332};
    b.speed = 9;
    c.d.wait(3);
    ASSERT_EQ(c.w().all<Banner>().size(), 1u);
    EXPECT_EQ(c.w().first<Banner>()->desfecho, DesfechoCena::goal);
}

}  // namespace
}  // namespace hfc

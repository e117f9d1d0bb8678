// The kick input on a bare room: the press, the drag and its power, the release, the picker, the kick it serves,
// and the repositioning of a player inside his circle.
#include "match/kick_input.h"

#include <gtest/gtest.h>

#include <memory>

namespace hfc {
namespace {

class BolaTeste : public BolaDeChute {
  public:
    BolaTeste() {
        chute = 16;
        chutar3 = true;
    }
    bool mira_aberta(const World&) const override { return aberta; }
    void on_update(World& world) override {
        entrada_de_chute(world);
        servir_chute(world);
    }
    bool aberta = true;
};

class Sala : public ::testing::Test {
  protected:
    Sala() : world_([](World&, int) {}, random_, nullptr) { passo(); }

    void passo() { world_.step(input_); }
    void apertar(Vec2 at) {
        input_.touches[0] = {true, true, false, at};
        passo();
        input_.touches[0].pressed = false;
    }
    void mover(Vec2 at) {
        input_.touches[0].pos = at;
        passo();
    }
    void soltar() {
        input_.touches[0].down = false;
        input_.touches[0].released = true;
        passo();
        input_.touches[0].released = false;
    }
    BolaTeste& bola(Vec2 at = {500, 300}) { return world_.create<BolaTeste>(at); }

    Random random_{3};
    World world_;
    Input input_;
};

TEST_F(Sala, DragLengthIsPowerUpToTheCap) {
    struct Caso {
        double arrasto;
        double forca;
        int seta;
    };
    for (const Caso c : {Caso{300, 16, 11}, Caso{75, 8, 5}, Caso{10, 16.0 / 15, 1}}) {
        BolaTeste& b = bola();
        apertar({500, 300});
        mover({500 - c.arrasto, 300});
        passo();  // the arrow reads the power the ball set, whichever of them runs first
        EXPECT_NEAR(b.forca, c.forca, 1e-9) << c.arrasto;
        const Angulo* seta = world_.first<Angulo>();
        ASSERT_NE(seta, nullptr);
        EXPECT_EQ(seta->shown_frame(), c.seta);
        EXPECT_NEAR(seta->angle, 0, 1e-9) << "the arrow points along the kick, opposite the drag";
        soltar();
        EXPECT_NEAR(b.teste, 360, 1e-9);
        EXPECT_FALSE(world_.exists<Angulo>());
        EXPECT_TRUE(world_.exists<Seletor>());
        for (Instance* i : world_.all<Instance>()) world_.destroy(*i);
        passo();
    }
}

TEST_F(Sala, PressesThatBeginNothing) {
    BolaTeste& b = bola({500, 200});
    apertar({580, 200});  // 80 px away
    EXPECT_FALSE(b.chutar);
    soltar();
    apertar({500, 134});  // too high on the screen
    EXPECT_FALSE(b.chutar);
    soltar();
    b.aberta = false;
    apertar({500, 200});
    EXPECT_FALSE(b.chutar);
    soltar();
    EXPECT_FALSE(world_.exists<Seletor>());
}

TEST_F(Sala, AReleaseWithoutDragKicksNowhereAndTheCameraIsNoDrag) {
    BolaTeste& b = bola();
    apertar({500, 300});
    world_.set_geometry({{3000, 3000}, {1000, 562}, {0, 0}});
    world_.set_view_pos({400, 250});  // the camera jumps under a still finger
    passo();
    EXPECT_EQ(b.forca, 0);
    soltar();
    EXPECT_EQ(b.teste, 180);
    const Seletor* s = world_.first<Seletor>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pos, (Vec2{900, 500})) << "the picker stands at (500, 250) of the view";
}

TEST(Picker, HeightAndCurveFromThePress) {
    // On the centre point: the lowest height and the curve in force kept.
    const Escolha centro = ler_seletor({0, 0}, {0, 0}, 20, RegraCurva::pelo_lado, 360);
    EXPECT_EQ(centro.altura, 20);
    EXPECT_FALSE(centro.muda_curva);
    EXPECT_EQ(ler_seletor({0, 0}, {0, 133}, 30, RegraCurva::pelo_lado, 360).altura, 130);
    // Left of the centre bends negative by the side rule ...
    EXPECT_NEAR(ler_seletor({0, 0}, {-50, 10}, 20, RegraCurva::pelo_lado, 200).curva, -0.5, 1e-12);
    // ... and, in open play, the opposite for kicks heading from 136 to 315 degrees.
    EXPECT_NEAR(ler_seletor({0, 0}, {-50, 10}, 20, RegraCurva::pela_direcao, 360).curva, -0.5, 1e-12);
    EXPECT_NEAR(ler_seletor({0, 0}, {-50, 10}, 20, RegraCurva::pela_direcao, 180).curva, 0.5, 1e-12);
    EXPECT_NEAR(ler_seletor({0, 0}, {-50, 10}, 20, RegraCurva::pela_direcao, 495).curva, -0.5, 1e-12);
    EXPECT_NEAR(ler_seletor({0, 0}, {-50, 10}, 20, RegraCurva::pela_direcao, 496).curva, 0.5, 1e-12);
}

TEST_F(Sala, ThePickerPressKicksTheBall) {
    BolaTeste& b = bola();
    b.curvaChute = 0.3;
    apertar({500, 300});
    mover({440, 300});
    soltar();
    apertar(Vec2{500, 250} + Vec2{0, -66.5});  // above the centre line, on the centre: no new curve
    EXPECT_NEAR(b.alturaChute, 70, 1e-9);
    EXPECT_EQ(b.curvaChute, 0.3);
    EXPECT_TRUE(b.primeiro_chute);
    EXPECT_NEAR(b.speed, 16 * 0.4 / 2, 1e-9);
    EXPECT_NEAR(b.voo.start_angle, 70.0 / 26, 1e-9);
    EXPECT_NEAR(b.direction, 0, 1e-9);
    EXPECT_FALSE(world_.exists<Seletor>());
    EXPECT_TRUE(world_.exists<MouseClickEfeito>());
}

class Movel : public JogadorMovel {
  public:
    Movel() : JogadorMovel(Shirt::own, 0) {}
};

TEST_F(Sala, ADraggedPlayerStaysInsideHisCircle) {
    BolaTeste& b = bola({100, 100});
    world_.create<Posicionamento>({0, 0});
    Movel& j = world_.create<Movel>({500, 300});
    j.casa = j.pos;
    j.range = 100;
    b.idd = j.handle();
    input_.touches[0] = {true, false, false, {800, 300}};
    passo();
    EXPECT_EQ(j.x_range, (Vec2{600, 300}));
    EXPECT_TRUE(world_.exists<SombraJogad>());
    soltar();
    EXPECT_TRUE(j.swipe);
    EXPECT_EQ(j.swipe_alvo, (Vec2{600, 300}));
    EXPECT_FALSE(world_.get(b.idd)) << "nobody is chosen once the button is up";
    ASSERT_NE(world_.first<MarcaMovimento>(), nullptr);
}

}  // namespace
}  // namespace hfc

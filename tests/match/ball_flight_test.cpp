// The shared ball flight: hops, roll, landing prediction and the keepers' height forecast.
#include "match/ball_flight.h"

#include <gtest/gtest.h>

#include <vector>

namespace hfc {
namespace {

// One frame as a scene runs it: the ball's flight step, then the runtime's move.
Passo frame(Instance& bola, Voo& voo, double curva = 0) {
    const Passo p = passo_de_voo(bola, voo, curva);
    bola.pos = bola.pos + bola.velocity();
    return p;
}

TEST(BallFlight, TheWorkedKickLandsWherePredictedAndDiesOut) {
    Instance bola;
    bola.pos = {100, 300};
    Voo voo;
    chutar_bola(bola, voo, 0, 16.0 / 2, 78.0 / 26, 0);  // forca 16, alturaChute 78
    EXPECT_NEAR(voo.xKick, 500, 1e-9);
    EXPECT_NEAR(voo.yKick, 300, 1e-9);
    // The kick frame moves the ground point once before the first vertical step.
    bola.pos = bola.pos + bola.velocity();
    double pico = 0;
    int quadro_do_pouso = 0;
    std::vector<double> saltos, velocidades;
    for (int i = 1; i <= 400; ++i) {
        const Vec2 antes = bola.pos;
        const Passo p = frame(bola, voo);
        pico = std::max(pico, voo.height);
        if (p.pousou && quadro_do_pouso == 0) {
            quadro_do_pouso = i;
            EXPECT_NEAR(antes.x, 500, 1e-6);
        }
        if (p.saltou) {
            saltos.push_back(voo.start_angle);
            velocidades.push_back(bola.speed);
        }
    }
    EXPECT_NEAR(pico, 36, 1.0);
    EXPECT_EQ(quadro_do_pouso, 50);
    const std::vector<double> esperados{2.14, 1.53, 1.09, 0.78, 0.56};
    ASSERT_EQ(saltos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) EXPECT_NEAR(saltos[i], esperados[i], 0.01);
    EXPECT_NEAR(velocidades.front(), 5.71, 0.01);
    EXPECT_NEAR(velocidades.back(), 1.49, 0.01);
    EXPECT_EQ(bola.speed, 0) << "the roll comes to rest";
    EXPECT_EQ(voo.height, 0);
}

TEST(BallFlight, StraightWithoutCurveAndBentWithIt) {
    for (double curva : {0.0, 0.8}) {
        Instance bola;
        Voo voo;
        chutar_bola(bola, voo, 30, 6, 2.4, curva);
        const Vec2 previsto = voo.pouso();
        bola.pos = bola.pos + bola.velocity();
        double desvio = 0;
        Vec2 pouso;
        for (int i = 0; i < 200; ++i) {
            const Vec2 antes = bola.pos;
            if (frame(bola, voo, curva).pousou) {
                pouso = antes;
                break;
            }
            // Distance from the straight line along 30 degrees.
            desvio = std::max(desvio, std::abs(dot(bola.pos, along(120, 1))));
        }
        if (curva == 0) {
            EXPECT_LT(desvio, 1e-6);
            EXPECT_NEAR(distance(pouso, previsto), 0, 1e-6);
        } else {
            EXPECT_GT(desvio, 5);
            EXPECT_LT(distance(pouso, previsto), 25) << "near, not on, the predicted point";
        }
    }
}

TEST(BallFlight, LowKicksAndTheLastHop) {
    // The lowest picker kick: a hop of about 2 px lasting 12 frames, one more at 0.549, then the roll.
    Instance bola;
    Voo voo;
    chutar_bola(bola, voo, 0, 5, 20.0 / 26, 0);
    double pico = 0;
    int duracao = 0, saltos = 0;
    for (int i = 1; i <= 30; ++i) {
        const Passo p = frame(bola, voo);
        pico = std::max(pico, voo.height);
        if (p.pousou && duracao == 0) duracao = i;
        if (p.saltou) {
            saltos += 1;
            EXPECT_NEAR(voo.start_angle, 0.549, 0.001);
        }
    }
    EXPECT_NEAR(pico, 2.2, 0.2);
    EXPECT_EQ(duracao, 12);
    EXPECT_EQ(saltos, 1);

    // A launch rate that falls to exactly 0.5 does not hop again.
    Instance outra;
    Voo v2;
    chutar_bola(outra, v2, 0, 3, 0.7, 0);
    int mais = 0;
    for (int i = 0; i < 40; ++i) mais += frame(outra, v2).saltou ? 1 : 0;
    EXPECT_EQ(mais, 0);
}

TEST(BallFlight, StillKicksAndBallsStoppedInTheAir) {
    Instance bola;
    bola.pos = {40, 50};
    Voo voo;
    chutar_bola(bola, voo, 0, 0, 3, 0);
    EXPECT_EQ(voo.pouso(), bola.pos) << "a kick with no power lands where it lies";
    for (int i = 0; i < 20; ++i) frame(bola, voo);
    parar_bola(bola);  // caught in the air: it drops and hops on the spot
    for (int i = 0; i < 300; ++i) frame(bola, voo);
    EXPECT_EQ(bola.pos, (Vec2{40, 50}));
    EXPECT_TRUE(em_repouso(bola, voo));
}

// A ball launched from the ground at `rate` px per frame, and one met in the air at a height and a vertical rate.
Voo rising(double rate, double grav = kGravidadeAberta) {
    Voo voo;
    voo.angle = voo.start_angle = rate;
    voo.grav = grav;
    return voo;
}
Voo in_the_air(double height, double angle) {
    Voo voo = rising(angle);
    voo.height = height;
    voo.start_angle = 3;
    return voo;
}

// Forecasts worked out by hand: without a landing, after N frames h = h0 + N a0 - g N (N + 1) / 2.
TEST(BallFlight, HeightForecastsOfKnownFlights) {
    struct Case {
        const char* what;
        Voo voo;
        double speed, distance;  // N = distance / speed, rounded down
        double expected;
    };
    const Case cases[] = {
        {.what = "under a frame: as it is", .voo = in_the_air(10, 1), .speed = 8, .distance = 7, .expected = 10},
        {.what = "the worked kick's peak", .voo = rising(3), .speed = 8, .distance = 200, .expected = 36},
        {.what = "87 / 8 is 10 frames", .voo = rising(3), .speed = 8, .distance = 87, .expected = 23.4},
        {.what = "9 frames", .voo = rising(3), .speed = 8, .distance = 79, .expected = 21.6},
        {.what = "the landing, frame 50", .voo = rising(3), .speed = 8, .distance = 400, .expected = 0},
        // ten frames into the next hop, launched at 3 / 1.4
        {.what = "the next hop", .voo = rising(3), .speed = 8, .distance = 480, .expected = 150 / 7.0 - 6.6},
        {.what = "free-kick gravity", .voo = rising(2, kGravidadeFalta), .speed = 5, .distance = 50, .expected = 11.75},
        {.what = "falling from 10 px", .voo = in_the_air(10, -1), .speed = 4, .distance = 4, .expected = 8.88},
        {.what = "a last hop at 0.6", .voo = rising(0.6), .speed = 1, .distance = 4, .expected = 1.2},
        {.what = "its landing: a roll", .voo = rising(0.6), .speed = 1, .distance = 12, .expected = 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(altura_prevista(c.voo, c.speed, c.distance), c.expected, 1e-9) << c.what;
}

}  // namespace
}  // namespace hfc

// The shared flight step, the landing formula and the height forecast.
#include "match/ball_flight.h"

#include <algorithm>
#include <cmath>

namespace hfc {

namespace {

// Keeps the ball's height and spin frame by frame, while its speed and heading are left for the
// runtime to apply. A kick sets the launch state, each step advances it, and every kick or hop
// renews the predicted landing point. The height forecast repeats the step's arithmetic on copies,
// so a change to gravity or landing must be made in both.
constexpr double kGiroMinimo = 0.2;  // spin frames per frame of a rolling ball, at least
constexpr double kGiroPorVelocidade = 20;
constexpr double kCurvaPorVelocidade = 10;  // the heading turns by curve x speed / 10 degrees a frame

}  // namespace

Passo passo_de_voo(Instance& bola, Voo& voo, double curva) {
    Passo passo;
    if (bola.speed > kGiroMinimo) voo.bola_angle += std::max(bola.speed / kGiroPorVelocidade, kGiroMinimo);
    if (curva != 0) bola.direction = wrap_degrees(bola.direction + curva * bola.speed / kCurvaPorVelocidade);
    voo.altura_anterior = voo.height;
    voo.angle -= voo.grav;
    voo.height += voo.angle;
    if (voo.height < -voo.grav) {
        passo.pousou = true;
        voo.start_angle /= voo.fricao;
        bola.speed /= voo.fricao;
        if (bola.speed < kVelocidadeMinima) bola.speed = 0;
        voo.height = 0;
        // Without a new hop the falling rate is kept, so with positive gravity the ball lands
        // again in each following frame, and that repeated damping brings a rolling ball to rest.
        if (voo.start_angle > kLimiarSalto) {
            passo.saltou = true;
            voo.angle = voo.start_angle;
            prever_pouso(bola, voo, curva);
        }
        if (bola.speed <= 0) parar_bola(bola);
    }
    return passo;
}

void prever_pouso(const Instance& bola, Voo& voo, double curva) {
    // Time to the top of the hop: a launch rate of 6 with gravity 0.12 gives 50 frames, so at
    // speed 4 the ball covers 2 x 50 x 4 = 400 px.
    const double t = voo.grav != 0 ? std::abs(voo.start_angle / voo.grav) : 0;
    const double d = 2 * t * bola.speed;
    const double rumo = bola.direction + curva * t * bola.speed / kCurvaPorVelocidade;
    const Vec2 p = bola.pos + along(rumo, d);
    voo.xKick = p.x;
    voo.yKick = p.y;
}

void chutar_bola(Instance& bola, Voo& voo, double rumo, double velocidade, double impulso, double curva) {
    bola.direction = wrap_degrees(rumo);
    bola.speed = std::max(0.0, velocidade);
    voo.start_angle = impulso;
    voo.angle = impulso;
    prever_pouso(bola, voo, curva);
}

void parar_bola(Instance& bola) {
    bola.speed = 0;
    bola.direction = 0;
}

double altura_prevista(const Voo& voo, double velocidade, double distancia) {
    if (velocidade <= 0) return voo.height;
    // Only whole frames count: 30 px at speed 4 replays 7.
    const int n = static_cast<int>(std::floor(distancia / velocidade));
    double h = voo.height, a = voo.angle, s = voo.start_angle;
    for (int i = 0; i < n; ++i) {
        a -= voo.grav;
        h += a;
        if (h < -voo.grav) {
            s /= voo.fricao;
            h = 0;
            if (s > kLimiarSalto) a = s;
        }
    }
    return h;
}

}  // namespace hfc

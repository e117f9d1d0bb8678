// The ball flight that every kicking scene shares. The runtime carries the ball's ground point by its speed and
// heading; the flight adds a height with a vertical rate, gravity, hops damped at each landing, a sideways curve and
// a predicted landing point that the players run to.
//
// A scene's ball holds a Voo, calls passo_de_voo() once in its own frame (where its rules say) and kicks with
// chutar_bola(). Units: px and px per frame; headings in degrees, counter-clockwise, 90 up the screen.
#pragma once

#include "runtime/instance.h"

namespace hfc {

inline constexpr double kFricaoBola = 1.4;         // divides the launch rate and the ground speed at each landing
inline constexpr double kLimiarSalto = 0.5;        // a launch rate above this hops again
inline constexpr double kVelocidadeMinima = 0.05;  // a ground speed below this at a landing is a ball at rest
inline constexpr double kGravidadeAberta = 0.12;   // open play and the corner
inline constexpr double kGravidadeFalta = 0.15;    // the free-kick family, the shoot-out, the defending scenes

struct Voo {
    double height = 0;       // above the ground point
    double angle = 0;        // vertical rate, positive while rising
    double start_angle = 0;  // launch rate of the present hop
    double grav = kGravidadeAberta;
    double fricao = kFricaoBola;
    double xKick = 0;  // predicted point of the next landing
    double yKick = 0;
    double bola_angle = 0;       // spin counter: frame of the spinning-ball picture
    double altura_anterior = 0;  // height before this frame's vertical step; 0 for a ball on the ground

    [[nodiscard]] Vec2 pouso() const { return {xKick, yKick}; }
};

// What one flight step did.
struct Passo {
    bool pousou = false;  // the ball touched the ground in this frame
    bool saltou = false;  // ... and hopped again
};

// One frame of flight: spin, curve (curvaChute, signed, 0 for none), gravity, landing. The runtime moves the
// ground point afterwards.
Passo passo_de_voo(Instance& bola, Voo& voo, double curva);

// The landing point from the present ground point, speed, heading and launch rate: a straight formula, not a
// simulation, so a curved ball lands near it rather than on it.
void prever_pouso(const Instance& bola, Voo& voo, double curva);

// A kick: heading, ground speed and launch rate (start_angle and angle both), and a fresh landing point.
void chutar_bola(Instance& bola, Voo& voo, double rumo, double velocidade, double impulso, double curva);

// Stops the ground motion; the height goes on falling and hopping on the spot.
void parar_bola(Instance& bola);

[[nodiscard]] inline bool em_repouso(const Instance& bola, const Voo& voo) {
    return bola.speed == 0 && voo.height == 0;
}

// The height the ball will have after travelling `distancia` px at its present ground speed: the flight replayed
// frame by frame without the curve, over a number of frames fixed at the start. Keepers and walls forecast with it.
[[nodiscard]] double altura_prevista(const Voo& voo, double velocidade, double distancia);

}  // namespace hfc

// The attacking run: one of the club's forwards carries the ball at the goal, steered with the joystick, while two
// defenders chase it; a second touch held charges a kick and its release shoots where he is heading. The front keeper
// reads the shot. A tackle, or the ball running into a defender, ends the attempt at once.
#pragma once

#include "scenes/free_kick/goal_mouth.h"
#include "scenes/joystick/joystick.h"
#include "match/scene_attributes.h"

namespace hfc {

void build_atacante(World& world);

inline constexpr Vec2 kSalaAtacante{1000, 700};
// The view is the room's height at the shape of the other rooms' views (1000 x 562), centred on the room: a wide
// window shows the pitch and stands painted on past both sides, not bars.
inline constexpr Vec2 kVistaAtacante{kSalaAtacante.y * 1000 / 562, kSalaAtacante.y};
inline constexpr Vec2 kJoystickAtacante{150, 540};  // from the view's top-left corner

// Where the carried ball sits for the forward's heading: ahead of him, behind him or at his side.
[[nodiscard]] Vec2 bola_nos_pes(Vec2 pes, double rumo, double distancia, double distanciaX, int choice);

// atacante: the player's forward.
class Atacante : public Figurante, public FichaJogador {
  public:
    Atacante();
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    bool correr = false;
    bool chutando = false;
    bool chutar = false;    // the kick has been given; it stays given
    bool desarmou = false;  // the ball was tackled away

  private:
    int disparos_ = 0;
};

// adversario_ataque: one of the two defenders.
class BolaAtacante;

class AdversarioAtaque : public Figurante {
  public:
    explicit AdversarioAtaque(int homem_);
    void on_update(World& world) override;
    // Its one tackle: the ball flies off down the screen.
    void desarmar(World& world, BolaAtacante& bola, Atacante& atacante);
    void draw(const World& world, DrawList& out) const override;

    double velocidade = 0;
    bool dominado = false;
    bool parar = false;  // its one tackle is used
    bool correr = false;
    bool chutando = false;
};

// The ball of the attacking run: carried at the striker's feet until he shoots, then flying at the goal.
class BolaAtacante : public BolaDeGol {
  public:
    BolaAtacante();
    void on_create(World& world) override;
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    void on_left_room(World& world) override;

    bool parar_chute = false;
    double distancia = 15;
    double distanciaX = 5;
    int choice = 1;
    bool tocar_bola = true;
    bool som_bola = false;  // never set: the ball sounds at every touch
};

}  // namespace hfc

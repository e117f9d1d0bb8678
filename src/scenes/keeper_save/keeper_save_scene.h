// The keeper-save scene: an opponent's ball rolls in from the lower left and is shot at a hidden target in the goal;
// the target shows after a delay that is shorter the faster the club's goalkeeper is, and a press moves the glove.
// A glove on the ball at the target saves it; a ball that reaches the net at the target is a goal against.
#pragma once

#include "scenes/header/front_goal.h"

namespace hfc {

void build_defesa_partida(World& world);

inline constexpr Vec2 kBannerDefesa{500, 250};  // from the view's top-left corner
inline constexpr Vec2 kEntradaDefesa{-55, 550};
inline constexpr double kVelocidadeChuteDefesa = 10;

// The shrink per frame, in ten-thousandths of the depth scale, for a kick distance in px.
[[nodiscard]] int encolhimento_por_distancia(double distancia);

// destino_bola: the target mark, hidden until `tempo` seconds after the start.
class DestinoBola : public Instance {
  public:
    explicit DestinoBola(double tempo_);
    void on_create(World& world) override;
    void on_timer(World& world, int timer) override;
    void on_update(World&) override { idade += 1; }
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] Shape shape() const override;
    double tempo;
    int idade = 0;
};

// mao_goleiro: the glove, moved to the pointer by any press.
class MaoGoleiro : public Instance {
  public:
    MaoGoleiro();
    void on_press_anywhere(World& world, int touch, Vec2 at) override;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] Shape shape() const override;
};

// The opponent's shot coming out of the depth at the club's goal, to be met by the glove.
class BolaDefesa : public BolaProfunda {
  public:
    BolaDefesa();
    void on_create(World& world) override;
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    [[nodiscard]] bool wants_contact(const Instance& other) const override;
    void on_contact(World& world, Instance& other) override;
    void on_left_room(World& world) override;

    double distancia = 0;
    int escala_bola = 0;
    bool frente = false;
    bool parar_frente = false;
    bool tras = false;
    bool diminuir = false;
    bool gol = false;
    bool parar = false;
    int colisao_kike = 0;
    bool som_bola = false;
    bool som_trave = false;
    bool chutada = false;

  private:
    void chutar(World& world);
    [[nodiscard]] bool toca_luva_e_alvo(const World& world) const;
};

}  // namespace hfc

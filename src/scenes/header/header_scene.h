// The header scene: the corner's cross flies in across a front view of the goal; one press on the ball heads it
// away from the press point, the keeper dives, and the ball goes into the net, the upper net, off the post or the
// keeper, or past the goal.
#pragma once

#include "scenes/header/front_goal.h"
#include "match/scene_figure.h"

namespace hfc {

void build_escanteio_cabeca(World& world);

inline constexpr Vec2 kBannerCabeceio{500, 250};  // from the view's top-left corner
inline constexpr Vec2 kEntradaCabeceio{0, 450};
inline constexpr double kRaioCabeceio = 35;
inline constexpr double kForcaMaximaCabeceio = 20;  // px per frame
inline constexpr int kPassoAfastar = 250;           // depth-scale steps, ten-thousandths
inline constexpr int kPassoVoltar = 400;
inline constexpr int kPassoSumir = 200;
inline constexpr int kEscalaLinha = 3000;  // the goal line
inline constexpr int kEscalaPerto = 13000;

// goleiro_escanteio: one dive, from the header on.
class GoleiroEscanteio : public Figurante {
  public:
    GoleiroEscanteio();
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
    void mergulhar();
    bool final_ = false;  // the dive has ended
};

// The headed ball, seen from behind the header as it flies into the depth at the goal.
class BolaCabeca : public BolaProfunda {
  public:
    BolaCabeca();
    void on_create(World& world) override;
    void on_press(World& world, int touch, Vec2 at) override;
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    [[nodiscard]] bool wants_contact(const Instance& other) const override;
    void on_contact(World& world, Instance& other) override;
    void on_left_room(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    bool clique = false;
    double cordenada = 0;
    double cordenadaDir = 0;
    bool frente = false;
    bool tras = false;
    bool diminuir = false;
    bool gol = false;
    bool terminou = false;
    int colisao_kike = 0;
    bool som_bola = false;
    bool som_trave = false;
    bool colisao_vel = false;  // flying from the thrower's throw
    bool para = false;         // the thrower has thrown

  private:
    void gol_na_rede(World& world);
    void gol_na_rede_de_cima(World& world);
};

}  // namespace hfc

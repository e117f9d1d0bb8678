// The goal seen from the front, shared by the header and the keeper-save scenes: the net (rede_esc) with its
// ripple, the zones around it (upper net, posts, floor, the frame's barrier, the bounce ground, the thrower), the
// ball whose drawing scale stands for its depth, and its shadow on the ground.
//
// Depth scales are kept in whole ten-thousandths, so that steps of 0.025 from 1.2 land on 0.3 exactly.
#pragma once

#include "match/banner.h"
#include "runtime/world.h"

namespace hfc {

inline constexpr int kEscalaUm = 10000;  // a depth scale of 1
[[nodiscard]] constexpr double escala_real(int e) { return static_cast<double>(e) / kEscalaUm; }

enum class ZonaGol {
    rede_cima,  // rede_cima_esc: the upper net, a second goal area
    trave,      // trave_esc: posts and bar
    veloc,      // veloc_bola: throws a low ball straight up once
    chao,       // chao_gol_esc: the goal's floor
    barreira,   // Nao_sair_gol_cabeca: keeps a scored ball inside the goal
    kike,       // bola_kike: the ground an unheaded ball bounces on
};

// A plain zone of the front goal; `solida` says whether a ball bounces off it.
class ZonaFrontal : public Instance {
  public:
    ZonaFrontal(ZonaGol tipo_, Box caixa_, bool solida_);
    [[nodiscard]] Shape shape() const override { return Shape{{caixa}}; }

    ZonaGol tipo;
    Box caixa;
    bool solida;
};

// A ball whose drawing scale stands for its depth. Its collision area has a scale of its own.
class BolaProfunda : public Instance {
  public:
    explicit BolaProfunda(double raio_);
    [[nodiscard]] Shape shape() const override;
    void draw(const World& world, DrawList& out) const override;
    // Bounces off a solid box the ball has run into.
    void rebater(const Box& b);

    double raio;              // collision radius at scale 1
    int escala = kEscalaUm;   // depth scale of the drawing (escalaX, escalaY)
    int colisao = kEscalaUm;  // scale of the collision area
    double desenho = 1;       // the picture's size at scale 1, relative to the collision radius
    bool rodar = true;
    double rot = 0;        // drawn rotation, degrees
    bool girando = false;  // the spinning picture (else the resting ball)
    double quadro_giro = 0;
    bool sumiu = false;  // vanished past the goal
    int idade = 0;       // frames lived: the hints pulse by it
};

// rede_esc: the net. A goal starts its ripple; when the ripple is over it waits (terminou) until its scene lets it
// announce the goal (the header waits for the keeper's dive).
class RedeEsc : public Instance {
  public:
    RedeEsc(DesfechoCena anuncio_, Vec2 banner_);
    [[nodiscard]] Shape shape() const override;
    void on_update(World& world) override;
    void on_animation_end(World& world) override;
    void balancar();  // starts the ripple unless it has played

    DesfechoCena anuncio;
    Vec2 banner;  // where the banner stands, from the view's top-left corner
    bool parar = false;
    bool terminou = false;
    bool esperar_goleiro = false;
};

// The keeper of the header scene, whose dive the net's goal waits for.
class GoleiroEscanteio;
[[nodiscard]] bool mergulho_terminou(const World& world);

// sombra_bola_cabeca: the ball's shadow on a ground band, low while the ball is near and up to 370 as it goes deep.
class SombraBolaCabeca : public Instance {
  public:
    SombraBolaCabeca();
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
};

// The zones of the front goal, placed for both scenes.
void montar_gol_frontal(World& world, bool cabeceio);

}  // namespace hfc

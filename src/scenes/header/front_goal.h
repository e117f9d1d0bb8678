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
inline constexpr int kEscalaLinha = 3000;     // the goal line
inline constexpr int kEscalaPerto = 13000;    // the nearest a ball comes back
inline constexpr int kPassoVoltar = 400;      // depth-scale steps, ten-thousandths, of a ball coming back ...
inline constexpr int kPassoSumir = 200;       // ... and of one vanishing past the goal
inline constexpr int kJanelaTraveMin = 3200;  // the posts and bar turn back a ball between these depths
inline constexpr int kJanelaTraveMax = 3800;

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

class RedeEsc;

// A ball whose drawing scale stands for its depth. Its collision area has a scale of its own. The header's ball and
// the keeper save's meet the goal alike: the net takes a scored ball, the posts and bar turn one back, the floor and
// the barrier keep a scored ball in, and one past the line on neither net vanishes.
class BolaProfunda : public Instance {
  public:
    BolaProfunda(double raio_, Vec2 banner_);
    [[nodiscard]] Shape shape() const override;
    void draw(const World& world, DrawList& out) const override;
    // Out of the room: the shadow goes, and a ball gone to the right is a miss.
    void on_left_room(World& world) override;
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
    Vec2 banner;         // where the banners stand, from the view's top-left corner

    bool gol = false;
    bool frente = false;  // flying away, into the picture
    bool tras = false;    // coming back out of it
    bool diminuir = false;
    int colisao_kike = 0;  // the scored ball's bounces on the floor
    bool som_bola = false;
    bool som_trave = false;

  protected:
    // A goal in the net: the ball drops, the floor turns solid, the net ripples and sounds, and the goal is marked.
    void entrar_na_rede(World& world, RedeEsc& rede, DesfechoCena de);
    // Turned back (by the posts, or by the keeper or his glove): it comes out of the picture, with its sound once.
    void devolver(World& world, bool trave);
    // The goal's own zones: the posts and the bar turn back a ball at their depth before a goal; the floor bounces a
    // scored ball, five times at most, and the barrier keeps it inside.
    void zona_do_gol(World& world, ZonaFrontal& z);
    // Past the goal line on neither net (the ball has gone over or wide): it shrinks away.
    void sumir_alem_da_linha(const World& world);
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

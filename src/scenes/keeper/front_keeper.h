// The keeper seen from the front, on a line in front of the goal at the top of the screen: where he reads that the
// ball will cross his line and how high it will be there, and whether he walks, dives to a side or jumps. Also the
// test a ball runs when it reaches his line, which decides a catch or a parry from his present picture.
#pragma once

#include "match/ball_flight.h"
#include "match/scene_figure.h"

namespace hfc {

// Where a ball at `bola` heading `rumo` degrees crosses the horizontal line y = `linha`: a straight extrapolation of
// the heading, repeated every frame, so the curve is ignored. A ball that is not moving up the screen crosses at its
// own x.
[[nodiscard]] double ponto_de_cruzamento(Vec2 bola, double rumo, double linha);

enum class Salto { nenhum, baixo, medio, alto, cima };

// The side dive for a forecast height: high above 50, medium above 20, else low.
[[nodiscard]] Salto mergulho_por_altura(double altura);
// The keeper's choice in the dive window, from the lateral gap to the crossing point and the forecast height:
// a side dive between 20 and 80 px, a jump when the ball comes at him above 50, else nothing yet.
[[nodiscard]] Salto decidir_salto(double lateral, double altura);

// What a keeper reads of the ball in a frame. He never writes it.
struct BolaVista {
    Vec2 pos;
    Box caixa;  // the ball's bounding box
    double velocidade = 0;
    double rumo = 0;
    Voo voo;
    bool parar = false;              // at rest
    bool voltando = false;           // rebounding
    bool verificou_goleiro = false;  // has reached the keeper line
};

// What sets one room's keeper apart.
struct RegrasGoleiro {
    double alcance = 200;           // watch range: the gap from him to the ball below which he watches, px
    double velocidade_andar = 0.2;  // a walk order needs a faster ball than this, px per frame; below 0, none
    bool levantar = false;          // gets up after a dive and watches again (the wing cross)
    bool limitado = false;          // his x is kept within x_min .. x_max (the attacking run)
    double x_min = 445, x_max = 540;
    bool escolha_do_jogador = false;  // the shoot-out's own keeper dives where the player marked
};

// The side the player marked for his own keeper in the shoot-out.
enum class LadoMarcado { meio, esquerda, direita };

inline constexpr double kPassoGoleiro = 0.8;  // his walk and his drift during a jump, px per frame

// A keeper a ball can meet at its keeper line: whether he has left his feet, and his catch.
class GoleiroDeLinha : public Figurante {
  public:
    using Figurante::Figurante;
    [[nodiscard]] virtual bool mergulhou() const = 0;
    // The ball is in his hands: he shows the holding picture.
    virtual void segurar();
};

// goleiro_frente, and the shoot-out's two keepers.
class GoleiroFrente : public GoleiroDeLinha {
  public:
    GoleiroFrente(Shirt camisa, RegrasGoleiro regras_);

    // One frame: watching the ball (nothing to watch: nullptr), the end of a dive, the attacking run's limits.
    void vigiar(const BolaVista* bola);
    [[nodiscard]] bool mergulhou() const override { return pulou; }
    [[nodiscard]] bool mergulho_lateral() const {
        return anim == Anim::keeper_dive_low || anim == Anim::keeper_dive_medium || anim == Anim::keeper_dive_high;
    }
    [[nodiscard]] bool andando_para_esquerda() const { return speed > 0 && direction == 180; }
    void draw(const World& world, DrawList& out) const override;

    RegrasGoleiro regras;
    LadoMarcado lado = LadoMarcado::meio;  // read only by the shoot-out's own keeper
    bool pulou = false;
    bool pularEsquerda = false;
    bool pularDireita = false;
    int alturaPulo = 0;  // 0 low, 5 medium, 10 high
    double distanciaComecarVerificar = 200;

  private:
    [[nodiscard]] bool observa(const BolaVista& b) const;
    void mergulhar(Salto s, bool esquerda);
    void pular(const BolaVista& b);
    void andar(double x);
    void fim_do_salto();
};

enum class Defesa { nada, pegou, espalmou };

// The keeper-line test: a ball drawn at `desenhada` (its x, its y less its previous height) that touches the
// keeper's present picture is caught when he is on his feet and parried when he has dived. The ball applies what
// follows; a catch has already put him in his holding picture.
Defesa testar_goleiro(GoleiroDeLinha& goleiro, Vec2 desenhada);

// A parry: the heading turns back down the screen, the vertical rate is halved, the launch rate divided by 1.3 and
// the ground speed halved.
void espalmar(Instance& bola, Voo& voo);

}  // namespace hfc

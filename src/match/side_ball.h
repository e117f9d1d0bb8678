// The ball of the scenes that meet goals seen from the side (the shot scene and the corner): the rules both walk
// every frame in one order (nearest players, lost at rest, the scene's touches, nets, mouths, bar and posts, out,
// the scene's keepers, flight, the scene's kick input, drawing order, landing, a ball nobody can play), each scene
// with its own numbers in a table of its own.
#pragma once

#include <optional>

#include "match/banner.h"
#include "match/kick_input.h"
#include "match/open_play.h"
#include "match/side_goal.h"
#include "runtime/world.h"

namespace hfc {

// A side net: whether it stops only a scored ball, and only one that has not gone out or over.
struct LadoDaRede {
    bool so_com_gol;
    bool so_antes_de_sair;
};

// A range of whole numbers, both ends included, that a random draw picks from.
struct FaixaInteira {
    int de, ate;
};

// One scene's numbers for the side-view goal rules. Heights are the ball's, px.
struct RegrasLaterais {
    const LinhaDeGol* linha;         // the goal the ball is played at: the whole goal
    const LinhaDeGol* linha_contra;  // the club's own goal, only its mouth; none where the scene has none
    Vec2 banner;                     // where the banners stand, from the view's top-left corner
    double topo, base;               // the touchlines' y: beyond them the ball is out
    double toque;                    // an outfielder reaches a ball below this height ...
    bool toque_no_limite;            // ... and at it too
    double cabeca;                   // above this an outfielder heads the ball, up to it he kicks it
    FaixaInteira rumo_do_corte, velocidade_do_corte, impulso_do_corte;  // an opponent's clearance: degrees, px a frame
    bool corta_parada;  // an opponent clears a ball at rest as well as a moving one
    double goleiro;     // a keeper reaches a ball up to this height with his hands low ...
    double espalmar;    // ... and below this one by jumping
    double gol = 62;    // at a mouth, a ball up to this height goes in ...
    double sobre = 72;  // ... from this height it is over; between the two the bar strip turns it
    LadoDaRede lado_baixo, lado_cima;
    bool som_nos_lados;         // the side nets ring as the posts do
    bool desarma;               // a post or the bar turns the ball once until the next reception
    bool gol_so_antes_de_sair;  // a ball that has gone out or over no longer scores
    bool sai_apos_colisao;      // a ball that has hit a post, the bar or a net still goes out
    bool erra_so_apos_chute;    // nothing is a miss before the first kick
    bool miss_fecha_o_gol;      // once a miss stands the net stops nothing and a ball over the bar is not out
    double sombra;              // the shadow's scale on the ground, over the ball's
};

// A ball at rest this long after the first kick, with no aim possible, no drag and no picker, ends the attempt.
inline constexpr int kQuadrosSemJogada = 240;

// A side-view ball: the shared frame, its misses and its drawing; its scene fills in its touches, keepers and kick
// input.
class BolaLateral : public BolaDeChute {
  public:
    explicit BolaLateral(const RegrasLaterais& regras);
    void on_update(World& world) final;
    void on_left_room(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    [[nodiscard]] const RegrasLaterais& regras() const { return regras_; }

    GolLateral gol_lateral;                 // the goal the ball is played at
    std::optional<BocaLateral> gol_contra;  // the club's own goal: its mouth and nothing else stops or turns the ball
    bool gol = false;                       // a goal for or against has been scored
    bool colidiu = false;                   // it has hit a post, the bar, a mouth or a net since the last reception
    bool saiu = false;                      // it has gone out or over
    bool som_trave = false;
    bool som_rede = false;
    bool alguemChutou = false;  // a kick asks for a fresh landing point at the frame's end
    double escala = 0.7;        // the ball's drawing scale on the ground
    int quadros_parada = 0;     // frames at rest with nothing the player can do
    int profundidade_gol = 0;   // the goal frame's drawing order: a scored ball is drawn just in front of it

  protected:
    // What the nearest opponent did with the ball this frame.
    enum class Corte { nada, limpou, parada };
    [[nodiscard]] bool alcanca(double h) const {
        return h < regras_.toque || (regras_.toque_no_limite && h == regras_.toque);
    }
    // The nearest opponent reaches the ball and keeps it as his: he clears it (a moving ball, or one at rest where
    // the scene says so), or stands on one at rest.
    Corte corte_do_oponente(World& world, AdversarioMarcador* a, double h);
    void encerrar(World& world, DesfechoCena r);
    // A miss, unless a goal has been scored or, where misses wait for the first kick, before it.
    void errou(World& world);
    [[nodiscard]] bool pode_errar() const;

    // The scene's touches by its players, after the lost-at-rest rule: false ends the ball's frame there. `h` is the
    // height the frame began with.
    virtual bool toques(World& world, double h) = 0;
    // The scene's keepers, after the out rule.
    virtual void goleiros(World& world, double h) = 0;
    // After the flight step: the scene's kick input.
    virtual void jogada(World& world) = 0;

  private:
    void redes(World& world, const Shape& circulo, double h, bool miss_existe);
    void boca(World& world, bool toca, DesfechoCena de, double h, bool sobre_fechado);
    void trave(World& world, PecaGol p, bool& armado);
    void tocar_trave(World& world);
    void saida(World& world, const Shape& circulo);

    const RegrasLaterais& regras_;
};

}  // namespace hfc

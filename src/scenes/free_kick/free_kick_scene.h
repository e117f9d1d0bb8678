// The free-kick room in its three modes: a direct free kick over a jumping wall of four, an in-match penalty, and
// a wing cross to three forwards marked by four defenders. The player aims and shoots with the drag and the
// height-and-curve picker; the ball meets the wall, the keeper, the posts, the bar and the net, and the attempt ends
// in one goal or miss banner.
#pragma once

#include <vector>

#include "scenes/free_kick/goal_mouth.h"
#include "match/clock.h"
#include "match/scene_attributes.h"

namespace hfc {

// Builds the room in the mode the match clock set (a plain free kick without a clock).
void build_falta(World& world);
// The same room in a given mode.
void montar_falta(World& world, ModoFalta modo);

// The taker nearest the ball stands 10 left of it and 10 below.
inline constexpr Vec2 kBolaPenalti{494, 322};
inline constexpr Vec2 kBatedorPenalti{484, 332};
inline constexpr double kDistanciaBarreira = 170;
inline constexpr double kEspacoBarreira = 23;

// The twelve free-kick spots and the wall they call for.
[[nodiscard]] Vec2 lugar_da_falta(int coluna, int linha);  // coluna 0..5, linha 0..1
// The four wall players' feet for a free kick from `bola`, nearest the post first.
[[nodiscard]] std::vector<Vec2> barreira_para(Vec2 bola);

class AtacanteFalta;
class AdversarioFalta;

// posicao_falta: the mode and the spot.
class PosicaoFalta : public Instance {
  public:
    PosicaoFalta() { visible = false; }
    bool jogada = false;
    Vec2 posicao;
    std::vector<Handle> atacantes, adversarios;
};

// jogador_falta: the taker. He is never drawn; he shows his panel.
class JogadorFalta : public Instance, public FichaJogador {
  public:
    JogadorFalta() { depth = -700; }
    void draw(const World& world, DrawList& out) const override;

    bool dominado = true;
    bool chutou = false;
};

// barreira: a wall player. He jumps once, if the kick he reads will pass over his head.
class Barreira : public Figurante {
  public:
    explicit Barreira(int homem);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
    bool verificou = false;
};

// The free kick's ball, also the wing cross's and the penalty's: kicked once from the spot at the goal.
class BolaFalta : public BolaDeGol {
  public:
    BolaFalta();
    void on_create(World& world) override;
    void on_update(World& world) override;
    [[nodiscard]] bool mira_aberta(const World& world) const override;
    void ao_comecar_mira(World& world) override;
    void ao_soltar_mira(World& world) override;
    void ao_escolher(World& world) override;

    ModoFalta modo = ModoFalta::falta;

  private:
    void barreira(World& world);
    void cruzamento(World& world);
    void saidas_do_cruzamento(World& world);
    void profundidade_do_cruzamento(World& world);
};

// The wing cross's players, in wing_cross.cpp.
class AtacanteFalta : public JogadorMovel {
  public:
    explicit AtacanteFalta(int homem);
    void on_update(World& world) override;
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release_anywhere(World&, int touch, Vec2) override {
        if (touch == 0) desenhar = false;
    }
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
    void desenhar_circulo(const World& world, DrawList& out) const override;
    void desenhar_rotulos(const World& world, DrawList& out) const override;
    [[nodiscard]] Shape shape() const override;
    // What the ball touches: his front running picture.
    [[nodiscard]] Shape forma_de_toque() const;
    // Plays his kick (a low ball) or header (a high one) as he touches the ball.
    void tocar_bola(double altura);

    bool chutou = false;
    bool chutando = false;
    bool cabeceando = false;
    bool movimentar = true;
    bool correr = false;
    bool voltarInicio = false;

  private:
    bool lancada_ = false;  // the cross is away: he is touched by his running picture, no longer picked
};

class AdversarioFalta : public Figurante {
  public:
    AdversarioFalta(int homem, double velocidade_);
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] Shape forma_de_toque() const;
    void tocar_bola(double altura);

    double velocidade;
    bool dominado = false;
    bool chutou = false;
    bool chutando = false;
    bool cabeceando = false;
    bool movimentar = false;
    bool correr = false;
};

// The follow point of the wing cross's players: the landing point no nearer the goal than y 130, or the ball itself
// while it is low.
[[nodiscard]] Vec2 ponto_a_seguir(const BolaFalta& bola);
// A defender's run speed by division, px per frame.
[[nodiscard]] double velocidade_defensor(Random& dado, int divisao);
// Sets up the wing cross: ball spot, taker, forwards and defenders.
void montar_cruzamento(World& world, PosicaoFalta& posicao, BolaFalta& bola, JogadorFalta& batedor);

}  // namespace hfc

// What the open-play and corner scenes share beyond the kick input: the opponent who marks an own player and charges
// the ball, the pre-play phase, what the first aim press and each release do to the players, and the banners that
// end play for them.
#pragma once

#include "match/kick_input.h"
#include "match/scene_figure.h"
#include "runtime/world.h"

namespace hfc {

// An own outfielder of the shot scene or the corner. While the ball's chutar3 is 1 (before the first aim press, and
// from an aim's release to its kick) a press or a touch finds him by a wider picking area, else by his standing figure.
class JogadorDeCampo : public JogadorMovel {
  public:
    JogadorDeCampo(int slot_, int homem);
    // Any release anywhere hides his circle.
    void on_release_anywhere(World&, int touch, Vec2) override {
        if (touch == 0) desenhar = false;
    }
    [[nodiscard]] Shape shape() const override;

    int slot;  // his slot: id1 to id9
    bool chutando = false;
    bool area_de_escolha = true;
};

// An outfield opponent of the shot scene or the corner, whose home spot lies near the own player he marks.
class AdversarioMarcador : public Figurante {
  public:
    AdversarioMarcador(int homem, double velocidade_);
    // His chase in a frame of play: he stands while he holds the ball and on reaching home, heads home (losing his
    // charge) once another opponent is nearest the ball, and runs at the ball while he may charge.
    void perseguir(Vec2 bola, bool mais_proximo);
    // His shadow, then his body.
    void draw(const World& world, DrawList& out) const override;

    Vec2 casa;
    double velocidade;    // run speed, px per frame
    bool iniciar = true;  // he stands until the first aim press
    bool bote = false;    // he may charge: the ball gives it to the opponent nearest it
    bool dominado = false;
    bool correr = false;
    bool voltarInicio = false;
    bool chutando = false;
    bool cabeceando = false;
};

// botao_play_partida: its existence is the pre-play phase; the first aim press sets `play`.
class FasePreJogo : public Instance {
  public:
    FasePreJogo() { visible = false; }
    bool play = false;
};

// The first aim press: the pre-play phase ends, the opponents may move, and every own player's range circle shows.
void comecar_jogada(World& world);
// The aim's release: the range circles hide.
void soltar_jogada(World& world);

// A goal or a miss banner stands: play is over for the players (a goal against lets them play on).
[[nodiscard]] bool banner_de_fim(const World& world);

}  // namespace hfc

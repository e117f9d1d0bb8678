// What the open-play and corner scenes share beyond the kick input and the ball: the own outfielder's way home, his
// planned run, choice and drawing, the opponent who marks an own player and charges the ball, the side view's keeper,
// the pre-play phase, what the first aim press and each release do to the players, and the banners that end play for
// them.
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

    // Out of play he walks home, or stands facing the ball `b` once there; a planned run (once `swipecorrer`) takes
    // him to its spot, which becomes his home when he reaches it.
    struct Plano {
        bool correu = false;  // the planned run ran this frame
        bool chegou = false;  // he reached its spot this frame
    };
    Plano voltar_ou_planejar(Vec2 b, bool swipecorrer);
    // A press on him while the ball's picker waits (`pode`: while the scene lets him be chosen) chooses him.
    void escolher_ao_toque(World& world, BolaDeChute& bola, bool pode);
    // His ring when `anel`, his shadow and his body (the shadow over it when `sombra_por_cima`); the circle and
    // labels are named ahead.
    void desenhar_em_campo(const World& world, DrawList& out, bool anel, bool sombra_por_cima) const;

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

// A keeper of the side view: he guards with his standing loop and jumps once to tip a ball over.
class GoleiroLateral : public Figurante {
  public:
    GoleiroLateral(Shirt camisa, int homem, double direcao, double velocidade_);
    // His pictures for a frame: the guard loop at 0.1 picture frames a frame over frames 0 to 6, or his jump, from
    // frame 8 at 0.6; true on the frame the jump ends.
    bool animar_guarda();
    // His shadow, then his body.
    void draw(const World& world, DrawList& out) const override;

    Vec2 casa;
    double velocidade;  // px per frame
    bool pularCima = false;
    bool animar_proximo = true;  // his jump is still to start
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

// The open-play shot scene: nine own outfielders and their keeper against nine opponents and theirs, the camera
// and its arrows, the repositioning before play, the automatic play, and the ball's rules from the first touch to
// the banner. The match clock opens it; its banner returns to the match.
#pragma once

#include <array>

#include "match/banner.h"
#include "match/kick_input.h"
#include "match/open_play.h"
#include "match/side_ball.h"
#include "runtime/world.h"

namespace hfc {

// Builds the room: the clock's posicao_bola (1 to 6) names the first ball carrier.
void build_partida(World& world);

inline constexpr Vec2 kBannerPartida{500, 310};  // from the view's top-left corner
inline constexpr int kTimerSoltar = 0;           // a figure's release timer: he lets the ball go when it fires
inline constexpr double kVistaLargura = 1000, kVistaAltura = 560;

class Bola;

// jogador: an own outfielder.
class JogadorPartida : public JogadorDeCampo {
  public:
    JogadorPartida(int slot, int homem);
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
    void desenhar_circulo(const World& world, DrawList& out) const override;
    void desenhar_rotulos(const World& world, DrawList& out) const override;

    bool comecar = false;
    bool chutou = false;  // he has just kicked from holding: he lets the ball go half a second later
    bool anim_dominada = false;
    bool chegou_swipe = false;

  private:
    void regras(World& world, Bola& bola);
    void figura();
};

// An opponent outfielder of the shot scene.
class Adversario : public AdversarioMarcador {
  public:
    using AdversarioMarcador::AdversarioMarcador;
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;

    bool chutou = false;  // a picker press found him holding the ball: he lets it go a tenth of a second later
};

// The two keepers: the opponents' on the right, the club's on the left.
class GoleiroPartida : public GoleiroLateral {
  public:
    GoleiroPartida(bool adversario_, double velocidade_);
    void on_update(World& world) override;

    bool adversario;
};

// The shot scene's ball.
class Bola : public BolaLateral {
  public:
    Bola();
    [[nodiscard]] bool mira_aberta(const World& world) const override;
    void ao_comecar_mira(World& world) override;
    void ao_soltar_mira(World& world) override;
    void ao_escolher(World& world) override;

    [[nodiscard]] JogadorPartida* jogador(const World& world) const { return world.get<JogadorPartida>(proximo_j); }
    [[nodiscard]] Adversario* oponente(const World& world) const { return world.get<Adversario>(proximo_a); }
    [[nodiscard]] bool chute_automatico(const World& world) const;

    std::array<Handle, 10> id{};  // id1 to id9 by slot
    int finalizador = 7;          // the slot of the forward in the middle zone
    bool som_bola = false;        // the keepers' touch has sounded

  private:
    bool toques(World& world, double h) override;
    void goleiros(World& world, double h) override;
    void jogada(World& world) override;
    void jogada_automatica(World& world, JogadorPartida& j);
    void recepcao(World& world, JogadorPartida& j);
};

// ctrl_view_partida: what the camera follows before play.
class CtrlViewPartida : public Instance {
  public:
    CtrlViewPartida() { visible = false; }
    void on_update(World&) override { mover(pos); }
    // Puts the target at `para`, kept inside the box the camera may show, so that no frame ends with it outside.
    void mover(Vec2 para);
};

// The five camera arrows before play: right, left, up, down and centre.
enum class SetaDirecao { direita, esquerda, cima, baixo, centro };
class SetaView : public Instance {
  public:
    explicit SetaView(SetaDirecao d);
    void on_update(World& world) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
    SetaDirecao direcao;
};

// botao_play_partida: when play starts it takes the arrows and the ghost away and sets the camera on the ball.
class BotaoPlayPartida : public FasePreJogo {
  public:
    void on_update(World& world) override;
};

// botao_chute_automatico: the automatic-play switch, shown from the first kick or the first picker on.
class BotaoChuteAutomatico : public Instance {
  public:
    BotaoChuteAutomatico();
    void on_update(World& world) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
    // It stands at (955, 490) of the view but its plate is drawn 21 below; a press finds the plate where it is seen.
    [[nodiscard]] Shape shape() const override;
    bool apertado = false;
    bool chute_automatico = false;
    bool desenhar = false;
};

}  // namespace hfc

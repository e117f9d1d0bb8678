// The corner scene: the player may move his players, then crosses from the corner with the kick input; an own
// player who meets the cross low in the heading area opens the header scene, one who meets it elsewhere shoots at
// once, and the opponents and their keeper clear it until the attempt ends.
#pragma once

#include <array>

#include "match/banner.h"
#include "match/kick_input.h"
#include "match/open_play.h"
#include "match/side_ball.h"
#include "runtime/world.h"

namespace hfc {

void build_partida_escanteio(World& world);

inline constexpr Vec2 kBannerEscanteio{600, 338};               // from the view's top-left corner
inline constexpr Vec2 kBolaEscanteio = campo::kMarcaEscanteio;  // the corner spot the pitch shows
inline constexpr Vec2 kBatedorEscanteio{858, 84};

// The heading area in front of the goal: the penalty box as the pitch shows it.
[[nodiscard]] Shape area_cabeceio();
// The five points on the goal line that the automatic shots aim at.
[[nodiscard]] Vec2 ponto_chute(int k);  // k = 1 to 5

class BolaEsc;

// An own outfielder of the corner: he takes the ball where it lands, shoots, or heads it when it comes high.
class JogadorEsc : public JogadorDeCampo {
  public:
    using JogadorDeCampo::JogadorDeCampo;  // slots id2 to id9
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
    void desenhar_circulo(const World& world, DrawList& out) const override;
    void desenhar_rotulos(const World& world, DrawList& out) const override;

    bool chutou = false;  // his second automatic shot, until his timer clears it 60 frames later
    bool cabeceando = false;
    bool iniciar = true;
};

// An opponent outfielder of the corner. Once he has cleared the ball he keeps dominado: he clears once.
class AdversarioEsc : public AdversarioMarcador {
  public:
    using AdversarioMarcador::AdversarioMarcador;
    void on_update(World& world) override;

    bool primeiro_chute = false;  // the corner has been kicked: he may press
};

// The opponents' keeper: he stands until an automatic shot, then steps at the ball's landing point when it comes
// near; he jumps once.
class GoleiroParEsc : public GoleiroLateral {
  public:
    GoleiroParEsc();
    void on_update(World& world) override;
};

// The pre-play phase of the corner: removes itself and the ghost when play starts.
class BotaoPlayEscanteio : public FasePreJogo {
  public:
    void on_update(World& world) override;
};

// The corner's ball.
class BolaEsc : public BolaLateral {
  public:
    BolaEsc();
    [[nodiscard]] bool mira_aberta(const World& world) const override;
    void ao_comecar_mira(World& world) override;
    void ao_soltar_mira(World& world) override;
    void ao_escolher(World& world) override;

    [[nodiscard]] JogadorEsc* jogador(const World& world) const { return world.get<JogadorEsc>(proximo_j); }
    [[nodiscard]] AdversarioEsc* oponente(const World& world) const { return world.get<AdversarioEsc>(proximo_a); }
    [[nodiscard]] bool chute_feito(const World& world) const;  // the opponents know the kick was made

    bool zaga_tirou = false;   // an opponent or the keeper has cleared it
    bool chutou_fora = false;  // an own player has shot automatically
    bool alcance = true;       // the nearest own player has it within his range

  private:
    bool toques(World& world, double h) override;
    void goleiros(World& world, double h) override;
    void jogada(World& world) override;
    void chute_automatico(World& world, JogadorEsc& j, int pontos, double s0, double s1);
};

}  // namespace hfc

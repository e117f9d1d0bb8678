// The corner scene: the player may move his players, then crosses from the corner with the kick input; an own
// player who meets the cross low in the heading area opens the header scene, one who meets it elsewhere shoots at
// once, and the opponents and their keeper clear it until the attempt ends.
#pragma once

#include <array>

#include "match/banner.h"
#include "match/kick_input.h"
#include "match/side_goal.h"
#include "runtime/world.h"

namespace hfc {

void build_partida_escanteio(World& world);

inline constexpr Vec2 kBannerEscanteio{600, 338};  // from the view's top-left corner
inline constexpr Vec2 kBolaEscanteio{850, 80};
inline constexpr Vec2 kBatedorEscanteio{858, 84};

// The heading area in front of the goal: the penalty box as the pitch shows it.
[[nodiscard]] Shape area_cabeceio();
// The five points on the goal line that the automatic shots aim at.
[[nodiscard]] Vec2 ponto_chute(int k);  // k = 1 to 5

class BolaEscanteio;

// jogador_esc.
class JogadorEscanteio : public JogadorMovel {
  public:
    JogadorEscanteio(int slot_, int homem);
    void on_update(World& world) override;
    void on_release_anywhere(World&, int touch, Vec2) override {
        if (touch == 0) desenhar = false;
    }
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] Shape shape() const override;

    int slot;  // 2 to 9: id2 to id9
    bool chutou = false;
    bool chutando = false;
    bool cabeceando = false;
    bool iniciar = true;
    bool area_de_escolha = true;
};

// adversario_esc.
class AdversarioEscanteio : public Figurante {
  public:
    AdversarioEscanteio(int homem, double velocidade_);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    Vec2 casa;
    double velocidade;
    bool iniciar = true;
    bool primeiro_chute = false;
    bool bote = false;
    bool dominado = false;
    bool correr = false;
    bool voltarInicio = false;
    bool chutando = false;
    bool cabeceando = false;
};

// goleiro_par_esc.
class GoleiroEscanteioLateral : public Figurante {
  public:
    GoleiroEscanteioLateral();
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    Vec2 casa;
    double velocidade = 1;
    bool pularCima = false;
    bool animar_proximo = true;
};

// The pre-play phase of the corner: removes itself and the ghost when play starts.
class BotaoPlayEscanteio : public Instance {
  public:
    BotaoPlayEscanteio() { visible = false; }
    void on_update(World& world) override;
    bool play = false;
};

// bola_esc.
class BolaEscanteio : public BolaDeChute {
  public:
    BolaEscanteio();
    void on_update(World& world) override;
    void on_left_room(World& world) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] bool mira_aberta(const World& world) const override;
    void ao_comecar_mira(World& world) override;
    void ao_soltar_mira(World& world) override;
    void ao_escolher(World& world) override;

    [[nodiscard]] JogadorEscanteio* jogador(const World& world) const { return world.get<JogadorEscanteio>(proximo_j); }
    [[nodiscard]] bool chute_feito(const World& world) const;  // the opponents know the kick was made

    GolLateral gol_lateral{campo::kGolEscanteio};
    bool gol = false;
    bool saiu = false;
    bool colidiu = false;
    bool zaga_tirou = false;
    bool chutou_fora = false;
    bool alcance = true;
    bool som_trave = false;
    bool som_rede = false;
    bool alguemChutou = false;
    double escala = 0.7;
    int quadros_parada = 0;
    int profundidade_gol = 0;

  private:
    void encerrar(World& world, DesfechoCena r);
    void chute_automatico(World& world, JogadorEscanteio& j, int pontos, double s0, double s1);
};

}  // namespace hfc

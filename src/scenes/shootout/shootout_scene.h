// The penalty shoot-out of a level cup tie: five kicks a side in turn, the player's first, then sudden death in
// pairs; the player takes his side's kicks with the drag and the picker, the opponent's are scripted. Two keepers
// take turns in the one goal, and which of them stands tells every object whose kick it is. The series writes its
// result into the tie and returns to the bracket; a program ended during it stores the tie as lost.
#pragma once

#include <array>

#include "scenes/free_kick/goal_mouth.h"
#include "match/scene_attributes.h"
#include "gamestate/career.h"

namespace hfc {

void build_disputa_penalti(World& world);

inline constexpr Vec2 kBolaDisputa{494, 321};
inline constexpr Vec2 kBatedorDisputa{484, 331};
inline constexpr Vec2 kAreaDisputa{494, 90};
inline constexpr double kRaioMeio = 39;  // a dive mark nearer the area's centre than this marks no side

// The kicker turn's squad place: 1 Meio0, 2 Meio1, 3 Meio2, 4 Ata2, 5 Ata1.
[[nodiscard]] const AtributosJogador& cobrador_da_vez(const ControleHabilidades& h, int vez);
// The opponent's kick strength at a cup level: its range, both ends included.
struct Faixa {
    int de, ate;
};
[[nodiscard]] Faixa forca_adversaria(int copa);
// The side a dive mark at `marca` calls for, read from the area's centre.
[[nodiscard]] LadoMarcado lado_da_marca(Vec2 centro, Vec2 marca);

// The shoot-out's series: whose kick it is, the kicker's number, the count-down and the end of the series.
class CtrlPenaltis : public Instance {
  public:
    CtrlPenaltis() { depth = -650; }
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    void on_program_end(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    int cobranca = 1;
    bool cobranca_time = true;
    bool cobranca_adv = false;
    int cobrador = 1;  // the player's next kicker turn, 1 to 5 (cobrador1 .. cobrador5)
    bool cobrou_penalti = false;
    int gol_time = 0;
    int gol_adv = 0;
    bool alternadas = false;
    bool verificar_fim = false;
    bool fim_serie = false;
    bool acabou_penaltis = false;
    int seg = 3;
    bool decidido = false;  // the result is in the tie

    // The player's keeper has come into goal: the countdown to the opponent's kick starts.
    void pedir_contagem() { contagem_pedida_ = true; }

  private:
    void encerrar(World& world);

    // Armed at this controller's next update rather than where it is asked for: the keeper comes with a banner's
    // timer, and a timer set in the timer phase can lose a frame there, which the "3" would not show.
    bool contagem_pedida_ = false;
};

// One side's box of the shoot-out: its name and a mark for each of its five kicks, scored or missed.
class BoxMarcaPenalti : public Instance {
  public:
    explicit BoxMarcaPenalti(bool time_);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    bool time;                        // the player's box
    std::array<bool, 6> marca_gol{};  // kicks 1 to 5 of the run (entry 0 unused)
    std::array<bool, 6> marca_errou{};
    bool tudo_false = false;
};

// jogador_penalti: the kicker of either side, never drawn; he shows the player's kicker's panel.
class JogadorPenalti : public Instance, public FichaJogador {
  public:
    JogadorPenalti() { depth = -700; }
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    bool dominado = true;
    bool chutou = false;
};

// bola_penalti: one per kick.
class BolaPenalti : public BolaDeGol {
  public:
    BolaPenalti();
    void on_create(World& world) override;
    void on_update(World& world) override;
    [[nodiscard]] bool mira_aberta(const World& world) const override;
    void ao_escolher(World& world) override;
    [[nodiscard]] FechoBanner fecho() const override;

    bool chutar_adversario = false;
    double forca_adversario = 0;  // the opponent's strength, held while his turn lasts
};

// A keeper of the shoot-out: the player's own (do_time) or the opponent's.
class GoleiroFrentePenalti : public GoleiroFrente {
  public:
    explicit GoleiroFrentePenalti(bool do_time_);
    void on_create(World& world) override;
    void on_update(World& world) override;

    bool do_time;
};

// click_penalti_goleiro: where the player marks his keeper's dive.
class ClickPenaltiGoleiro : public Instance {
  public:
    ClickPenaltiGoleiro();
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    bool esquerda = false;
    bool direita = false;
    bool meio = true;
};

// The mark of the dive the player chose for his keeper, gone once the opponent no longer kicks.
class MarcaPenaltiGoleiro : public Instance {
  public:
    MarcaPenaltiGoleiro();
    void on_update(World& world) override;
};

// The booking of one kick when its banner's wait is over: goals, marks, the next keeper and ball.
void registrar_cobranca(World& world, DesfechoCena d);

// The player's own keeper stands in goal: the opponent kicks.
[[nodiscard]] bool vez_do_adversario(const World& world);

}  // namespace hfc

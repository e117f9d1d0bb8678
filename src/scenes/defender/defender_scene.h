// The defending run: one or two opposing attackers run at the club's goal with the ball, and the player steers one
// of his defenders with the joystick and wins the ball with a slide tackle before a shot goes in. The club's keeper
// is automatic and catches whatever reaches him at his line.
#pragma once

#include "scenes/free_kick/goal_mouth.h"
#include "scenes/joystick/joystick.h"
#include "match/scene_attributes.h"

namespace hfc {

void build_defesa_zagueiro(World& world);

inline constexpr Vec2 kBannerAtacante{500, 250};  // the tackle's miss, from the view's top-left corner
inline constexpr Vec2 kJoystickZagueiro{150, 420};
inline constexpr double kYAtacantes = 540;
inline constexpr double kChuteAtacante = 8;  // the attackers' kick speed, px per frame

// Where a shot from `bola` is aimed: across the goal, toward the far side.
[[nodiscard]] Vec2 alvo_do_chute(Vec2 bola);

// zagueiro: the player's defender.
class Zagueiro : public Figurante, public FichaJogador {
  public:
    Zagueiro();
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
    // Sliding, past the frame from which the slide wins the ball.
    [[nodiscard]] bool desarma() const;

    bool correr = false;
    bool carrinho = false;

  private:
    int disparos_ = 0;
};

// What the two opposing strikers share: their run and kick speeds, a new heading at random a second after they run
// far from the goal, the run and kick pictures and their drawing.
class AtacanteRival : public Figurante {
  public:
    explicit AtacanteRival(int homem_);
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
    void chutar_animacao();

    double velocidade = 0;
    double chute = kChuteAtacante;
    bool parar_tudo = false;
    bool mudar_dir = true;
    bool chutando = false;

  protected:
    // `g` is his gap to the keeper: far from him, the heading changes a second from now.
    void rumo_de_longe(double g);
    // Past the pitch's sides he turns back along `rumo`, the heading to the keeper.
    void voltar_ao_campo(double rumo);
    // Run pictures at the pace of his ground speed, standing too; a kick stands still from frame 3 to the last.
    void animar_atacante();
};

// The opponent's striker who dribbles at the club's goal and shoots, or passes to the second; a tackle stops him.
class AtacanteAdversario : public AtacanteRival {
  public:
    AtacanteAdversario();
    void on_create(World& world) override;
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;

    int acao = 1;      // 1 shoot, 2 pass
    int aparecer = 1;  // 1 the second attacker plays, 2 he stays hidden
    double dire = 0;
    bool chutar = false;
    bool tocou_jogador = false;
    bool parar = false;
    bool desarmou = false;

  private:
    void desarme(World& world);
};

// The second opponent striker, in one run of two: he takes the pass, carries it on and shoots.
class AtacanteAdversario2 : public AtacanteRival {
  public:
    AtacanteAdversario2();
    void on_create(World& world) override;
    void on_update(World& world) override;

    bool bola_dominada = false;
    bool aparece = true;
};

// The ball of the defending run: dribbled, passed and shot by the strikers, or knocked away by a tackle.
class BolaZagueiro : public BolaDeGol {
  public:
    BolaZagueiro();
    void on_create(World& world) override;
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    void on_left_room(World& world) override;

    bool parar_chute = false;
    bool jogador_2 = false;
    bool ata2_chutou = false;
    double distancia = 15;
    double distanciaX = 5;
    int choice = 1;
    bool tocar_bola = true;
    bool carregada = false;  // at the second attacker's feet: held, not at rest

  private:
    void aos_pes(const Figurante& f);
    void ritmo(World& world);
    bool armou_chute_ = false;
};

// goleiro_zagueiro: the club's keeper. He never dives, so a ball that reaches him at his line is caught.
class GoleiroZagueiro : public GoleiroDeLinha {
  public:
    GoleiroZagueiro();
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] bool mergulhou() const override { return false; }

    bool andar = false;  // stepping at the ball
};

}  // namespace hfc

// The goal seen from the pitch and the ball that meets it: the rules that the free-kick ball, the shoot-out's ball
// and the balls of the defending and attacking runs share (the net after a goal, the posts, the goal line with its
// bar, the keeper line), their flight, depth and drawing; the goal's pictures; and the front keeper wired to the
// room's ball.
#pragma once

#include "scenes/keeper/front_keeper.h"
#include "match/banner.h"
#include "match/kick_input.h"
#include "art/scenes/goal_art.h"

namespace hfc {

inline constexpr int kAtrasoGol = 30;             // the goal banner comes half a second after the line is crossed
inline constexpr int kQuadrosSemDono = 240;       // a ball at rest that nobody plays ends the attempt after this
inline constexpr int kEsperaRebote = 60;          // a rebound ends the attempt a second later
inline constexpr double kAlturaGol = 65;          // at the goal line, a ball up to this high scores ...
inline constexpr double kAlturaTravessao = 73;    // ... up to this hits the bar, above it goes over
inline constexpr double kVelocidadeParada = 0.1;  // px per frame: a slower ball counts as stopped for the exits

// A ball of the goal seen from the pitch. Rooms that kick it with the drag (free kick, shoot-out) open the kick
// input in mira_aberta(); the others never do.
class BolaDeGol : public BolaDeChute {
  public:
    explicit BolaDeGol(double escala_base_ = 0.7);
    [[nodiscard]] bool mira_aberta(const World&) const override { return false; }
    void on_left_room(World&) override { saiuRoom = true; }
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;
    // How this room's banners end; by default they credit and go back to the match.
    [[nodiscard]] virtual FechoBanner fecho() const { return {}; }

    // One frame of flight, with the family's differences: a hop clears primeiroKick, a stop sets parar.
    void voar();
    // The net after a goal, the posts, the goal line and the keeper line, in that order. Returns what the keeper
    // did at his line this frame.
    Defesa regras_do_gol(World& world, GoleiroDeLinha* goleiro);
    // Drawn behind everything high up the screen, by its y elsewhere, behind the goal after a goal.
    void profundidade();
    // The ball as its keeper reads it.
    [[nodiscard]] BolaVista vista() const;
    // The drawn position: its x, its y less its previous height.
    [[nodiscard]] Vec2 desenhada() const { return {pos.x, pos.y - voo.altura_anterior}; }
    [[nodiscard]] Shape circulo_desenhado() const { return Shape{{Circle{desenhada(), kRaioContatoBola}}}; }

    // The attempt is still open: no goal, no miss scheduled, no banner.
    [[nodiscard]] bool aberta(const World& world) const;
    // Schedules the miss `frames` later (mostrouMiss); nothing when the attempt is already decided.
    void agendar_miss(World& world, int frames);
    // The ends of a kicked ball's attempt: out of the room or stopped, a miss at once; back off the frame or the
    // keeper, a miss a second later (kEsperaRebote).
    void saidas(World& world);
    // Counts the frames the ball has lain still; true once it has lain still kQuadrosSemDono frames.
    bool parada_sem_dono();

    DesfechoCena gol_de = DesfechoCena::goal;  // what a goal is in this room
    Vec2 banner_na_vista{500, 281};            // where its banners stand, from the view's top-left corner
    double escala_base;                        // the ball's drawing scale on the ground

    bool chutou = false;
    bool primeiroKick = true;
    bool criouMira = false;
    bool gol = false;
    bool voltando = false;
    bool verificou_linha_gol = false;
    bool verificou_goleiro = false;
    bool verificou_barreira = false;
    bool segurou = false;
    bool parou_rede = false;
    bool saiuRoom = false;
    bool mostrouMiss = false;
    bool parar = false;
    bool som_trave = false;
    bool som_rede = false;
    int repouso = 0;  // frames at rest

  private:
    void rede(World& world);
    void postes(World& world);
    void linha_de_gol(World& world);
    Defesa linha_do_goleiro(World& world, GoleiroDeLinha* goleiro);
    void marcou(World& world);
    void tocar_trave(World& world);
};

// Bounces a ball off a box it runs into: the ground motion is reflected at the side it meets.
void rebater_caixa(Instance& bola, const Box& caixa);

// trave_falta: the goal frame; on a goal it is drawn by its y, in front of the ball in the net.
class TraveFalta : public Instance {
  public:
    TraveFalta();
};

// rede_cima_falta: the roof of the net; on a goal it comes in front of everything.
class RedeCimaFalta : public Instance {
  public:
    RedeCimaFalta();
};

// mira_bola_falta: the landing marker of a kick, removed at its first landing.
class MiraBolaFalta : public Instance {
  public:
    MiraBolaFalta();
    void on_update(World& world) override;
};

// goleiro_frente in a room of the goal seen from the pitch: he watches the room's ball.
class GoleiroDaBoca : public GoleiroFrente {
  public:
    using GoleiroFrente::GoleiroFrente;
    void on_update(World& world) override;
};

// The backdrop and its stands, the goal frame and the roof of the net.
void montar_boca(World& world, const Picture& campo, const Picture& arquibancada, Vec2 onde = {0, 0});

// A random whole number, as the scenes draw them, turned into a double.
[[nodiscard]] inline double inteiro(Random& dado, int de, int ate) { return dado.whole(de, ate); }

}  // namespace hfc

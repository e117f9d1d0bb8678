// A goal seen from the side at a slant, as the open-play and corner scenes meet it: the mouth (a strip on the goal
// line between the posts), the strip under the bar, the two posts, the rear net and the two side nets, and the
// frame picture drawn in the order of its y. Every test is the ball's 5 px ground circle against a part, and the
// scene's ball decides by its height what a touch means.
#pragma once

#include "art/match/pitch_art.h"
#include "runtime/world.h"

namespace hfc {

enum class PecaGol { boca, travessao, postes, fundo, lado_baixo, lado_cima };

// A goal line seen from the side with its mouth (the strip on the line between the posts) and the ground beyond it:
// all that a goal is where nothing but the mouth stops or turns the ball.
class BocaLateral {
  public:
    explicit BocaLateral(const LinhaDeGol& linha);

    [[nodiscard]] bool toca_boca(const Shape& bola) const;
    // The ground beyond this goal's line (outside the goal as well as behind it).
    [[nodiscard]] Shape alem_da_linha(Vec2 sala) const;
    [[nodiscard]] const LinhaDeGol& linha() const { return linha_; }
    [[nodiscard]] Vec2 poste_cima() const { return {linha_.x_em(linha_.y_cima), linha_.y_cima}; }
    [[nodiscard]] Vec2 poste_baixo() const { return {linha_.x_em(linha_.y_baixo), linha_.y_baixo}; }

  protected:
    LinhaDeGol linha_;
    Shape boca_;
};

// The whole goal: its mouth, the strip under the bar, the posts, the rear net and the side nets.
class GolLateral : public BocaLateral {
  public:
    explicit GolLateral(const LinhaDeGol& linha);

    [[nodiscard]] bool toca(PecaGol p, const Shape& bola) const;
    // A precise bounce off the posts or the bar: the ground motion is reflected at the touched outline, if it runs
    // into it.
    void rebater(Instance& bola, PecaGol p) const;

    bool postes_armados = true;
    bool travessao_armado = true;

  private:
    Shape travessao_, postes_, fundo_, lado_baixo_, lado_cima_;
};

// The goal frame picture, standing at its place and drawn in the order of its middle y; a scored ball is drawn just
// in front of it.
class GolDesenho : public Instance {
  public:
    GolDesenho(const Picture& p, bool espelho);
    // The net ripples once, from the ball's hit.
    void balancar();
    void on_animation_end(World&) override {
        frame = 0;
        frame_speed = 0;
    }
};

// The goal drawing nearest a point: the one a ball has gone into.
GolDesenho* gol_mais_perto(World& world, Vec2 p);

inline constexpr double kRaioPoste = 3;
inline constexpr double kEspessuraGol = 15;  // strips are this thick, so a ball of 10 a frame cannot pass them

}  // namespace hfc

// The controls of the scenes in which the player runs one of his men freely: the on-screen joystick, the tackle
// button of the defending run and the kick button of the attacking run. They follow the view and publish plain
// fields that the scene's own player reads every frame; they call nothing in the scene.
//
// The joystick is steered by the first touch (with a mouse, the left button). Both buttons answer the second touch
// wherever it is held: a second finger, or with a mouse the right button or the space bar.
#pragma once

#include "runtime/world.h"

namespace hfc {

// The on-screen joystick: the first touch near its base steers, the knob following the finger.
class ObjJoyVir : public Instance {
  public:
    explicit ObjJoyVir(Vec2 na_vista);  // its centre, from the view's top-left corner
    void on_update(World& world) override;
    void on_release_anywhere(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

    [[nodiscard]] bool dirigindo() const { return dist > 0; }

    Vec2 na_vista;
    double delta = 0;  // the largest knob offset: half the base's width, px
    double dire = 0;   // heading from the centre to the touch, degrees; kept when released
    double dist = 0;   // knob offset, 0 idle, at most delta
    double px = 0, py = 0;
};

inline constexpr double kAlcanceJoystick = 300;  // a touch nearer the base than this steers

// The tackle button: the second touch fires a slide, and fires again while it is held.
class BotaoCarrinho : public Instance {
  public:
    BotaoCarrinho();
    void on_update(World& world) override;
    void on_timer(World& world, int timer) override;
    void draw(const World& world, DrawList& out) const override;

    bool pode_carrinho = true;
    bool dando_carrinho = false;  // the tackle request; the defender clears it when his slide ends
    int disparos = 0;             // tackles fired: each starts the slide's picture again from its first frame
};

inline constexpr int kEsperaCarrinho = 36;  // 0.6 s between two tackles of a held second touch

// botao_chute: holding the second touch charges the kick, releasing it kicks.
class BotaoChute : public Instance {
  public:
    explicit BotaoChute(double chute_);
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;
    // The button's centre, from the view's top-left corner.
    [[nodiscard]] static Vec2 na_vista();

    double chute;            // the forward's kick strength
    double forca_chute = 0;  // charged power, px per frame; never reset
    double forca_max = 0;    // chute / 1.4
    bool botao_apertado = false;
    bool dando_chute = false;  // a kick is under way; the forward clears it when his kick ends
    int disparos = 0;          // releases so far: each puts the forward's picture back to its first frame
};

}  // namespace hfc

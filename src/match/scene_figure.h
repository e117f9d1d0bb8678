// The one figure of every scene: a jointed footballer on an instance, with his animation, his facing sector (from
// his heading, the instance's direction, which he keeps while standing), his shape and his drawing. Also the
// motion helpers the scenes' figures share.
#pragma once

#include "art/footballer/figure.h"
#include "runtime/world.h"

namespace hfc {

class Figurante : public Instance {
  public:
    Figurante(Shirt camisa, int homem);

    // Plays an animation from frame `desde` at `vel` picture frames per game frame. A loop never ends; a one-shot
    // ends on reaching frame `corte` (-1: past its last frame), and animar() tells the frame it ends in.
    void tocar(Anim a, double vel, double desde = 0, bool repete = true, int corte = -1);
    // Shows one frame, still.
    void parado(Anim a = Anim::standing, int q = 0);
    // Advances the animation by one game frame; true when a one-shot ends now. A one-shot that ends stays on
    // its last frame (the caller shows what follows).
    bool animar();
    [[nodiscard]] bool tocando(Anim a) const { return anim == a && vel_anim != 0; }

    [[nodiscard]] int setor() const;
    [[nodiscard]] int quadro_mostrado() const;
    // The figure's own shape at its present frame, sector, scale and mirror.
    [[nodiscard]] Shape forma_propria() const;
    [[nodiscard]] Shape shape() const override { return forma_propria(); }
    // Drawing order by ground y: lower on the screen over higher.
    void profundidade_por_y() { depth = -static_cast<int>(pos.y); }

    void desenhar_figura(DrawList& out, double opacidade = 1) const;
    // A copy in black, turned about the feet: the scenes' cast shadows.
    void desenhar_sombra(DrawList& out, double angulo, double opacidade, Vec2 desvio = {}) const;

    Shirt camisa;
    int homem;
    Anim anim = Anim::standing;
    double quadro = 0;
    double vel_anim = 0;
    bool repete = true;
    int corte = -1;
    double escala_figura = 1;
    bool espelho = false;
    int setor_fixo = -1;  // front-view figures always show this sector
};

// The running-animation rule: picture frames per frame by ground speed, 0.3 up to 0.75, 0.4 up to 0.85, else 0.5.
[[nodiscard]] double velocidadeAnimacaoCorrer(double velocidade);

// How a scene plays a kick or a header: picture frames per game frame, and the frame it ends on reaching (-1: past
// its last frame).
struct RitmoLance {
    double velocidade;
    int corte = -1;
};
// An outfield figure's pictures for one frame: a kick or a header under way plays from frame 3 (also while he runs),
// then he stands; otherwise the running pictures at the running-animation speed while `correndo`, else standing.
void figura_de_campo(Figurante& f, bool& chutando, bool& cabeceando, bool correndo, RitmoLance chute,
                     RitmoLance cabeca);

// Heads for a point at a speed, never past it in one frame.
void correr_para(Instance& i, Vec2 alvo, double velocidade);
// Stops where he stands; his heading stays.
inline void ficar(Instance& i) { i.speed = 0; }
// Stops and turns to a point.
void ficar_virado(Instance& i, Vec2 alvo);
// Turns to a point and keeps his speed.
void virar_para(Instance& i, Vec2 alvo);
// A step toward a point, moving the position at once (keepers step around; nothing solid stands in their way
// but the posts, which they never reach).
void passo_para(Instance& i, Vec2 alvo, double passo);

}  // namespace hfc

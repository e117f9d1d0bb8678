// The kick input shared by the kicking scenes: press near the ball and drag away from where the ball should go
// (the drag's length is the power), release, then press the height-and-curve picker. Also its pieces on screen
// (power arrow, aim marker, pickers, click ripple) and the repositioning of own players before the first kick
// (ghost and move markers).
//
// A scene's ball derives from BolaDeChute, sets `mira` for its room, says in mira_aberta() when a press may begin an
// aim, and fills the hooks with what its own players and opponents do at the press, the release and the picker
// press. In its own frame it calls entrada_de_chute() where its rules run the kick input and servir_chute() after
// its flight step. The drag is measured in view units, so a camera that moves during the drag is not a drag.
#pragma once

#include <string>

#include "match/ball_flight.h"
#include "match/scene_attributes.h"
#include "match/scene_figure.h"
#include "runtime/world.h"

namespace hfc {

// How a picker press signs the curve. Both give a negative curve for a press left of the picker's centre; the
// shot scene flips it for kicks heading from 136 to 315 degrees, so that left always bends toward the screen's
// bottom.
enum class RegraCurva { pelo_lado, pela_direcao };

struct ParametrosMira {
    double y_minimo = 135;    // the pointer's y in the room must be greater
    double arrasto = 150;     // drag length of full power
    double alcance = 80;      // the press must be nearer the ball than this
    double altura_base = 20;  // the picker's lowest height: 20, or 30 on the free-kick picker
    RegraCurva curva = RegraCurva::pelo_lado;
};

class BolaDeChute : public Instance {
  public:
    BolaDeChute();

    // The scene's own conditions for a press to begin an aim.
    [[nodiscard]] virtual bool mira_aberta(const World& world) const = 0;
    virtual void ao_comecar_mira(World&) {}
    virtual void ao_soltar_mira(World&) {}
    // The picker was pressed; the ball's kick request is already raised.
    virtual void ao_escolher(World&) {}

    // The aim press, drag and release of this frame.
    void entrada_de_chute(World& world);
    // Serves the kick request: heading teste, speed forca / 2, launch rate alturaChute / 26. True when kicked.
    bool servir_chute(World& world);
    // Drops an aim under way whose kicker has lost the ball: the drag ends without a picker.
    void abandonar_mira(World& world);
    // The direction of the present drag, from the press point to the pointer, plus 180: where the ball will go.
    [[nodiscard]] double rumo_da_mira(const World& world) const;
    // Has the height picker painted before the aim's release shows it: the ball's draw calls it.
    void antecipar_seletor(DrawList& out) const;

    [[nodiscard]] Shape shape() const override;  // the 5 px circle around the ground point

    Voo voo;
    ParametrosMira mira;

    Vec2 inicio;           // press point of the present aim, in view units
    bool chutar = false;   // an aim drag is under way
    bool chutar2 = false;  // kick request, raised by the picker
    bool chutar3 = false;  // the picker waits (and, in the open-play scenes, before the first aim press)
    bool criar_seta = false;
    bool sem_go = false;       // an aim has begun in this possession
    bool swipecorrer = false;  // planned runs may start
    bool primeiro_chute = false;
    double forca = 0;  // power, 0 up to chute
    double chute = 0;  // kick strength of the present kicker

    // The scene game values of the kick.
    double teste = 180;      // heading of the released aim, 180 up to 540
    double alturaChute = 0;  // chosen height
    double curvaChute = 0;   // curve in force, signed
    Handle idd;              // the own player being repositioned
    Handle proximo_j, proximo_a;
    int idade = 0;  // frames the ball has lived: the hints pulse by it

  private:
    Handle seta_, ponto_;
};

inline constexpr double kRaioContatoBola = 5;

// The power arrow at the ball.
class Angulo : public Instance {
  public:
    Angulo();
    void on_update(World& world) override;
};

// Where the aim began.
class Ponto : public Instance {
  public:
    Ponto();
    void draw(const World& world, DrawList& out) const override;
};

// The height-and-curve picker; created at (500, 250) from the view's top-left corner by the aim's release.
class Seletor : public Instance {
  public:
    explicit Seletor(bool falta);
    void on_press(World& world, int touch, Vec2 at) override;
};

// The picker's reading of a press at `at` for a picker centred on `centro`: height, and the curve (0 when the
// press lies on the centre line, where the curve in force is kept).
struct Escolha {
    double altura = 0;
    double curva = 0;
    bool muda_curva = false;
};
[[nodiscard]] Escolha ler_seletor(Vec2 centro, Vec2 at, double altura_base, RegraCurva regra, double teste);
// Power arrow frame for a power level f = forca / chute x 10.
[[nodiscard]] int quadro_da_seta(double forca, double chute);

// The ripple at a press.
class MouseClickEfeito : public Instance {
  public:
    MouseClickEfeito();
    void on_animation_end(World& world) override { world.destroy(*this); }
};

// An own player that can be moved before the first kick.
class JogadorMovel : public Figurante, public FichaJogador {
  public:
    using Figurante::Figurante;

    Vec2 casa;  // home spot: the centre of his range circle
    bool dominado = false;
    bool movimentar = false;    // he plays the ball inside his range
    bool correr = false;        // he is running
    bool voltarInicio = false;  // he is on his way back to his home spot
    bool desenhar = false;
    bool swipe = false;
    bool tem_ponto = false;
    Vec2 swipe_alvo;  // swipex, swipey
    Vec2 x_range;     // the clamped target of the drag (x_range, y_range)
    Handle marcador;

    // His play inside his range circle once the ball is in play: he takes a ball that lands in it, goes home when it
    // leaves it, and faces the ball when it has come to him. `b` is the ball, `pouso` where it will land.
    void jogar_no_alcance(Vec2 b, Vec2 pouso, bool chute_feito);

    // What he shows on the grass (his range circle) and over every figure (his name plate, or the stats panel),
    // each drawn by its layer of the scene (match/player_layers.h) rather than with his figure.
    virtual void desenhar_circulo(const World&, DrawList&) const {}
    virtual void desenhar_rotulos(const World&, DrawList&) const {}
};

// The repositioning service: while a player is selected and does not hold the ball, his target follows the
// pointer inside his range circle, shown by the ghost; the release plants his move marker.
class Posicionamento : public Instance {
  public:
    Posicionamento() { visible = false; }
    void on_update(World& world) override;

    bool parar = false;  // the ghost exists
};

// The one ghost of a scene's repositioning.
class SombraJogad : public Instance {
  public:
    explicit SombraJogad(Shirt camisa);
    void draw(const World& world, DrawList& out) const override;
    Shirt camisa;
    int homem = 0;
};

// A player's planned spot.
class MarcaMovimento : public Instance {
  public:
    MarcaMovimento();
    void on_update(World& world) override;  // hidden under a player standing on it
};

// What a player shows while he is chosen or aims: his range circle, his name, the panel of the player on the
// ball (at (96, 41) from the view's top-left corner).
void desenhar_alcance(DrawList& out, Vec2 casa, double range, double alpha = 0.1);
// Has the range circle painted before it first shows: a player calls it while he is on the pitch.
void antecipar_alcance(DrawList& out, double range);
void desenhar_nome(const World& world, DrawList& out, Vec2 pes, const std::string& nome);
void desenhar_painel(const World& world, DrawList& out, const std::string& nome, double chute, double habilidade);
// Has a player's name and panel set before they first show: a player calls it while he is on the pitch.
void antecipar_nome_e_painel(const World& world, DrawList& out, const std::string& nome, double chute,
                             double habilidade);
// The same panel with its own middle line.
void desenhar_painel(const World& world, DrawList& out, const std::string& nome, const std::string& meio,
                     double habilidade);

// A room of the world in its language, for the scenes' texts.
[[nodiscard]] int idioma_de(const World& world);

}  // namespace hfc

// The match stance: defence, neutral or attack, chosen on the match screen. It shifts the chance of an own
// attacking move and of the opponent's goal, and lives in the match clock so that it carries over the scenes.
#pragma once

#include "ui/settings.h"
#include "runtime/world.h"

namespace hfc {

enum class Postura { defesa, neutro, ataque };

// Out of 101 draws (0 to 100), how many of an opponent's chances end in a goal or a defending scene.
[[nodiscard]] int chance_gol_adv(Postura postura, int dificuldade);
// Out of 101 draws, how many of the club's chances become an attacking move.
[[nodiscard]] int chance_jogada(Postura postura);

// What a release on the button of `botao` makes of the stance in force: the button's stance when it was off, else
// neutral (so releasing the active neutral button keeps neutral).
[[nodiscard]] Postura apertar(Postura atual, Postura botao);

// A stance button of the match screen: it shows frame 1 while its stance is in force.
class BotaoPostura : public Instance {
  public:
    BotaoPostura(const Settings& settings, Postura postura);
    void on_update(World& world) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

  private:
    const Settings& settings_;
    Postura postura_;
};

}  // namespace hfc

// The post-match panel: the ticket income, the fans, the match money and the result; its release closes the match.
// The match's final whistle creates it once the result is booked.
#pragma once

#include <functional>

#include "ui/tri.h"
#include "runtime/world.h"

namespace hfc {

enum class Resultado { vitoria, empate, derrota };

[[nodiscard]] Resultado resultado(int gols, int gols_contra);

// The prize money the booking pays for a result: a league match by division (1 .. 4), a cup match by cup level.
[[nodiscard]] double dinheiro_da_partida(bool copa, Resultado r, int divisao, int nivel);

// What the panel needs from the match besides the game values.
struct FimDePartida {
    bool copa = false;         // a cup match: the click leads to the bracket of the cup level, else to the table
    int gol_adversario = 0;    // goals against (the club's own are the game value `gol`)
    double precoingresso = 1;  // the ticket price factor drawn at the whistle
    // Run at the click before the room changes, for the match's own clean-up (the clock's goals against).
    std::function<void(World&)> ao_continuar;
};

// The post-match panel. While it stands the match clock no longer re-arms.
class FinalJogo : public Instance {
  public:
    explicit FinalJogo(FimDePartida fim);
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] const FimDePartida& fim() const { return fim_; }

  private:
    FimDePartida fim_;
};

// Creates the panel at (500, 303) of the view.
FinalJogo& create_post_match_panel(World& world, FimDePartida fim);
[[nodiscard]] bool post_match_panel_open(const World& world);

}  // namespace hfc

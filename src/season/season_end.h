// The season-end panel: the final place, a verdict and the prize; its press ends the season.
#pragma once

#include "gamestate/career.h"
#include "ui/tri.h"
#include "runtime/world.h"

namespace hfc {

struct PremioTemporada {
    double dinheiro = 0;  // $, not rounded
    double torcida = 0;   // fans, whole
};

// The season prize for final place 0 .. 9 in division 1 .. 4.
[[nodiscard]] PremioTemporada premio_temporada(int pos, int divisao);

// The two verdict lines and the place word for place 0 .. 9.
[[nodiscard]] Tri veredito1(int pos);
[[nodiscard]] Tri veredito2(int pos);
[[nodiscard]] Tri lugar_texto(int pos);

struct FimTemporada {
    bool subir = false;
    bool cair = false;
};

// What the press does to the career at final place `pos`, before the season change: the letter of the first season
// ended in this division, the reset cup tie and counters, the league title, the prize, the fans and the repayment
// of the loan from the cash. Returns the promotion and relegation flags.
FimTemporada encerrar_temporada(Career& career, int pos);

// The season-end panel. While it stands PLAY and the buttons that leave the screen are hidden.
class FinalLiga : public Instance {
  public:
    FinalLiga();
    void on_press_anywhere(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
};

// The season-end panel is up.
[[nodiscard]] bool season_end_open(const World& world);

}  // namespace hfc

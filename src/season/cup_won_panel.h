// The cup-won panel: the prize of the cup's level, paid on its release together with the fans, the trophy and, at
// the two highest levels, a letter. A won final is paid exactly once: the panel comes back until it is.
#pragma once

#include "gamestate/career.h"
#include "runtime/world.h"

namespace hfc {

struct PremioCopa {
    double torcida = 0;
    double dinheiro = 0;
};

// The prize of a won cup of level 1 .. 6; nothing outside.
[[nodiscard]] PremioCopa premio_copa(int nivel);

// The final has been won on aggregate and its prize is not paid yet.
[[nodiscard]] bool final_de_copa_pendente(const Career& career);

// Pays a won final of level `nivel` once: fans, money, trophy, the cup-won flag, at level 5 and 6 the top cup level
// and letter 7 or 8; then the tie and the stage start over. Does nothing unless a won final is unpaid.
void pagar_copa(Career& career, int nivel);

// The cup-won panel. Its release pays, asks for a save at every level and, on a cup screen, opens the events screen.
class FinalCopa : public Instance {
  public:
    FinalCopa(int nivel, bool na_copa);
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] int nivel() const { return nivel_; }

  private:
    int nivel_;
    bool na_copa_;
};

FinalCopa& create_cup_won_panel(World& world, Vec2 at, int nivel, bool na_copa);
[[nodiscard]] bool cup_won_open(const World& world);

}  // namespace hfc

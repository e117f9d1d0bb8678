// The four pickers of the uniform screen: each shows one design of its piece and steps through them by its arrows.
#pragma once

#include "gamestate/career.h"
#include "runtime/world.h"

namespace hfc {

// The four pieces of the uniform, in the order the screen's rows show them.
enum class Peca { camisa, escudo, adorno1, adorno2 };

// The picture whose frames are the piece's designs.
[[nodiscard]] const Picture& picture_of(Peca peca);

// The design a number shows: the number modulo the design count, counting back from the last for a negative one.
[[nodiscard]] int design_shown(int numero, int designs);

// The number after a step of +1 or -1. The second ornament turns 5 into 0 going up and 0 into 5 going down; every
// number is then kept within 0 .. designs - 1, which shows the same design and keeps the saved value in range.
[[nodiscard]] int stepped(Peca peca, int numero, int passo, int designs);

class UniformPicker : public Instance {
  public:
    explicit UniformPicker(Peca peca);

    // Takes its number from the uniform kept in Status.
    void on_create(World& world) override;

    void step(int passo);
    [[nodiscard]] Peca peca() const { return peca_; }
    [[nodiscard]] int numero() const { return numero_; }
    [[nodiscard]] int designs() const { return picture->frames; }

  private:
    void show(int numero);

    Peca peca_;
    int numero_ = 0;
};

// The field of Status that keeps a piece.
[[nodiscard]] int& status_field(Status& status, Peca peca);

}  // namespace hfc

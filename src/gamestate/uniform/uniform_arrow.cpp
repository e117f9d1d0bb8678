// The uniform arrows.
#include "gamestate/uniform/uniform_arrow.h"

#include "art/front/uniform_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

// Turns a release of touch 0 into one step of each picker that has the arrow's piece. The sign of
// the step also mirrors the picture through scale, and a passo of 0 counts as +1.
UniformArrow::UniformArrow(Peca peca, int passo) : peca_(peca), passo_(passo < 0 ? -1 : 1) {
    picture = &pictures::uniform_arrow();
    scale = {static_cast<double>(passo_), 1};
    clickable = true;
}

void UniformArrow::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    for (UniformPicker* picker : world.all<UniformPicker>())
        if (picker->peca() == peca_) picker->step(passo_);
    play_sound(world, Som::click);
}

}  // namespace hfc

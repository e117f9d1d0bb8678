// The intro's arrow, the only way on from the intro: it opens the club hub.
#pragma once

#include "runtime/world.h"

namespace hfc {

inline constexpr Vec2 kPosicaoAvancar{935, 510};  // from the view's top-left

class BotaoAvancar : public Instance {
  public:
    BotaoAvancar();
    void on_release(World& world, int touch, Vec2 at) override;
};

}  // namespace hfc

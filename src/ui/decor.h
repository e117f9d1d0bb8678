// A picture that stands in a room and does nothing else: backdrops, frames, ornaments.
#pragma once

#include "runtime/instance.h"

namespace hfc {

class Decor : public Instance {
  public:
    explicit Decor(const Picture& p, int depth_ = 1000) {
        picture = &p;
        depth = depth_;
    }
};

}  // namespace hfc

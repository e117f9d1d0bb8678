// The parts of a frame that must be drawn again: rectangles gathered as draws change, merged where one rectangle
// costs little more than two, and into one when there are many.
#pragma once

#include <vector>

#include "platform/pixel_rect.h"

namespace hfc {

class Damage {
  public:
    void add(PixelRect r);
    [[nodiscard]] const std::vector<PixelRect>& rects() const { return rects_; }
    void clear() { rects_.clear(); }

  private:
    std::vector<PixelRect> rects_;
};

}  // namespace hfc

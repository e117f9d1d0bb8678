// Where the camera view lands in the output: scaled uniformly and centred, never stretched.
#pragma once

#include <algorithm>

#include "runtime/vec2.h"

namespace hfc {

struct ViewMapping {
    double scale = 1;  // output pixels per view unit
    Vec2 offset;       // output pixels from the output's corner to the view's corner

    static ViewMapping fit(Vec2 view_size, Vec2 output_size) {
        ViewMapping m;
        m.scale = std::min(output_size.x / view_size.x, output_size.y / view_size.y);
        m.offset = (output_size - view_size * m.scale) * 0.5;
        return m;
    }
    [[nodiscard]] Vec2 to_output(Vec2 view_point) const { return offset + view_point * scale; }
    [[nodiscard]] Vec2 to_view(Vec2 output_point) const { return (output_point - offset) * (1.0 / scale); }
};

}  // namespace hfc

// The default look and area of an instance: its picture.
#include "runtime/instance.h"

#include <cmath>

namespace hfc {

// Draws the instance's picture and takes its hit area from the same wrapped frame, pos, scale and
// angle, so the two agree.
int Instance::shown_frame() const {
    if (!picture || picture->frames <= 0) return 0;
    const int n = picture->frames;
    const int f = static_cast<int>(std::floor(frame));
    // % keeps the sign of f: with n = 4, -1 stays -1, then becomes 3.
    return ((f % n) + n) % n;
}

void Instance::draw(const World&, DrawList& out) const {
    if (picture) out.picture(*picture, shown_frame(), pos, scale, angle, alpha, tint);
}

Shape Instance::shape() const {
    if (!picture) return {};
    return placed(picture->shape_of(shown_frame()), Placement{pos, scale, angle});
}

void Instance::set_velocity(Vec2 v) {
    speed = length(v);
    if (speed > 0) direction = direction_to({0, 0}, v);
}

}  // namespace hfc

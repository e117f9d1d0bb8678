// A picture: its size, origin, frame count, collision shape and painter. The painter itself lives in the art layer;
// the runtime only carries it to whoever paints.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/shape.h"

namespace hfc {

struct PaintContext;  // defined by the art layer
using PaintFn = void (*)(PaintContext&, int frame);

struct Picture {
    std::string_view name;
    Vec2 size;    // in game units
    Vec2 origin;  // the point that stands at an instance's position
    int frames = 1;
    PaintFn paint = nullptr;
    Shape shape;                      // in picture units relative to the origin; used for every frame ...
    std::vector<Shape> frame_shapes;  // ... unless a frame has its own
    // A turning figure's frames: its `poses` poses in one facing, then in the next of `facings` round a circle, then
    // the next man's; 0 where frames simply follow each other. What is painted ahead of a frame follows on from it.
    int poses = 0;
    int facings = 0;
    // The picture shown after this one (the intro's next panel): painted ahead once this one is drawn.
    const Picture* next = nullptr;

    [[nodiscard]] const Shape& shape_of(int frame) const {
        if (frame >= 0 && frame < static_cast<int>(frame_shapes.size())) return frame_shapes[frame];
        return shape;
    }
};

// The whole picture as a box, for pictures whose clickable area is their rectangle.
[[nodiscard]] inline Shape box_shape(Vec2 size, Vec2 origin) { return Shape{{Box{origin * -1.0, size - origin}}}; }

}  // namespace hfc

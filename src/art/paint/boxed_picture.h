// Pictures whose clickable area is their whole rectangle.
#pragma once

#include <string_view>

#include "runtime/picture.h"

namespace hfc::kit {

// `origin` is the point that stands at an instance's position.
inline Picture boxed_picture(std::string_view name, Vec2 size, Vec2 origin, int frames, PaintFn paint) {
    return Picture{name, size, origin, frames, paint, box_shape(size, origin), {}};
}

// One that stands centred on its instance's position.
inline Picture centred_picture(std::string_view name, Vec2 size, int frames, PaintFn paint) {
    return boxed_picture(name, size, size * 0.5, frames, paint);
}

}  // namespace hfc::kit

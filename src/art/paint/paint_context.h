// What a painter paints on: a Cairo context whose user space is the picture's own units.
#pragma once

#include <cairo.h>

namespace hfc {

struct PaintContext {
    cairo_t* cr;
};

}  // namespace hfc

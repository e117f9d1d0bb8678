// A rectangle of whole pixels, [x0, x1) x [y0, y1).
#pragma once

#include <algorithm>
#include <cmath>

namespace hfc {

// The pixel a position in pixels falls to: the nearest whole one.
[[nodiscard]] inline int nearest_pixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] long area() const { return empty() ? 0 : long{x1 - x0} * (y1 - y0); }
    [[nodiscard]] PixelRect meet(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    [[nodiscard]] PixelRect join(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    [[nodiscard]] bool overlaps(const PixelRect& o) const { return !meet(o).empty(); }
    [[nodiscard]] bool contains(const PixelRect& o) const {
        return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1;
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace hfc

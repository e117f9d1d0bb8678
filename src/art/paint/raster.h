// Turning pictures and texts into pixels at a given number of pixels per game unit.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/draw_list.h"

namespace hfc {

// Premultiplied ARGB32 pixels, as Cairo makes them, row after row, and where the raster's top-left stands relative to
// the anchor.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    double offset_x = 0;  // pixels from the anchor point to the raster's left edge
    double offset_y = 0;
};

// A picture's frame painted at `scale` pixels per unit; the anchor is the picture's origin.
[[nodiscard]] Raster paint_picture(const Picture& picture, int frame, double scale);
// The raster's width and height that paint_picture makes.
[[nodiscard]] std::pair<int, int> picture_raster_size(const Picture& picture, double scale);
// A band of that raster, `rows` rows from `first_row`: the same pixels, painted alone. Bands painted side by side
// and stacked are the whole picture.
[[nodiscard]] Raster paint_picture_rows(const Picture& picture, int frame, double scale, int first_row, int rows);

// A picture's frame placed as a draw command places it: `scale` pixels per unit along each axis (negative mirrors the
// axis), then turned by `angle` degrees counter-clockwise about the origin, which is the anchor.
[[nodiscard]] Raster paint_picture_placed(const Picture& picture, int frame, Vec2 scale, double angle);

// The same from a raster already painted upright at `painted_scale` pixels per unit, resampled: far cheaper than
// painting again, for small pictures.
[[nodiscard]] Raster place_raster(const Raster& upright, double painted_scale, Vec2 scale, double angle);

// A text set at `scale` pixels per unit; the anchor is the text's position as its alignment reads it.
[[nodiscard]] Raster paint_text(const DrawText& text, double scale);

// Turns the pixels into straight alpha, the form that SDL takes for a window icon.
void unpremultiply(Raster& raster);

// The size a text takes, in units, as paint_text would set it.
[[nodiscard]] Vec2 measure_text(const std::string& text, const TextStyle& style);

}  // namespace hfc

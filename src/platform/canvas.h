// Composites sprites, faded, tinted, stretched and turned, and rectangles onto a frame's premultiplied ARGB pixels.
// SDL's software renderer blends every pixel of a texture, transparent ones too, and turns or modulates it anew at
// each draw; most of a frame's pictures are mostly transparent, so this skips what does not show and copies what
// covers.
#pragma once

#include <cstdint>
#include <utility>

#include "runtime/draw_list.h"
#include "platform/pixel_rect.h"
#include "platform/sprite.h"

namespace hfc {

// What a draw multiplies a sprite's premultiplied channels by, out of 255.
struct Modulation {
    std::uint32_t a = 255, r = 255, g = 255, b = 255;

    static Modulation of(Colour tint, std::uint8_t alpha);
    [[nodiscard]] bool plain() const { return a == 255 && r == 255 && g == 255 && b == 255; }
    bool operator==(const Modulation&) const = default;
};

// A sprite stretched by (kx, ky) (negative mirrors) and then turned `angle` degrees counter-clockwise, both about the
// anchor that its offset is measured from, which lands at (ax, ay).
struct SpritePlacement {
    double ax = 0, ay = 0, kx = 1, ky = 1, angle = 0;
    bool operator==(const SpritePlacement&) const = default;
};

class Canvas {
  public:
    // `stride` counts pixels.
    Canvas(std::uint32_t* pixels, int width, int height, int stride);

    // Later draws touch only this much of the canvas.
    void clip(PixelRect r);
    // Fills the clip with an opaque colour.
    void clear(Colour colour);
    // A rectangle in pixels, its edges rounded to the nearest pixel.
    void fill(double x0, double y0, double x1, double y1, Colour colour, std::uint8_t alpha);
    // A sprite upright at its own size, its top-left corner at (x, y).
    void blit(const Sprite& sprite, int x, int y, Modulation mod = {});
    // A sprite placed, sampled bilinearly.
    void transform(const Sprite& sprite, const SpritePlacement& p, Modulation mod);

    // The pixels that these draws may touch.
    [[nodiscard]] static PixelRect fill_bounds(double x0, double y0, double x1, double y1);
    [[nodiscard]] static PixelRect transform_bounds(const Sprite& sprite, const SpritePlacement& p);
    // The top-left corner of a placed sprite's box, from the anchor, in pixels: where a sprite painted placed has its
    // corner.
    [[nodiscard]] static std::pair<double, double> transform_corner(const Sprite& sprite, const SpritePlacement& p);

  private:
    std::uint32_t* pixels_;
    int width_, height_, stride_;
    PixelRect clip_;
};

}  // namespace hfc

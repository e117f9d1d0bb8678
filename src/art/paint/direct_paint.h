// Flat round shapes painted straight into the pixels under a Cairo context, each edge antialiased by its distance
// from the pixel's centre. A footballer is some sixty small strokes, discs and polygons, and a crowd's edge hundreds
// of ovals; Cairo spends most of their painting time setting up each one, and this paints them several times quicker.
#pragma once

#include <cairo.h>

#include <span>

#include "runtime/vec2.h"

namespace hfc {

// A colour with its opacity, each from 0 to 1, not premultiplied.
struct DirectColour {
    double r = 0, g = 0, b = 0, a = 1;
};

// Paints into the context's current target, which must be an ARGB32 image (every picture of the game is painted on
// one), through its current matrix, inside its clip and over what is there. Where the clip is not one rectangle of
// whole pixels (a turned picture's, a slanted stand's) the shapes are painted on a layer of the clip's size, put
// down through the clip when the painter ends; Cairo's own painting on the context in between goes on that layer
// too, in its turn. A matrix that does not keep circles round (a stretch along one axis) widens the strokes and
// polygons by the mean of its two scales; an ellipse keeps its shape under any.
class DirectPaint {
  public:
    explicit DirectPaint(cairo_t* cr);
    ~DirectPaint();
    DirectPaint(const DirectPaint&) = delete;
    DirectPaint& operator=(const DirectPaint&) = delete;

    // A stroke with round ends `radius` to either side of the line from a to b: a disc where they meet.
    void capsule(Vec2 a, Vec2 b, double radius, DirectColour c);
    // A stroke with square-cut ends at a and b, `radius` to either side.
    void bar(Vec2 a, Vec2 b, double radius, DirectColour c);
    // A convex polygon, grown by `radius` all round with rounded corners.
    void hull(std::span<const Vec2> points, double radius, DirectColour c);
    // An ellipse about `centre` with the half-widths rx across and ry down.
    void ellipse(Vec2 centre, double rx, double ry, DirectColour c);

  private:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // Paints where `distance` (in pixels, negative inside) from a pixel's centre is under half a pixel, within the
    // device box [lo, hi] grown by a pixel and, on each row, within what `span` gives for it (left, right).
    template <class Span, class Distance>
    void cover(Vec2 lo, Vec2 hi, DirectColour c, Span span, Distance distance);
    [[nodiscard]] Vec2 device(Vec2 user) const;

    cairo_t* cr_;
    bool layered_ = false;
    cairo_surface_t* target_ = nullptr;
    unsigned char* data_ = nullptr;
    int stride_ = 0;
    Box clip_;
    cairo_matrix_t matrix_{};
    cairo_matrix_t inverse_{};  // back from device to user space
    Vec2 offset_;               // the target's device offset: a group's surface starts where the group does
    double scale_ = 1;          // pixels per unit
};

}  // namespace hfc

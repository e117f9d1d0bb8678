// Collision shapes in a picture's own units, relative to its origin, and the tests between them.
#pragma once

#include <variant>
#include <vector>

#include "runtime/vec2.h"

namespace hfc {

struct Box {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] constexpr Vec2 size() const { return max - min; }
    [[nodiscard]] constexpr Vec2 middle() const { return (min + max) * 0.5; }
};

struct Circle {
    Vec2 centre;
    double radius = 0;
};

// A segment swept by a circle: limbs, posts and the keeper's body.
struct Capsule {
    Vec2 a;
    Vec2 b;
    double radius = 0;
};

struct Polygon {
    std::vector<Vec2> points;  // convex, either winding
};

using Primitive = std::variant<Box, Circle, Capsule, Polygon>;

// A shape is the union of its primitives; an empty shape touches nothing.
struct Shape {
    std::vector<Primitive> parts;

    [[nodiscard]] bool empty() const { return parts.empty(); }
};

// Where and how a shape stands in the room: scale about the origin, then rotation (degrees, counter-clockwise on
// screen), then translation.
struct Placement {
    Vec2 position;
    Vec2 scale{1, 1};
    double angle = 0;

    [[nodiscard]] Vec2 apply(Vec2 local) const;
};

[[nodiscard]] Shape placed(const Shape& shape, const Placement& where);

[[nodiscard]] bool contains(const Shape& shape, Vec2 point);
[[nodiscard]] bool overlaps(const Shape& a, const Shape& b);
// Smallest distance between the two shapes, 0 when they touch.
[[nodiscard]] double gap(const Shape& a, const Shape& b);
[[nodiscard]] Box bounds(const Shape& shape);

}  // namespace hfc

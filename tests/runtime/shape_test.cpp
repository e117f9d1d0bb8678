// Shape tests between every pair of primitive kinds.
#include "runtime/shape.h"

#include <gtest/gtest.h>

namespace hfc {
namespace {

TEST(Shape, GapsBetweenPrimitives) {
    const Shape box{{Box{{0, 0}, {10, 10}}}};
    const Shape circle{{Circle{{20, 5}, 5}}};
    const Shape capsule{{Capsule{{30, 0}, {30, 10}, 2}}};
    const Shape tri{{Polygon{{{40, 0}, {50, 0}, {45, 10}}}}};
    EXPECT_NEAR(gap(box, circle), 5, 1e-9);
    EXPECT_NEAR(gap(circle, capsule), 3, 1e-9);
    EXPECT_NEAR(gap(capsule, tri), 8, 1e-9);
    EXPECT_NEAR(gap(box, tri), 30, 1e-9);
    EXPECT_TRUE(contains(box, {5, 5}));
    EXPECT_TRUE(contains(tri, {45, 2}));
    EXPECT_FALSE(contains(tri, {41, 9}));
    EXPECT_TRUE(overlaps(Shape{{Circle{{5, 5}, 1}}}, box));  // fully inside
}

TEST(Shape, PlacementScalesRotatesAndMoves) {
    const Shape s{{Capsule{{0, 0}, {10, 0}, 1}}};
    const Shape p = placed(s, Placement{{100, 100}, {2, 2}, 90});
    // Turned a quarter counter-clockwise on screen: the capsule now points up.
    EXPECT_TRUE(contains(p, {100, 85}));
    EXPECT_FALSE(contains(p, {115, 100}));
    const Box b = bounds(p);
    EXPECT_NEAR(b.min.y, 78, 1e-9);
    EXPECT_NEAR(b.max.x, 102, 1e-9);
}

}  // namespace
}  // namespace hfc

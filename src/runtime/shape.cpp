// Shape tests: points, overlaps and gaps between unions of boxes, circles, capsules and convex polygons.
#include "runtime/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace hfc {

namespace {

// A turn by its cosine and sine, counter-clockwise on screen, where y points down.
struct Turn {
    double c, s;
    explicit Turn(double degrees) : c(std::cos(degrees * kPi / 180.0)), s(std::sin(degrees * kPi / 180.0)) {}
    // With y pointing down, the sine's signs are the reverse of the textbook ones: at 90 degrees
    // (1, 0) becomes (0, -1), which is up the screen.
    [[nodiscard]] Vec2 of(Vec2 v) const { return {v.x * c + v.y * s, -v.x * s + v.y * c}; }
};

// A placement with its turn worked out once, for the many points of one shape.
Vec2 apply(const Placement& where, const Turn& turn, Vec2 local) {
    // Scaling must come before the turn: the two scale factors belong to the picture's own axes,
    // not the room's.
    return where.position + turn.of({local.x * where.scale.x, local.y * where.scale.y});
}

// Projects p onto the line and clamps to the ends. For a (0,0), b (10,0) and p (13,4), t is 1.3,
// cut to 1, so the distance is measured from b and is 5. When a equals b, t stays 0 and the
// division by zero is avoided.
double segment_point_distance(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const double len2 = dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return distance(a + ab * t, p);
}

// The sign tells on which side of a the vector b lies; 0 means they are parallel.
double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// True when the ends of both segments lie on opposite sides of the other's line. A zero counts as
// not positive, so segments that merely touch or lie on one line may give false; the end distances
// in segment_segment_distance then come to 0 for them.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// When two segments don't cross, the shortest way between them starts at an end of one, so four
// end-to-segment distances are enough.
double segment_segment_distance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (segments_cross(a, b, c, d)) return 0;
    return std::min({segment_point_distance(a, b, c), segment_point_distance(a, b, d), segment_point_distance(c, d, a),
                     segment_point_distance(c, d, b)});
}

std::array<Vec2, 4> box_points(const Box& b) { return {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}}; }

// A point is inside when it lies on the same side of all edges, whichever way they wind; a point
// on an edge gives 0 and counts as inside. For the square (0,0) to (10,10), the point (15,5) gives
// 50 on the top edge and -50 on the right one, so it is outside.
bool polygon_contains(std::span<const Vec2> pts, Vec2 p) {
    if (pts.size() < 3) return false;
    bool pos = false, neg = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        const double c = cross(pts[(i + 1) % pts.size()] - pts[i], p - pts[i]);
        pos |= c > 0;
        neg |= c < 0;
    }
    return !(pos && neg);
}

// Distance from a point to a polygon's outline, 0 inside.
double polygon_point_distance(std::span<const Vec2> pts, Vec2 p) {
    if (polygon_contains(pts, p)) return 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < pts.size(); ++i)
        best = std::min(best, segment_point_distance(pts[i], pts[(i + 1) % pts.size()], p));
    return best;
}

// A segment passing right through with both ends outside is caught below, where crossing an edge
// gives distance 0.
double polygon_segment_distance(std::span<const Vec2> pts, Vec2 a, Vec2 b) {
    if (polygon_contains(pts, a) || polygon_contains(pts, b)) return 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < pts.size(); ++i)
        best = std::min(best, segment_segment_distance(pts[i], pts[(i + 1) % pts.size()], a, b));
    return best;
}

// With one polygon wholly inside the other, no edges cross, so one point of each is tested first.
// The second test is needed because the edge loop checks q's points against p but not p's against
// q.
double polygon_polygon_distance(std::span<const Vec2> p, std::span<const Vec2> q) {
    if (!q.empty() && polygon_contains(p, q[0])) return 0;
    if (!p.empty() && polygon_contains(q, p[0])) return 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < q.size(); ++i)
        best = std::min(best, polygon_segment_distance(p, q[i], q[(i + 1) % q.size()]));
    return best;
}

// Every primitive seen as a core (point, segment or polygon) and a radius around it. A polygon's points are its own;
// the others' are kept here, so that measuring a gap allocates nothing.
struct Core {
    std::array<Vec2, 4> own{};
    std::span<const Vec2> pts;  // 1 point, 2 for a segment, 3+ for a polygon
    double radius = 0;

    // A polygon's points are viewed in place, so the primitive must outlive its Core.
    explicit Core(const Primitive& p) {
        std::visit(
            [this](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Box>) {
                    own = box_points(s);
                    pts = {own.data(), 4};
                } else if constexpr (std::is_same_v<T, Circle>) {
                    own[0] = s.centre;
                    pts = {own.data(), 1};
                    radius = s.radius;
                } else if constexpr (std::is_same_v<T, Capsule>) {
                    own[0] = s.a;
                    own[1] = s.b;
                    pts = {own.data(), 2};
                    radius = s.radius;
                } else {
                    pts = s.points;
                }
            },
            p);
    }
    // A copy's pts would still point into the own array of the Core it came from.
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;
};

// Picks the measure by the number of points; both cores must have at least one. A polygon in
// second place is swapped to the front, and that call then ends in one of the two polygon
// branches.
double core_distance(const Core& a, const Core& b) {
    const auto& p = a.pts;
    const auto& q = b.pts;
    if (p.size() >= 3 && q.size() >= 3) return polygon_polygon_distance(p, q);
    if (p.size() >= 3) return q.size() == 1 ? polygon_point_distance(p, q[0]) : polygon_segment_distance(p, q[0], q[1]);
    if (q.size() >= 3) return core_distance(b, a);
    if (p.size() == 1 && q.size() == 1) return distance(p[0], q[0]);
    if (p.size() == 1) return segment_point_distance(q[0], q[1], p[0]);
    if (q.size() == 1) return segment_point_distance(p[0], p[1], q[0]);
    return segment_segment_distance(p[0], p[1], q[0], q[1]);
}

// Circles of radius 3 and 4 with centres 10 apart have a gap of 3; at 5 apart the difference is
// -2, raised to 0. A polygon without points is infinitely far from everything, and returning early
// keeps core_distance from indexing an empty span.
double primitive_gap(const Primitive& a, const Primitive& b) {
    const Core ca(a), cb(b);
    if (ca.pts.empty() || cb.pts.empty()) return std::numeric_limits<double>::infinity();
    return std::max(0.0, core_distance(ca, cb) - ca.radius - cb.radius);
}

}  // namespace

// The qualified name is needed because the member function hides the free one.
Vec2 Placement::apply(Vec2 local) const { return hfc::apply(*this, Turn(angle), local); }

Shape placed(const Shape& shape, const Placement& where) {
    Shape out;
    out.parts.reserve(shape.parts.size());
    // A circle stays a circle under uneven scaling, its radius growing by the geometric mean:
    // scale (4, 1) doubles it. The absolute value lets a mirrored scale through the root.
    const double radius_scale = std::sqrt(std::abs(where.scale.x * where.scale.y));
    const bool axis_aligned = std::fmod(std::abs(where.angle), 360.0) == 0.0;
    const Turn turn(where.angle);
    auto at = [&](Vec2 local) { return apply(where, turn, local); };
    for (const Primitive& p : shape.parts) {
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Box>) {
                    if (axis_aligned) {
                        // A negative scale swaps the corners, so they are sorted again: x from 2
                        // to 5 at scale -1 becomes -5 to -2. The other tests rely on min being
                        // below max.
                        const Vec2 a = at(s.min), b = at(s.max);
                        out.parts.emplace_back(
                            Box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
                    } else {
                        // A Box can't hold a turned rectangle, so its corners become a polygon.
                        Polygon poly;
                        for (Vec2 v : box_points(s)) poly.points.push_back(at(v));
                        out.parts.emplace_back(std::move(poly));
                    }
                } else if constexpr (std::is_same_v<T, Circle>) {
                    out.parts.emplace_back(Circle{at(s.centre), s.radius * radius_scale});
                } else if constexpr (std::is_same_v<T, Capsule>) {
                    out.parts.emplace_back(Capsule{at(s.a), at(s.b), s.radius * radius_scale});
                } else {
                    Polygon poly;
                    for (Vec2 v : s.points) poly.points.push_back(at(v));
                    out.parts.emplace_back(std::move(poly));
                }
            },
            p);
    }
    return out;
}

// The point is tested as a circle of radius 0, so one on the edge counts as inside and an empty
// shape contains nothing.
bool contains(const Shape& shape, Vec2 point) {
    const Shape dot_shape{{Circle{point, 0}}};
    return gap(shape, dot_shape) <= 0;
}

// Stays infinite when either shape has no parts, which makes overlaps false for an empty shape.
double gap(const Shape& a, const Shape& b) {
    double best = std::numeric_limits<double>::infinity();
    for (const Primitive& p : a.parts)
        for (const Primitive& q : b.parts) best = std::min(best, primitive_gap(p, q));
    return best;
}

bool overlaps(const Shape& a, const Shape& b) { return gap(a, b) <= 0; }

// An empty shape gives a box with min at plus and max at minus infinity, so callers must check for
// that first, as instance_bounds in world.cpp does.
Box bounds(const Shape& shape) {
    const double inf = std::numeric_limits<double>::infinity();
    Box out{{inf, inf}, {-inf, -inf}};
    auto grow = [&](Vec2 p, double r) {
        out.min.x = std::min(out.min.x, p.x - r);
        out.min.y = std::min(out.min.y, p.y - r);
        out.max.x = std::max(out.max.x, p.x + r);
        out.max.y = std::max(out.max.y, p.y + r);
    };
    for (const Primitive& p : shape.parts) {
        const Core c(p);
        for (Vec2 v : c.pts) grow(v, c.radius);
    }
    return out;
}

}  // namespace hfc

// Plane vectors and angles. Angles are in degrees, counter-clockwise as seen on screen, with y pointing down.
#pragma once

#include <cmath>

namespace hfc {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline constexpr double kPi = 3.14159265358979323846;

[[nodiscard]] inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Game coordinates are far from overflowing a square, so no hypot, which is several times slower.
[[nodiscard]] inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
[[nodiscard]] inline double distance(Vec2 a, Vec2 b) { return length(a - b); }

// Direction from a to b in degrees, 0 to the right, 90 up the screen.
[[nodiscard]] inline double direction_to(Vec2 a, Vec2 b) {
    const double d = std::atan2(a.y - b.y, b.x - a.x) * 180.0 / kPi;
    return d < 0 ? d + 360.0 : d;
}

// The step of length len in direction degrees.
[[nodiscard]] inline Vec2 along(double degrees, double len) {
    const double r = degrees * kPi / 180.0;
    return {std::cos(r) * len, -std::sin(r) * len};
}

// Wraps an angle into [0, 360).
[[nodiscard]] inline double wrap_degrees(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Signed smallest turn from a to b, in (-180, 180].
[[nodiscard]] inline double angle_difference(double a, double b) {
    double d = wrap_degrees(b - a);
    return d > 180.0 ? d - 360.0 : d;
}

}  // namespace hfc

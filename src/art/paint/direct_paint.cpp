// Coverage from distance: a pixel whose centre lies d pixels outside a shape's edge is covered 0.5 - d, clamped.
#include "art/paint/direct_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "art/paint/premultiplied.h"

namespace hfc {

namespace {

// Shapes thinner than a pixel are painted a pixel wide and fainter, as much ink as their own width holds.
constexpr double kThinnest = 0.5;

// The squared distance from p to the segment from a to a + ab.
double squared_distance_to_segment(Vec2 p, Vec2 a, Vec2 ab, double ab_squared) {
    const double t = ab_squared > 0 ? std::clamp(dot(p - a, ab) / ab_squared, 0.0, 1.0) : 0.0;
    const Vec2 d = p - a - ab * t;
    return dot(d, d);
}

// The distance from p to a round-ended stroke, from its squared distance to the stroke's line: worked out only near
// the edge, where the coverage is neither none nor whole.
double edge_distance(double squared, double radius) {
    const double out = radius + 0.5, in = std::max(0.0, radius - 0.5);
    if (squared >= out * out) return 1;
    if (squared <= in * in) return -1;
    return std::sqrt(squared) - radius;
}

// Where the row at height y crosses a round-ended stroke of `radius` along the segment from a to a + ab: a
// convex shape, so one span, widened into `span` (left, right).
void widen_span(std::pair<double, double>& span, Vec2 a, Vec2 ab, double radius, double y) {
    for (Vec2 end : {a, a + ab}) {
        const double dy = y - end.y;
        if (std::abs(dy) > radius) continue;
        const double h = std::sqrt(radius * radius - dy * dy);
        span = {std::min(span.first, end.x - h), std::max(span.second, end.x + h)};
    }
    if (ab.y == 0) return;  // a level stroke's sides are level too: its ends' discs reach as far
    const Vec2 normal = Vec2{-ab.y, ab.x} * (radius / length(ab));
    for (Vec2 side : {a + normal, a - normal}) {
        const double t = (y - side.y) / ab.y;
        if (t < 0 || t > 1) continue;
        const double x = side.x + t * ab.x;
        span = {std::min(span.first, x), std::max(span.second, x)};
    }
}

constexpr std::pair<double, double> kNoSpan{HUGE_VAL, -HUGE_VAL};

// The clip as one rectangle of whole pixels of the device, if it is one: none at all is the surface's own.
std::optional<std::array<double, 4>> pixel_clip(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    std::optional<std::array<double, 4>> out;
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1) {
        const cairo_rectangle_t& r = list->rectangles[0];
        out = std::array<double, 4>{r.x, r.y, r.x + r.width, r.y + r.height};
    }
    cairo_rectangle_list_destroy(list);
    return out;
}

bool argb_image(cairo_surface_t* s) {
    return s && cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
}

}  // namespace

DirectPaint::DirectPaint(cairo_t* cr) : cr_(cr) {
    if (!argb_image(cairo_get_group_target(cr))) return;
    std::optional<std::array<double, 4>> clip = pixel_clip(cr);
    if (!clip) {
        // A turned, slanted or part-pixel clip: the shapes go on a layer of their own, put down through the clip.
        cairo_push_group(cr);
        layered_ = true;
    }
    target_ = cairo_get_group_target(cr);
    if (!argb_image(target_)) return;
    cairo_get_matrix(cr, &matrix_);
    inverse_ = matrix_;
    if (cairo_matrix_invert(&inverse_) != CAIRO_STATUS_SUCCESS) return;
    scale_ = std::sqrt(std::abs(matrix_.xx * matrix_.yy - matrix_.xy * matrix_.yx));
    cairo_surface_get_device_offset(target_, &offset_.x, &offset_.y);
    const int w = cairo_image_surface_get_width(target_), h = cairo_image_surface_get_height(target_);
    const std::array<double, 4> box =
        clip.value_or(std::array<double, 4>{-offset_.x, -offset_.y, w - offset_.x, h - offset_.y});
    clip_ = {std::clamp(static_cast<int>(std::floor(std::max(box[0] + offset_.x, 0.0))), 0, w),
             std::clamp(static_cast<int>(std::floor(std::max(box[1] + offset_.y, 0.0))), 0, h),
             std::clamp(static_cast<int>(std::ceil(std::min(box[2] + offset_.x, static_cast<double>(w)))), 0, w),
             std::clamp(static_cast<int>(std::ceil(std::min(box[3] + offset_.y, static_cast<double>(h)))), 0, h)};
    data_ = cairo_image_surface_get_data(target_);
    stride_ = cairo_image_surface_get_stride(target_);
}

DirectPaint::~DirectPaint() {
    if (!layered_) return;
    cairo_pop_group_to_source(cr_);
    cairo_paint(cr_);
}

Vec2 DirectPaint::device(Vec2 user) const {
    double x = user.x, y = user.y;
    cairo_matrix_transform_point(&matrix_, &x, &y);
    return {x, y};
}

template <class Span, class Distance>
void DirectPaint::cover(Vec2 lo, Vec2 hi, DirectColour c, Span span, Distance distance) {
    if (!data_ || !(c.a > 0) || !(lo.x <= hi.x) || !(lo.y <= hi.y)) return;  // NaN fails every test
    const auto whole = [](double v, int least, int most) {
        return static_cast<int>(std::clamp(v, static_cast<double>(least), static_cast<double>(most)));
    };
    const int x0 = whole(std::floor(lo.x + offset_.x) - 1, clip_.x0, clip_.x1);
    const int y0 = whole(std::floor(lo.y + offset_.y) - 1, clip_.y0, clip_.y1);
    const int x1 = whole(std::ceil(hi.x + offset_.x) + 1, clip_.x0, clip_.x1);
    const int y1 = whole(std::ceil(hi.y + offset_.y) + 1, clip_.y0, clip_.y1);
    if (x0 >= x1 || y0 >= y1) return;
    cairo_surface_flush(target_);
    const std::uint32_t opaque = 0xff000000u | (premultiplied::channel(c.r) << 16) |
                                 (premultiplied::channel(c.g) << 8) | premultiplied::channel(c.b);
    const double alpha = std::min(c.a, 1.0) * 255;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
        const double py = y + 0.5 - offset_.y;
        const auto [left, right] = span(py);
        if (left > right) continue;  // the row misses the shape
        const int from = whole(std::floor(left + offset_.x) - 1, x0, x1);
        const int to = whole(std::ceil(right + offset_.x) + 1, x0, x1);
        for (int x = from; x < to; ++x) {
            const double d = distance(Vec2{x + 0.5 - offset_.x, py});
            if (d >= 0.5) continue;
            // Never negative, so adding a half and cutting rounds it, without lround's call at every pixel.
            const double rounded = std::min(1.0, 0.5 - d) * alpha + 0.5;
            const auto k = static_cast<std::uint32_t>(rounded);
            if (k == 0) continue;
            row[x] = premultiplied::over(premultiplied::scale(opaque, k), row[x]);
        }
    }
    cairo_surface_mark_dirty_rectangle(target_, x0, y0, x1 - x0, y1 - y0);
}

void DirectPaint::capsule(Vec2 a, Vec2 b, double radius, DirectColour c) {
    const Vec2 da = device(a), db = device(b);
    double r = radius * scale_;
    if (r < kThinnest) c.a *= r / kThinnest, r = kThinnest;
    const Vec2 ab = db - da;
    const double ab2 = dot(ab, ab);
    const Vec2 lo{std::min(da.x, db.x) - r, std::min(da.y, db.y) - r};
    const Vec2 hi{std::max(da.x, db.x) + r, std::max(da.y, db.y) + r};
    cover(
        lo, hi, c,
        [=](double y) {
            auto span = kNoSpan;
            widen_span(span, da, ab, r + 0.5, y);
            return span;
        },
        [=](Vec2 p) { return edge_distance(squared_distance_to_segment(p, da, ab, ab2), r); });
}

void DirectPaint::bar(Vec2 a, Vec2 b, double radius, DirectColour c) {
    const Vec2 da = device(a), db = device(b);
    double r = radius * scale_;
    if (r < kThinnest) c.a *= r / kThinnest, r = kThinnest;
    const double len = distance(da, db);
    if (len <= 0) return;
    const Vec2 along = (db - da) * (1 / len), across{-along.y, along.x};
    const Vec2 mid = (da + db) * 0.5;
    const double half = len / 2;
    const Vec2 lo{std::min(da.x, db.x) - r, std::min(da.y, db.y) - r};
    const Vec2 hi{std::max(da.x, db.x) + r, std::max(da.y, db.y) + r};
    cover(
        lo, hi, c,
        [lo, hi](double) {
            return std::pair{lo.x, hi.x};
        },
        [=](Vec2 p) {
            const Vec2 q = p - mid;
            const double u = std::abs(dot(q, along)) - half, v = std::abs(dot(q, across)) - r;
            const double out = length({std::max(u, 0.0), std::max(v, 0.0)});
            return out + std::min(std::max(u, v), 0.0);
        });
}

void DirectPaint::hull(std::span<const Vec2> points, double radius, DirectColour c) {
    if (points.empty()) return;
    if (points.size() < 3) {
        capsule(points.front(), points.back(), radius, c);
        return;
    }
    struct Edge {
        Vec2 a, ab, normal;
        double ab_squared = 0;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    std::vector<Vec2> d(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) d[i] = device(points[i]);
    double area = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Vec2 p = d[i], q = d[(i + 1) % d.size()];
        area += p.x * q.y - q.x * p.y;
    }
    const double turn = area >= 0 ? 1 : -1;  // the outward side of each edge
    Vec2 lo{HUGE_VAL, HUGE_VAL}, hi{-HUGE_VAL, -HUGE_VAL};
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Vec2 p = d[i], ab = d[(i + 1) % d.size()] - p;
        const double l = length(ab);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        if (l <= 1e-9) continue;
        edges.push_back({p, ab, Vec2{ab.y, -ab.x} * (turn / l), l * l});
    }
    if (edges.empty()) {  // every point in one place
        capsule(points.front(), points.front(), radius, c);
        return;
    }
    const double r = radius * scale_;
    lo = lo - Vec2{r, r};
    hi = hi + Vec2{r, r};
    cover(
        lo, hi, c,
        [lo, hi](double) {
            return std::pair{lo.x, hi.x};
        },
        [&edges, r](Vec2 p) {
            // Inside, the nearest edge's line is the nearest edge; outside, no nearer than the farthest line.
            double inside = -std::numeric_limits<double>::infinity();
            for (const Edge& e : edges) inside = std::max(inside, dot(p - e.a, e.normal));
            if (inside <= 0 || inside >= r + 0.5) return inside - r;
            double out = std::numeric_limits<double>::infinity();
            for (const Edge& e : edges) out = std::min(out, squared_distance_to_segment(p, e.a, e.ab, e.ab_squared));
            return edge_distance(out, r);
        });
}

void DirectPaint::ellipse(Vec2 centre, double rx, double ry, DirectColour c) {
    if (rx <= 0 || ry <= 0) return;
    Vec2 lo{HUGE_VAL, HUGE_VAL}, hi{-HUGE_VAL, -HUGE_VAL};
    for (Vec2 corner : {Vec2{-rx, -ry}, Vec2{rx, -ry}, Vec2{-rx, ry}, Vec2{rx, ry}}) {
        const Vec2 d = device(centre + corner);
        lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
        hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
    }
    // Worked out in the ellipse's own units and brought to pixels: the distance is near enough the true one at
    // the edge, where it decides the coverage. Away from the edge (more than some half pixel in or out) the
    // coverage is known without it.
    const cairo_matrix_t& m = inverse_;
    const double scale = scale_;
    const double margin = 0.75 / (scale * std::min(rx, ry));
    const double outer = (1 + margin) * (1 + margin), inner = margin < 1 ? (1 - margin) * (1 - margin) : -1;
    cover(
        lo, hi, c,
        [lo, hi](double) {
            return std::pair{lo.x, hi.x};
        },
        [=](Vec2 p) {
            const Vec2 u{(m.xx * p.x + m.xy * p.y + m.x0 - centre.x) / rx,
                         (m.yx * p.x + m.yy * p.y + m.y0 - centre.y) / ry};
            const double k0_squared = dot(u, u);
            if (k0_squared >= outer) return 1.0;
            if (k0_squared <= inner) return -1.0;
            const double k0 = std::sqrt(k0_squared);
            const double k1 = length(Vec2{u.x / rx, u.y / ry});
            return k1 > 0 ? k0 * (k0 - 1) / k1 * scale : -1.0;
        });
}

}  // namespace hfc

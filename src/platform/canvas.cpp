// The pixel loops. A division by 255 is the one of art/paint/premultiplied.h or the high half of (x + 128) * 257, both
// exact for every product of two channels. Spans are worked eight pixels at a time with AVX2 where the processor has
// it, then four at a time with SSE2; elsewhere, and for the last few pixels of a span, two channels at once in the
// halves of a 32-bit word.
#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// This only compiles the AVX2 paths in; kAvx2 decides at run time whether they are used.
#define HFC_AVX2 1
#endif

#include "art/paint/premultiplied.h"

namespace hfc {

namespace {

using premultiplied::kLow;
using premultiplied::over;
using premultiplied::scale;
using premultiplied::times;

// Alpha is scaled along with the colours. The colour factors from Modulation::of() already contain
// the alpha, so the result stays premultiplied.
std::uint32_t modulate(std::uint32_t p, const Modulation& m) {
    return (times(p >> 24, m.a) << 24) | (times((p >> 16) & 0xff, m.r) << 16) | (times((p >> 8) & 0xff, m.g) << 8) |
           times(p & 0xff, m.b);
}

#if defined(__SSE2__)
// Eight 16-bit products of two channels, divided by 255.
__m128i div255(__m128i x) { return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257)); }

// Two pixels' channels widened to 16 bits (blue, green, red, alpha each), over four pixels of d.
__m128i over4(__m128i s_lo, __m128i s_hi, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // Selector 0xff copies the fourth word of each pixel, its alpha, over all four of its words,
    // so that one multiplication weighs every channel of d by 255 - alpha.
    const __m128i a_lo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s_lo, 0xff), 0xff);
    const __m128i a_hi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s_hi, 0xff), 0xff);
    const __m128i d_lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, a_lo)));
    const __m128i d_hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, a_hi)));
    // With premultiplied input no channel of s exceeds its alpha, so each sum stays within 255 and
    // packing back to bytes loses nothing.
    return _mm_packus_epi16(_mm_add_epi16(s_lo, d_lo), _mm_add_epi16(s_hi, d_hi));
}

// Loads and stores are the unaligned kind because a span may start at any pixel of a row.
__m128i load4(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void store4(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

#if defined(HFC_AVX2)
// Found once during static initialisation. __builtin_cpu_init() must come first, since such an
// initialiser can run before the runtime has gathered the processor's features.
const bool kAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

// The same as div255() and over4(), eight pixels at a time: each half of a register is worked as the SSE2 one.
[[gnu::target("avx2")]] __m256i div255x8(__m256i x) {
    // The largest product, 255 * 255 = 65025, becomes 65153 after the rounding term and still fits
    // an unsigned 16-bit lane; the high half of 65153 * 257 is 255.
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Unpacking and packing both stay within the 128-bit halves: s_lo holds pixels 0, 1, 4, 5 and s_hi
// holds 2, 3, 6, 7, and the final pack puts them back in order. Replacing just one of the two with
// a cross-half operation would shuffle the pixels.
[[gnu::target("avx2")]] __m256i over8(__m256i s_lo, __m256i s_hi, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i a_lo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s_lo, 0xff), 0xff);
    const __m256i a_hi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s_hi, 0xff), 0xff);
    const __m256i d_lo = div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, a_lo)));
    const __m256i d_hi = div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, a_hi)));
    return _mm256_packus_epi16(_mm256_add_epi16(s_lo, d_lo), _mm256_add_epi16(s_hi, d_hi));
}

[[gnu::target("avx2")]] __m256i load8(const std::uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
[[gnu::target("avx2")]] void store8(std::uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The pixels done, a multiple of eight.
[[gnu::target("avx2")]] int blend_span8(std::uint32_t* dst, const std::uint32_t* src, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = load8(src + i);
        const __m256i a = _mm256_and_si256(s, alpha);
        // Eight transparent pixels leave the destination as it is, without even loading it.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
        // Eight opaque pixels hide what is below, so they are copied without any arithmetic.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) == -1) {
            store8(dst + i, s);
            continue;
        }
        store8(dst + i, over8(_mm256_unpacklo_epi8(s, zero), _mm256_unpackhi_epi8(s, zero), load8(dst + i)));
    }
    return i;
}

[[gnu::target("avx2")]] int blend_span8(std::uint32_t* dst, const std::uint32_t* src, int n, const Modulation& m) {
    const __m256i zero = _mm256_setzero_si256();
    const auto lane = [](std::uint32_t v) { return static_cast<short>(v); };
    // The intrinsic takes its highest word first, so writing a, r, g, b matches the unpacked
    // pixels, whose words run b, g, r, a from the lowest up.
    const __m256i k =
        _mm256_set_epi16(lane(m.a), lane(m.r), lane(m.g), lane(m.b), lane(m.a), lane(m.r), lane(m.g), lane(m.b),
                         lane(m.a), lane(m.r), lane(m.g), lane(m.b), lane(m.a), lane(m.r), lane(m.g), lane(m.b));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = load8(src + i);
        // There is no shortcut for opaque pixels here, as the modulation may make them translucent
        // or change their colour.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(s, zero)) == -1) continue;
        const __m256i s_lo = div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), k));
        const __m256i s_hi = div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), k));
        store8(dst + i, over8(s_lo, s_hi, load8(dst + i)));
    }
    return i;
}
#endif

// Each stage goes on from the index where the wider one stopped. For 15 pixels with AVX2, the
// first does 8, SSE2 does 4 and the last loop does 3; without AVX2, SSE2 does 12.
void blend_span(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(HFC_AVX2)
    if (kAvx2) i = blend_span8(dst, src, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = load4(src + i);
        const __m128i a = _mm_and_si128(s, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xffff) {
            store4(dst + i, s);
            continue;
        }
        store4(dst + i, over4(_mm_unpacklo_epi8(s, zero), _mm_unpackhi_epi8(s, zero), load4(dst + i)));
    }
#endif
    for (; i < n; ++i) dst[i] = over(src[i], dst[i]);
}

// Works in the same stages as the plain overload, but multiplies the source by m before
// compositing. The factors must not exceed 255, or the 16-bit products overflow.
void blend_span(std::uint32_t* dst, const std::uint32_t* src, int n, const Modulation& m) {
    int i = 0;
#if defined(HFC_AVX2)
    if (kAvx2) i = blend_span8(dst, src, n, m);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto lane = [](std::uint32_t v) { return static_cast<short>(v); };
    const __m128i k =
        _mm_set_epi16(lane(m.a), lane(m.r), lane(m.g), lane(m.b), lane(m.a), lane(m.r), lane(m.g), lane(m.b));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = load4(src + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;
        const __m128i s_lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), k));
        const __m128i s_hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), k));
        store4(dst + i, over4(s_lo, s_hi, load4(dst + i)));
    }
#endif
    // The leftover pixels go through modulate() and over() in the same order as the vector lanes.
    for (; i < n; ++i) dst[i] = over(modulate(src[i], m), dst[i]);
}

// Channel-wise a + (b - a) * w / 256, w in [0, 256].
std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // The weights add up to 256, so a channel's sum is at most 255 * 256 = 65280 and cannot carry
    // into the channel that shares the word.
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = (((a & kLow) * v + (b & kLow) * w) >> 8) & kLow;
    // Alpha and green were moved down before multiplying, so their results already lie in the high
    // bytes and need only the mask, not a shift. A channel going from 0 to 200 at w = 64 gives
    // 12800, whose high byte is 50.
    const std::uint32_t ag = (((a >> 8) & kLow) * v + ((b >> 8) & kLow) * w) & ~kLow;
    return rb | ag;
}

}  // namespace

Modulation Modulation::of(Colour tint, std::uint8_t alpha) {
    // Adding 127 rounds the quotient to the nearest integer: a tint channel of 200 at alpha 128
    // gives 25727 / 255 = 100. White at alpha 255 gives 255 throughout, which plain() recognises.
    auto k = [alpha](std::uint32_t c) { return (c * alpha + 127) / 255; };
    return {alpha, k((tint >> 16) & 0xff), k((tint >> 8) & 0xff), k(tint & 0xff)};
}

// The pixels are borrowed, not owned, and must outlive the canvas. Drawing may cover the whole
// canvas until clip() narrows it.
Canvas::Canvas(std::uint32_t* pixels, int width, int height, int stride)
    : pixels_(pixels), width_(width), height_(height), stride_(stride), clip_{0, 0, width, height} {}

// Replaces the former clip instead of narrowing it further. Meeting it with the canvas is what
// keeps the drawing loops inside the pixel buffer, as they check no other bounds.
void Canvas::clip(PixelRect r) { clip_ = r.meet({0, 0, width_, height_}); }

void Canvas::clear(Colour colour) {
    if (clip_.empty()) return;
    const std::uint32_t p = 0xff000000u | colour;
    for (int y = clip_.y0; y < clip_.y1; ++y) {
        // The row offset is computed in ptrdiff_t so that a large canvas cannot overflow an int.
        std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_;
        std::fill(row + clip_.x0, row + clip_.x1, p);
    }
}

PixelRect Canvas::fill_bounds(double x0, double y0, double x1, double y1) {
    // A rectangle thinner than a pixel (a one-unit outline in a small window) keeps one.
    PixelRect r{nearest_pixel(x0), nearest_pixel(y0), nearest_pixel(x1), nearest_pixel(y1)};
    // Edges at 10.1 and 10.4 both round to 10, which becomes the span 10 to 11. A rectangle with
    // no extent, or a reversed one, is not widened.
    if (r.x1 == r.x0 && x1 > x0) r.x1 = r.x0 + 1;
    if (r.y1 == r.y0 && y1 > y0) r.y1 = r.y0 + 1;
    return r;
}

void Canvas::fill(double x0, double y0, double x1, double y1, Colour colour, std::uint8_t alpha) {
    // The bounds are widened before clipping, so the pixel kept for a thin line depends on its
    // position alone, not on the clip.
    const PixelRect r = fill_bounds(x0, y0, x1, y1).meet(clip_);
    if (r.empty() || alpha == 0) return;
    const std::uint32_t c = scale(0xff000000u | colour, alpha);
    std::vector<std::uint32_t> span;
    // A translucent fill builds one row of the premultiplied colour and blends it onto every line;
    // an opaque one needs no such buffer.
    if (alpha != 255) span.assign(static_cast<std::size_t>(r.x1 - r.x0), c);
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_;
        if (alpha == 255)
            std::fill(row + r.x0, row + r.x1, c);
        else
            blend_span(row + r.x0, span.data(), r.x1 - r.x0);
    }
}

void Canvas::blit(const Sprite& sprite, int x, int y, Modulation mod) {
    if (mod.a == 0) return;
    const bool plain = mod.plain();
    // Rows outside the clip are dropped here, and columns are cut for each run below.
    const int top = std::max(clip_.y0, y), bottom = std::min(clip_.y1, y + sprite.height());
    for (int row = top; row < bottom; ++row) {
        const int sy = row - y;
        const std::uint32_t* src = sprite.row(sy);
        std::uint32_t* dst = pixels_ + static_cast<std::ptrdiff_t>(row) * stride_;
        // Only the runs of a row are visited, so the gaps between them cost nothing and leave the
        // destination untouched.
        for (const Sprite::Run* r = sprite.runs_begin(sy); r != sprite.runs_end(sy); ++r) {
            // Runs are in sprite columns. With the sprite at x = 4 and the clip starting at 10, a
            // run from 2 to 20 covers 6 to 24 on the canvas and is cut to start at 10, which is
            // source column 10 - 4 = 6.
            const int a = std::max(clip_.x0, x + r->x0), b = std::min(clip_.x1, x + r->x1);
            if (a >= b) continue;
            // Modulation is tested before opacity, because an opaque run that is faded or tinted
            // can no longer be copied as it is.
            if (!plain)
                blend_span(dst + a, src + (a - x), b - a, mod);
            else if (r->opaque)
                std::memcpy(dst + a, src + (a - x), static_cast<std::size_t>(b - a) * 4);
            else
                blend_span(dst + a, src + (a - x), b - a);
        }
    }
}

namespace {

// The box a placed sprite covers, in pixels: x0, y0, x1, y1.
std::array<double, 4> placed_box(const Sprite& sprite, const SpritePlacement& p) {
    const double t = p.angle * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    // A sprite point (u, v) from the anchor lands at (ax + c*kx*u + s*ky*v, ay - s*kx*u + c*ky*v): stretched, then
    // turned counter-clockwise on a screen whose y runs down.
    const double u0 = sprite.offset_x(), v0 = sprite.offset_y();
    const double u1 = u0 + sprite.width(), v1 = v0 + sprite.height();
    // Starting from infinities lets the first corner set all four sides.
    std::array<double, 4> box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    // All four corners are needed, since turning or a negative stretch can make any of them the
    // outermost.
    for (auto [u, v] : {std::pair{u0, v0}, std::pair{u1, v0}, std::pair{u0, v1}, std::pair{u1, v1}}) {
        const double px = p.ax + c * p.kx * u + s * p.ky * v, py = p.ay - s * p.kx * u + c * p.ky * v;
        box = {std::min(box[0], px), std::min(box[1], py), std::max(box[2], px), std::max(box[3], py)};
    }
    return box;
}

}  // namespace

PixelRect Canvas::transform_bounds(const Sprite& sprite, const SpritePlacement& p) {
    const std::array<double, 4> b = placed_box(sprite, p);
    // Rounding outwards keeps pixels that are only partly covered: a box from 10.2 to 14.5 becomes
    // 10 to 15.
    return {static_cast<int>(std::floor(b[0])), static_cast<int>(std::floor(b[1])), static_cast<int>(std::ceil(b[2])),
            static_cast<int>(std::ceil(b[3]))};
}

std::pair<double, double> Canvas::transform_corner(const Sprite& sprite, const SpritePlacement& p) {
    const std::array<double, 4> b = placed_box(sprite, p);
    return {b[0] - p.ax, b[1] - p.ay};
}

void Canvas::transform(const Sprite& sprite, const SpritePlacement& p, Modulation mod) {
    // A zero stretch has nothing to show, and would be a division by zero in the inverse mapping
    // below.
    if (mod.a == 0 || p.kx == 0 || p.ky == 0 || sprite.empty()) return;
    const PixelRect r = transform_bounds(sprite, p).meet(clip_);
    if (r.empty()) return;
    // Back from a pixel's centre to the sprite's pixel grid, in 16.16 fixed point, moved half a pixel so that the
    // integer part names the upper-left of the four pixels that are mixed.
    const double t = p.angle * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    // This undoes the mapping of placed_box(): turn back first, then divide by the stretch.
    // Upright at kx = 2, du_dx is 0.5, so each canvas pixel moves half a sprite pixel; a negative
    // kx walks the sprite backwards.
    const double du_dx = c / p.kx, dv_dx = s / p.ky, du_dy = -s / p.kx, dv_dy = c / p.ky;
    constexpr double kOne = 65536;
    const auto step_u = static_cast<std::int64_t>(std::llround(du_dx * kOne));
    const auto step_v = static_cast<std::int64_t>(std::llround(dv_dx * kOne));
    const int w = sprite.width(), h = sprite.height();
    // Reads outside the sprite give a transparent pixel, so the edges fade out when they are mixed
    // with it.
    auto at = [&](int i, int j) -> std::uint32_t { return i < 0 || j < 0 || i >= w || j >= h ? 0 : sprite.row(j)[i]; };
    const bool plain = mod.plain();
    for (int y = r.y0; y < r.y1; ++y) {
        const double dx = r.x0 + 0.5 - p.ax, dy = y + 0.5 - p.ay;
        // Each row starts afresh from doubles, so the rounding error of the fixed-point steps
        // builds up over one row at most. With kx = 2, no turn and anchor and offset at 0, pixel 1
        // gives 1.5 * 0.5 - 0.5 = 0.25.
        auto fu = static_cast<std::int64_t>(std::llround((du_dx * dx + du_dy * dy - sprite.offset_x() - 0.5) * kOne));
        auto fv = static_cast<std::int64_t>(std::llround((dv_dx * dx + dv_dy * dy - sprite.offset_y() - 0.5) * kOne));
        std::uint32_t* dst = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_;
        // The steps belong in the loop header so that the skips below still advance the sprite
        // position.
        for (int x = r.x0; x < r.x1; ++x, fu += step_u, fv += step_v) {
            // The shift rounds down for negative values too: -0.25 gives index -1 with weight 192,
            // a quarter of the way before pixel 0.
            const auto i = static_cast<int>(fu >> 16), j = static_cast<int>(fv >> 16);
            // Index -1 is let through because its right or lower neighbour, row or column 0, still
            // contributes.
            if (i < -1 || j < -1 || i >= w || j >= h) continue;
            // The top 8 bits of the fraction are the weight for lerp(): 0.25 becomes 64.
            const auto wx = static_cast<std::uint32_t>((fu >> 8) & 0xff);
            const auto wy = static_cast<std::uint32_t>((fv >> 8) & 0xff);
            // The upper and lower pairs are mixed across first, then the two results downwards.
            // Mixing premultiplied pixels keeps the colour of transparent ones from bleeding into
            // the edges.
            std::uint32_t px = lerp(lerp(at(i, j), at(i + 1, j), wx), lerp(at(i, j + 1), at(i + 1, j + 1), wx), wy);
            if (px == 0) continue;
            if (!plain) px = modulate(px, mod);
            dst[x] = over(px, dst[x]);
        }
    }
}

}  // namespace hfc

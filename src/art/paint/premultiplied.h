// Arithmetic on premultiplied 0xAARRGGBB pixels, shared by the pictures' direct painter and the compositor. A
// division by 255 is (x + 128 + ((x + 128) >> 8)) >> 8, exact for every product of two channels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hfc::premultiplied {

inline constexpr std::uint32_t kLow = 0x00ff00ffu;  // red and blue, or alpha and green once shifted down

// A fraction from 0 to 1 as a channel from 0 to 255, rounded.
[[nodiscard]] inline std::uint32_t channel(double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// One channel c times k / 255, rounded.
[[nodiscard]] inline std::uint32_t times(std::uint32_t c, std::uint32_t k) {
    const std::uint32_t x = c * k + 128;
    return (x + (x >> 8)) >> 8;
}

// Both 16-bit halves of x, each a product of two channels, divided by 255.
[[nodiscard]] inline std::uint32_t div255_pair(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLow)) >> 8) & kLow;
}

// Every channel of p times k / 255, two at a time.
[[nodiscard]] inline std::uint32_t scale(std::uint32_t p, std::uint32_t k) {
    return div255_pair((p & kLow) * k) | (div255_pair(((p >> 8) & kLow) * k) << 8);
}

// s over d.
[[nodiscard]] inline std::uint32_t over(std::uint32_t s, std::uint32_t d) { return s + scale(d, 255 - (s >> 24)); }

}  // namespace hfc::premultiplied

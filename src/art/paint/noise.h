// A small deterministic hash from whole numbers to [0, 1]: the same numbers always give the same smudge, grain or
// scatter, on every platform.
#pragma once

#include <cstdint>

namespace hfc::kit {

// How `noise` mixes its numbers. Each picture keeps the mix it was drawn with, so that it stays as it is.
enum class Mix {
    full,   // `i` and `salt`, two multiplies, 24 bits, below 1
    quick,  // `i` and `salt`, one multiply, 16 bits, below 1
    lone,   // `i` alone, 24 bits, up to 1
};

constexpr double noise(std::uint32_t i, std::uint32_t salt, Mix mix = Mix::full) {
    if (mix == Mix::lone) {
        i ^= i >> 16;
        i *= 0x7feb352du;
        i ^= i >> 15;
        i *= 0x846ca68bu;
        i ^= i >> 16;
        return (i & 0xffffff) / double(0xffffff);
    }
    std::uint32_t h = i * 0x9e3779b1u ^ salt * 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    if (mix == Mix::quick) {
        h ^= h >> 13;
        return (h & 0xffff) / 65536.0;
    }
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return (h & 0xffffff) / 16777216.0;
}

}  // namespace hfc::kit

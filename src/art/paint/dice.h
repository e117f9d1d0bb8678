// A small deterministic dice cup (splitmix64): a picture drawn from it depends on its seed and nothing else.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace hfc::kit {

class Dice {
  public:
    constexpr explicit Dice(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    constexpr int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    constexpr double between(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    constexpr bool chance(double p) { return between(0, 1) < p; }
    // Index picked with the given relative weights.
    constexpr int weighted(std::initializer_list<int> weights) {
        int total = 0;
        for (int w : weights) total += w;
        int roll = below(total);
        int i = 0;
        for (int w : weights) {
            if (roll < w) return i;
            roll -= w;
            ++i;
        }
        return 0;
    }

  private:
    std::uint64_t state_;
};

}  // namespace hfc::kit

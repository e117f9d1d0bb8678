// The game's one random source. Seeded through a function that tests replace; painting never draws from it.
// The engine's sequence is fixed by the standard, but the standard library's distributions are not, so the draws map
// its output to numbers here: the same seed plays the same game with any standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace hfc {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t s) { engine_.seed(s); }

    // A whole number from lo to hi, both included; lo when hi is below it. Every value is equally likely: draws from
    // the top partial block of the engine's range are thrown back.
    int whole(int lo, int hi) {
        if (hi <= lo) return lo;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
        const std::uint64_t cut = -span % span;  // 2^64 mod span: the draws below it make the partial block
        std::uint64_t draw = engine_();
        while (draw < cut) draw = engine_();
        return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
    }

    // A real number in [lo, hi), from the draw's top 53 bits.
    double real(double lo, double hi) {
        constexpr double kUnit = 1.0 / 9007199254740992.0;  // 2^-53
        const double fraction = static_cast<double>(engine_() >> 11) * kUnit;
        const double value = lo + fraction * (hi - lo);
        return value < hi ? value : lo;  // rounding can reach hi when the range is wide
    }

    template <typename T>
    T choose(std::initializer_list<T> values) {
        const int i = whole(0, static_cast<int>(values.size()) - 1);
        return *(values.begin() + i);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace hfc

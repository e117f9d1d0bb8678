// The game's one random source. Seeded through a function that tests replace; painting never draws from it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace hfc {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t s) { engine_.seed(s); }

    // A whole number from lo to hi, both included.
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

    // A real number in [lo, hi).
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine_); }

    template <typename T>
    T choose(std::initializer_list<T> values) {
        const int i = whole(0, static_cast<int>(values.size()) - 1);
        return *(values.begin() + i);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace hfc

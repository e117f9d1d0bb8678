// Tests of the synthesised sounds: headroom, silent ends, the crowd bed's seamless loop, determinism.
#include "art/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace hfc {
namespace {

using Pcm = std::vector<std::int16_t>;

constexpr std::array kRates{22050, 44100, 48000};

std::string label(Som som, int rate = 0) {
    const std::string name = "sound " + std::to_string(static_cast<int>(som));
    return rate > 0 ? name + " at " + std::to_string(rate) + " Hz" : name;
}

int peak(const Pcm& x, std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1)) {
    int p = 0;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i) {
        p = std::max(p, std::abs(static_cast<int>(x[i])));
    }
    return p;
}

double rms(const Pcm& x, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Renders every sound at every tested rate once for the whole suite: the crowd sounds take a while.
class Sounds : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (int rate : kRates) {
            for (Som som : kAllSounds) rendered_[{som, rate}] = synthesize(som, rate);
        }
    }
    static const Pcm& at(Som som, int rate) { return rendered_.at({som, rate}); }

  private:
    static inline std::map<std::pair<Som, int>, Pcm> rendered_;
};

TEST_F(Sounds, EverySoundIsAudibleWithHeadroomAndNoOffset) {
    for (int rate : kRates) {
        for (Som som : kAllSounds) {
            SCOPED_TRACE(label(som, rate));
            const Pcm& x = at(som, rate);
            ASSERT_FALSE(x.empty());
            const int p = peak(x);
            EXPECT_GE(p, 2067);   // -24 dBFS: heard over the crowd bed
            EXPECT_LE(p, 29204);  // -1 dBFS: never clips, even after resampling
            double mean = 0.0;
            for (std::int16_t v : x) mean += v;
            mean /= static_cast<double>(x.size());
            EXPECT_LE(std::abs(mean), 0.01 * p);
            const double seconds = static_cast<double>(x.size()) / rate;
            if (loops(som)) {
                EXPECT_GE(seconds, 8.0);
                EXPECT_LE(seconds, 12.0);
            } else {
                EXPECT_LE(seconds, 5.0);
            }
        }
    }
}

TEST_F(Sounds, OneShotsRiseFromAndDecayToSilence) {
    for (int rate : kRates) {
        for (Som som : kAllSounds) {
            if (loops(som)) continue;
            SCOPED_TRACE(label(som, rate));
            const Pcm& x = at(som, rate);
            const int p = peak(x);
            EXPECT_EQ(x.front(), 0);
            EXPECT_EQ(x.back(), 0);
            // No step at the start: the first quarter millisecond stays well under the peak.
            EXPECT_LE(peak(x, 0, static_cast<std::size_t>(rate / 4000)), p / 4);
            // Died away rather than cut off: the last 10 ms are 40 dB under the peak.
            const std::size_t tail = static_cast<std::size_t>(rate / 100);
            EXPECT_LE(rms(x, x.size() - tail, x.size()), 0.01 * p);
        }
    }
}

TEST_F(Sounds, CrowdBedRunsFromItsEndIntoItsStartWithoutSeam) {
    ASSERT_TRUE(loops(Som::torcidaJogo));
    for (int rate : kRates) {
        SCOPED_TRACE(label(Som::torcidaJogo, rate));
        const Pcm& x = at(Som::torcidaJogo, rate);
        const int p = peak(x);
        const std::size_t n = x.size();

        // Starts and ends near silence, so that starting or stopping it cannot pop either.
        EXPECT_LE(std::abs(x.front()), p / 100);
        EXPECT_LE(std::abs(x.back()), p / 100);

        // The step from the last sample to the first is no bigger than a typical step inside the bed.
        std::vector<int> steps;
        steps.reserve(n);
        for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
        const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
        std::nth_element(steps.begin(), middle, steps.end());
        EXPECT_LE(std::abs(x.front() - x.back()), *middle);

        // A steady level, so that neither the join nor the blend that hides it shows as a dip or a swell:
        // every 200 ms, and the 200 ms across the join, within 2 dB of the bed's median.
        const std::size_t w = static_cast<std::size_t>(rate / 5);
        Pcm across(x.end() - static_cast<std::ptrdiff_t>(w / 2), x.end());
        across.insert(across.end(), x.begin(), x.begin() + static_cast<std::ptrdiff_t>(w / 2));
        std::vector<double> levels{rms(across, 0, across.size())};
        for (std::size_t i = 0; i + w <= n; i += w) levels.push_back(rms(x, i, i + w));
        std::vector<double> sorted = levels;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
        const double median = sorted[sorted.size() / 2];
        for (std::size_t k = 0; k < levels.size(); ++k) {
            SCOPED_TRACE(k == 0 ? std::string("across the join") : "window " + std::to_string(k - 1));
            EXPECT_GT(levels[k], median * 0.794);
            EXPECT_LT(levels[k], median * 1.259);
        }
    }
}

TEST_F(Sounds, SameArgumentsGiveSameSamplesInAnyOrder) {
    // Rendered here in the reverse order of the suite's set-up, so that state carried between calls shows.
    // NOLINTNEXTLINE(modernize-loop-convert): a reversed range view is not in every compiler's library yet
    for (auto it = kAllSounds.rbegin(); it != kAllSounds.rend(); ++it) {
        SCOPED_TRACE(label(*it, 44100));
        EXPECT_EQ(synthesize(*it, 44100), at(*it, 44100));
    }
}

TEST_F(Sounds, DurationDoesNotDependOnTheRate) {
    for (Som som : kAllSounds) {
        SCOPED_TRACE(label(som));
        const double slow = static_cast<double>(at(som, 22050).size()) / 22050.0;
        const double fast = static_cast<double>(at(som, 48000).size()) / 48000.0;
        // The loop's length is moved to a zero crossing, up to 50 ms.
        EXPECT_NEAR(slow, fast, loops(som) ? 0.05 : 0.001);
    }
}

TEST(SoundRates, RatesOutsideTheSupportedRangeGiveNoSamples) {
    for (int rate : {0, -44100, 7999, 192001}) {
        SCOPED_TRACE(rate);
        EXPECT_TRUE(synthesize(Som::click, rate).empty());
    }
    EXPECT_FALSE(synthesize(Som::click, 8000).empty());
    EXPECT_FALSE(synthesize(Som::click, 192000).empty());
}

}  // namespace
}  // namespace hfc

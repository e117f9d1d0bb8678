// The random source gives the same numbers for the same seed with any standard library: the sequences here were
// worked out by hand from the engine's definition, not read off this code.
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace hfc {
namespace {

// The last case spans every int: INT_MAX - INT_MIN + 1 is 4294967296, which fits neither an int
// nor 32 unsigned bits, so the width of the range needs wider arithmetic.
TEST(Random, WholeNumbersFollowFixedSequences) {
    struct Case {
        std::uint64_t seed;
        int lo, hi;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 1, 6, {3, 1, 1, 1, 1, 4, 3, 4, 3, 5, 3, 6}},
        {42, -5, 5, {-3, -5, 4, 4, 0, -1, 2, 1, -4, 4}},
        {7, INT_MIN, INT_MAX, {1801902503, -97205918, -1603704882, 1509915894}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        // A new source for each case starts its sequence at the seed; sharing one would make the
        // numbers depend on the cases before.
        Random random(c.seed);
        std::vector<int> drawn;
        drawn.reserve(c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(random.whole(c.lo, c.hi));
        EXPECT_EQ(drawn, c.expected);
    }
}

TEST(Random, RealNumbersFollowFixedSequencesAndStayBelowTheTop) {
    Random unit(1);
    for (const double expected : {0.13387664401253263, 0.13640703636619722, 0.4512149038445381, 0.02102422841672702})
        EXPECT_DOUBLE_EQ(unit.real(0.0, 1.0), expected);
    Random wide(3);
    for (const double expected : {0.7938299481158952, -1.0211812261941908, 0.9512063578065781, -0.2681554539413731})
        EXPECT_DOUBLE_EQ(wide.real(-2.0, 3.0), expected);
    // The top is excluded even where rounding works against it. Doubles near 10.5 lie further
    // apart than those just below 1, so a fraction close to 1, scaled and added to 10.0, can round
    // up to 10.5 itself.
    Random random(9);
    for (int i = 0; i < 10'000; ++i) {
        const double x = random.real(10.0, 10.5);
        ASSERT_GE(x, 10.0);
        ASSERT_LT(x, 10.5);
    }
}

// A reversed range such as 4 to 2 is answered with its first argument, not an error. A real range
// of no width returns its only value, although the top is otherwise excluded.
TEST(Random, EmptyAndSingleRangesGiveTheirLowEnd) {
    Random random(5);
    EXPECT_EQ(random.whole(4, 4), 4);
    EXPECT_EQ(random.whole(4, 2), 4);
    EXPECT_EQ(random.real(2.5, 2.5), 2.5);
}

TEST(Random, ChoicesCoverEveryValueAndReseedingRepeats) {
    Random random(11);
    std::vector<int> seen(3, 0);
    std::vector<char> first;
    first.reserve(20);
    for (int i = 0; i < 300; ++i) {
        const char c = random.choose({'a', 'b', 'c'});
        seen[static_cast<std::size_t>(c - 'a')] += 1;
        if (i < 20) first.push_back(c);
    }
    // An even share is 100 of the 300 draws. The seed is fixed, so the counts are the same in each
    // run and the margin down to 60 cannot fail by chance.
    for (const int n : seen) EXPECT_GT(n, 60);
    // Seeding again after 300 draws must bring back the very start of the sequence, which is why
    // the first 20 choices were kept.
    random.seed(11);
    std::vector<char> again;
    again.reserve(first.size());
    for (int i = 0; i < 20; ++i) again.push_back(random.choose({'a', 'b', 'c'}));
    EXPECT_EQ(again, first);
}

}  // namespace
}  // namespace hfc

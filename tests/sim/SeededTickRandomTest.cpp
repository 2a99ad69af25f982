/*
 * Pins the generator's exact output for given seeds, including seed zero, and shows that its two
 * draw methods advance one shared state. A second generator with the same seed serves as a
 * reference: comparing the two shows whether a call consumed a step and whether both read the
 * state alike.
 */
#include "sim/SeededTickRandom.h"

#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

std::vector<std::int64_t> draws(SeededTickRandom& random, std::int64_t bound, int count) {
    std::vector<std::int64_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.nextInt(bound));
    }
    return values;
}

TEST(SeededTickRandom, KnownSequenceFromSeedOne) {
    SeededTickRandom random(1);
    EXPECT_EQ(draws(random, 10, 5), (std::vector<std::int64_t>{1, 5, 7, 5, 3}));
}

TEST(SeededTickRandom, SeedZeroStartsFromTheGoldenRatio) {
    SeededTickRandom random(0);
    EXPECT_EQ(random.seed(), 0U);
    EXPECT_EQ(random.state(), 0x9E3779B97F4A7C15ULL);
    // One xorshift step from that state, worked by hand.
    std::uint64_t x = 0x9E3779B97F4A7C15ULL;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // The modulus is odd, so the remainder depends on high and low bits of the state alike.
    EXPECT_EQ(random.nextInt(1000003), static_cast<std::int64_t>(x % 1000003));
}

TEST(SeededTickRandom, SmallBoundsConsumeNothing) {
    SeededTickRandom reference(1);
    SeededTickRandom random(1);
    for (std::int64_t bound : {1, 0, -4}) {
        EXPECT_EQ(random.nextInt(bound), 0);
        EXPECT_EQ(random, reference);
    }
    EXPECT_EQ(draws(random, 10, 5), draws(reference, 10, 5));
}

TEST(SeededTickRandom, SameSeedSameSequence) {
    SeededTickRandom a(18446744073709551615ULL);
    SeededTickRandom b(18446744073709551615ULL);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.nextBool(), b.nextBool());
        // The bound runs from 1 to 100, so the first round leaves the state alone here and later
        // rounds advance it.
        EXPECT_EQ(a.nextInt(1 + i), b.nextInt(1 + i));
    }
    SeededTickRandom copy = a;
    a.nextBool();
    EXPECT_NE(a, copy);
}

TEST(SeededTickRandom, CoinIsTheLowestBit) {
    SeededTickRandom random(1);
    SeededTickRandom mirror(1);
    for (int i = 0; i < 16; ++i) {
        const bool coin = random.nextBool();
        // Both calls take one step, which keeps the generators aligned: an even state is true for
        // one and 0 for the other.
        EXPECT_EQ(coin, mirror.nextInt(2) == 0);
    }
}

}  // namespace
}  // namespace orvane

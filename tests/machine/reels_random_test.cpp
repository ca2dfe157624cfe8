// The seeded random streams: reproducible, readable out of order and in order
// alike, in range and without bias.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "base/random.h"

using namespace machine;

namespace {

TEST(Random, SequentialReaderReturnsTheStreamsDrawsInOrder)
{
    const RandomStream stream(42);
    Random r(42);
    for (std::uint64_t k = 0; k < 1000; ++k) {
        const std::uint64_t n = 1 + k % 37;
        ASSERT_EQ(r.below(n), stream.draw(k, n)) << k;
    }
    EXPECT_EQ(r.position(), 1000u);
    r.seek(10);
    EXPECT_EQ(r.below(22), stream.draw(10, 22));
}

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws)
{
    Random a(1), b(1), c(2);
    int same = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto x = a.below(1u << 30);
        EXPECT_EQ(x, b.below(1u << 30));
        same += x == c.below(1u << 30);
    }
    EXPECT_LT(same, 3);
}

TEST(Random, DrawsStayInRange)
{
    Random r(3);
    for (std::uint64_t n : {1ull, 2ull, 22ull, 52ull, 0xffffffffull, (1ull << 63) + 1, ~0ull})
        for (int i = 0; i < 2000; ++i) ASSERT_LT(r.below(n), n) << n;
}

// Chi-square over `cells` equally likely outcomes; with a fixed seed the
// statistic is fixed, and a sound generator lands well below the bound.
double chiSquare(const std::vector<std::uint64_t>& counts, double expected)
{
    double chi = 0;
    for (auto c : counts) chi += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
    return chi;
}

TEST(Random, ReelStopsAreUniform)
{
    Random r(11);
    std::vector<std::uint64_t> counts(22);
    const int draws = 22 * 20000;
    for (int i = 0; i < draws; ++i) ++counts[r.below(22)];
    EXPECT_LT(chiSquare(counts, draws / 22.0), 46.8); // 21 degrees of freedom, p = 0.001
}

TEST(Random, PairsOfSuccessiveStopsAreUniform)
{
    Random r(12);
    std::vector<std::uint64_t> counts(22 * 22);
    const int pairs = 484 * 400;
    for (int i = 0; i < pairs; ++i) {
        const auto a = r.below(22);
        ++counts[a * 22 + r.below(22)];
    }
    EXPECT_LT(chiSquare(counts, pairs / 484.0), 597.0); // 483 degrees of freedom, p = 0.0005
}

// A range of 3 * 2^62 makes a plain scale of a 64-bit value give the result's
// residue 0 mod 3 half of the time; the redraws bring it back to a third.
TEST(Random, LargeRangesAreUnbiased)
{
    Random r(5);
    const std::uint64_t n = 3ull << 62;
    std::vector<std::uint64_t> counts(3);
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[r.below(n) % 3];
    EXPECT_LT(chiSquare(counts, draws / 3.0), 13.8); // 2 degrees of freedom, p = 0.001
}

TEST(Random, DeviceSeedsDiffer)
{
    EXPECT_NE(Random::deviceSeed(), Random::deviceSeed());
}

} // namespace

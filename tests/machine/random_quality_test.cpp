// The generator over a whole evening's play and more: ten million reel stops
// (22 values) and a million gamble cards (4 values), each judged three ways
// at the 0.1 % level: chi-square over the values, runs of low and high
// values, and the correlation of each draw with the next. Each stream starts
// from a fixed number, so each figure is the same on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/random.h"

namespace {

struct Figures {
    double chiSquare = 0;   // over the k values, k - 1 degrees of freedom
    double runsZ = 0;       // runs below / at or above k / 2, standardised
    double correlationZ = 0; // lag-1 serial correlation times sqrt(n)
};

// Judges n draws in [0, k) taken from `next`.
template <class Next>
Figures judge(Next&& next, std::uint64_t k, std::uint64_t n)
{
    std::vector<std::uint64_t> counts(k);
    const std::uint64_t half = k / 2;
    double runs = 0, low = 0;
    double sum = 0, sumSquares = 0, sumProducts = 0;
    std::uint64_t first = 0, previous = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t x = next();
        ++counts[x];
        low += x < half;
        if (i == 0) {
            first = x;
            runs = 1;
        } else {
            runs += (x < half) != (previous < half);
            sumProducts += static_cast<double>(previous) * static_cast<double>(x);
        }
        sum += static_cast<double>(x);
        sumSquares += static_cast<double>(x) * static_cast<double>(x);
        previous = x;
    }
    sumProducts += static_cast<double>(previous) * static_cast<double>(first); // the circular pair

    Figures f;
    const double expected = static_cast<double>(n) / static_cast<double>(k);
    for (auto c : counts) f.chiSquare += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;

    const double N = static_cast<double>(n), n1 = low, n2 = N - low;
    const double meanRuns = 2 * n1 * n2 / N + 1;
    const double varRuns = 2 * n1 * n2 * (2 * n1 * n2 - N) / (N * N * (N - 1));
    f.runsZ = (runs - meanRuns) / std::sqrt(varRuns);

    const double r = (N * sumProducts - sum * sum) / (N * sumSquares - sum * sum);
    f.correlationZ = (r + 1 / (N - 1)) * std::sqrt(N);
    return f;
}

struct Case {
    const char* what;
    std::uint64_t seed;
    std::uint64_t values;
    std::uint64_t draws;
    double chiSquareBound; // upper 0.1 % point for values - 1 degrees of freedom
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class GeneratorQuality : public ::testing::TestWithParam<Case> {};

TEST_P(GeneratorQuality, PassesChiSquareRunsAndSerialCorrelation)
{
    const Case& c = GetParam();
    machine::Random random(c.seed);
    const Figures f = judge([&] { return random.below(c.values); }, c.values, c.draws);
    std::printf("%s: %llu draws, chi-square %.2f (%llu degrees of freedom, bound %.2f), runs z %.3f, "
                "serial correlation z %.3f\n",
                c.what, static_cast<unsigned long long>(c.draws), f.chiSquare,
                static_cast<unsigned long long>(c.values - 1), c.chiSquareBound, f.runsZ, f.correlationZ);
    EXPECT_LT(f.chiSquare, c.chiSquareBound);
    EXPECT_LT(std::fabs(f.runsZ), 3.29);        // two-sided 0.1 %
    EXPECT_LT(std::fabs(f.correlationZ), 3.29);
}

INSTANTIATE_TEST_SUITE_P(Random, GeneratorQuality,
                         ::testing::Values(Case{"reel stops", 20250101, 22, 10'000'000, 46.80},
                                           Case{"gamble cards", 20250102, 4, 1'000'000, 16.27}),
                         [](const auto& info) { return info.param.values == 22 ? "ReelStops" : "Cards"; });

// The judge itself: a stream whose every other draw copies the one before
// fails on its runs and its serial correlation, though its values are as
// even as can be; one that favours a value fails the chi-square.
TEST(GeneratorQuality, TheChecksCatchABadStream)
{
    machine::Random random(7);
    std::uint64_t held = 0;
    std::uint64_t i = 0;
    const Figures repeating = judge(
        [&] {
            if (i++ % 2 == 0) held = random.below(22);
            return held;
        },
        22, 200000);
    EXPECT_LT(repeating.chiSquare, 46.80);
    EXPECT_GT(std::fabs(repeating.runsZ), 3.29);
    EXPECT_GT(std::fabs(repeating.correlationZ), 3.29);

    // A 21 turns into a 0 one time in 22: a bias of one draw in 484.
    const Figures biased = judge(
        [&] {
            const std::uint64_t x = random.below(22);
            return x == 21 && random.below(22) == 0 ? 0 : x;
        },
        22, 1000000);
    EXPECT_GT(biased.chiSquare, 46.80);
}

} // namespace

// The fast cycle enumeration against the plain one that fills and evaluates
// every game as the machine does, and the figures worked out from a tally.
#include <gtest/gtest.h>

#include <cmath>

#include "par.h"

using namespace vorelmath;

namespace {

// Reels 1-3 in full; reels 4 and 5 at stops that show their scatters, reel
// 5's marks (with and without the wild on reel 1) and plain windows.
StopSet checkSubset()
{
    StopSet s = StopSet::all();
    s.stops[3] = {1, 5, 7, 12, 22};
    s.stops[4] = {2, 8, 9, 13, 19, 22};
    return s;
}

TEST(Par, FastEnumerationMatchesPlainGamesOnASubset)
{
    const StopSet subset = checkSubset();
    const ParTallies fast = parFast(subset, 2);
    const ParTallies plain = parPlain(subset, 2);
    for (std::size_t k = 0; k < kLineSettings.size(); ++k) {
        EXPECT_EQ(fast[k], plain[k]) << kLineSettings[k] << " lines";
        EXPECT_EQ(fast[k].games, subset.combinations());
        EXPECT_GT(fast[k].triggers, 0u);
        EXPECT_GT(fast[k].featureWin, 0u);
    }
}

TEST(Par, OtherLineSettingsMatchToo)
{
    StopSet s = checkSubset();
    s.stops[2] = {1, 2, 3, 9, 14, 20, 21, 22};
    const LineSettings odd = {2, 3, 7, 7, 19};
    EXPECT_EQ(parFast(s, 1, odd), parPlain(s, 2, odd));
}

TEST(Par, ThreadsDoNotChangeTheTallies)
{
    const StopSet s = checkSubset();
    EXPECT_EQ(parFast(s, 1), parFast(s, 2));
}

TEST(Par, WholeCycleInvariants)
{
    const ParTallies t = parFast(StopSet::all(), 2);
    const std::uint64_t cycle = 22ull * 22 * 22 * 22 * 22;
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_EQ(t[k].games, cycle);
        // The wild shows at 3 stops of reel 1 and a mark at 8 of reel 5.
        EXPECT_EQ(t[k].triggers, 3ull * 8 * 22 * 22 * 22);
        std::uint64_t inBuckets = 0;
        for (auto b : t[k].buckets) inBuckets += b;
        EXPECT_EQ(inBuckets, cycle);
        EXPECT_EQ(t[k].sumWin, t[k].lineWin + t[k].scatterWin + t[k].featureWin);
        if (k > 0) {
            EXPECT_GT(t[k].lineWin, t[k - 1].lineWin);
            EXPECT_GE(t[k].hits, t[k - 1].hits);
        }
    }
}

TEST(Par, Buckets)
{
    const int bet = 20;
    const std::pair<std::int64_t, int> cases[] = {{0, 0},   {1, 1},   {20, 1},   {21, 2},   {40, 2},   {41, 3},
                                                  {100, 3}, {200, 4}, {201, 5},  {1000, 5}, {1001, 6}, {2000, 6},
                                                  {2001, 7}};
    for (const auto& [win, bucket] : cases) EXPECT_EQ(bucketOf(win, bet), bucket) << win;
}

TEST(Par, FiguresFromATally)
{
    Tally t;
    t.add(0, 0, 0, false, 10);    // nothing
    t.add(30, 20, 0, false, 10);  // lines 20, scatters 10
    t.add(0, 0, 170, true, 10);   // a feature after a losing paid game
    t.add(10, 10, 0, false, 10);
    const Figures f = figuresOf(t, 10);
    EXPECT_DOUBLE_EQ(f.lineRtp, 30.0 / 40);
    EXPECT_DOUBLE_EQ(f.scatterRtp, 10.0 / 40);
    EXPECT_DOUBLE_EQ(f.featureRtp, 170.0 / 40);
    EXPECT_DOUBLE_EQ(f.totalRtp, 210.0 / 40);
    EXPECT_DOUBLE_EQ(f.hitFrequency, 0.5);
    EXPECT_DOUBLE_EQ(f.triggerFrequency, 0.25);
    EXPECT_DOUBLE_EQ(f.meanFeatureWin, 170);
    // Wins 0, 30, 170, 10: mean 52.5, population variance 4718.75.
    EXPECT_NEAR(f.sd, std::sqrt(4718.75) / 10, 1e-12);
    EXPECT_EQ(f.maxWin, 170u);
    EXPECT_DOUBLE_EQ(f.buckets[0], 0.25);
    EXPECT_DOUBLE_EQ(f.buckets[1], 0.25); // 10
    EXPECT_DOUBLE_EQ(f.buckets[3], 0.25); // 30
    EXPECT_DOUBLE_EQ(f.buckets[5], 0.25); // 170
}

} // namespace

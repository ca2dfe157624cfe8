// The simulation against a plain sequential player: one Random read in order,
// every game filled and evaluated by the machine's own functions, the payout
// control applied game by game.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "reels/reeltable.h"
#include "simulate.h"

using namespace vorelmath;

namespace {

// The result of one played game: the paid game's win, the sum of its free games' wins, and whether
// the feature triggered.
struct MachineGame {
    std::int64_t paid = 0, feature = 0;
    bool trigger = false;
};

// Takes exactly five draws, reels 1 to 5 in order, each 1 to 22 from below(22) + 1. The free games
// reuse the same stops with their game number and take no draws, so every game costs five draws,
// and the slot count below relies on that.
MachineGame playWithTheMachine(machine::Random& random, int lines, int bet)
{
    machine::Array1<int, 5> stops;
    for (int reel = 1; reel <= 5; ++reel) stops[reel] = static_cast<int>(random.below(22)) + 1;
    machine::ReelTable t;
    t.featurecount = 0;
    machine::fillGame(t, stops, 0);
    machine::LineWins w;
    machine::evaluatePaid(t, lines, bet, w);
    // The feature triggers when featurecount is two or more.
    MachineGame g{w.gamewin, 0, t.featurecount > 1};
    if (g.trigger)
        for (int n = 1; n <= 15; ++n) {
            machine::ReelTable f;
            machine::fillGame(f, stops, n);
            machine::evaluateFree(f, lines, bet, w);
            g.feature += w.gamewin;
        }
    return g;
}

// Plays one game after another from a single Random seeded as simulate() would be, and keeps every
// total simulate() reports, so the two runs can be compared field by field.
SimulateResult referenceRun(const SimulateOptions& o)
{
    machine::Random random(o.seed);
    SimulateResult r;
    std::uint64_t losing = 0;
    // Widened before the multiply; 20 lines at 3 credits gives 60 per game.
    const std::int64_t totalBet = static_cast<std::int64_t>(o.lines) * o.betperline;
    // Only kept games count here; a withheld game and its replacements add to withheld, not to
    // games.
    while (r.games < o.games) {
        MachineGame g = playWithTheMachine(random, o.lines, o.betperline);
        r.won += g.paid;
        r.wagered += totalBet;
        // The check sees the triggering game's own paid win and bet already counted. A withheld
        // game is taken back in full, win and bet, and replaced by a fresh game from the next five
        // draws, until the new game does not trigger or its feature is granted.
        while (g.trigger && withholdsFeature(r.won, r.wagered, o.betperline, o.level)) {
            r.won -= g.paid;
            r.wagered -= totalBet;
            ++r.withheld;
            g = playWithTheMachine(random, o.lines, o.betperline);
            r.won += g.paid;
            r.wagered += totalBet;
        }
        // The game's whole win, paid plus a granted feature, feeds the hit count, losing streak,
        // largest win, squared sum and bucket.
        std::int64_t win = g.paid;
        if (g.trigger) {
            ++r.granted;
            r.won += g.feature;
            win += g.feature;
        }
        ++r.games;
        r.hits += win > 0;
        // Any win above zero ends the losing streak; a zero win lengthens it by one.
        losing = win > 0 ? 0 : losing + 1;
        r.longestLosingStreak = std::max(r.longestLosingStreak, losing);
        r.largestWin = std::max(r.largestWin, win);
        r.sumWin2 += static_cast<double>(win) * static_cast<double>(win);
        ++r.buckets[static_cast<std::size_t>(bucketOf(win, totalBet))];
    }
    // At five draws a game, the position over 5 counts every game played, replaced ones included.
    r.slots = random.position() / 5;
    return r;
}

void expectSameRun(const SimulateResult& a, const SimulateResult& b)
{
    EXPECT_EQ(a.games, b.games);
    EXPECT_EQ(a.slots, b.slots);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.wagered, b.wagered);
    EXPECT_EQ(a.granted, b.granted);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.withheld, b.withheld);
    EXPECT_EQ(a.longestLosingStreak, b.longestLosingStreak);
    EXPECT_EQ(a.largestWin, b.largestWin);
    // Compares every field of the two results; a single difference fails the run.
    EXPECT_EQ(a.sumWin2, b.sumWin2); // exact: the sums stay far below 2^53
    EXPECT_EQ(a.buckets, b.buckets);
}

struct RunCase {
    int level, lines, bet;
    std::uint64_t seed;
};

class SimulateAgainstTheMachine : public testing::TestWithParam<RunCase> {};

// 150000 games per case; at level 100 some feature must be withheld, and in every case at least
// one must be granted, so both branches of the control are exercised.
TEST_P(SimulateAgainstTheMachine, SameDrawsSameGamesSameTotals)
{
    const RunCase c = GetParam();
    SimulateOptions o;
    o.games = 150000;
    o.level = c.level;
    o.lines = c.lines;
    o.betperline = c.bet;
    o.seed = c.seed;
    const SimulateResult fast = simulate(o);
    expectSameRun(fast, referenceRun(o));
    if (c.level == 100) {
        EXPECT_GT(fast.withheld, 0u);
    }
    EXPECT_GT(fast.granted, 0u);
}

// Five cases spread over levels 100, 150 and 180, 1 to 20 lines and bets of 1 to 5 credits, each
// with its own seed.
INSTANTIATE_TEST_SUITE_P(Levels, SimulateAgainstTheMachine,
                         testing::Values(RunCase{100, 20, 1, 1}, RunCase{150, 20, 3, 2}, RunCase{180, 5, 2, 3},
                                         RunCase{100, 1, 1, 4}, RunCase{100, 13, 5, 5}));

// Slot k's stops must equal draws 5k to 5k + 4 of a sequential Random of the same seed, over 1000
// slots; stops are indexed from 0 here.
TEST(Simulate, SlotsReadTheStreamInOrder)
{
    const machine::RandomStream stream(77);
    machine::Random sequential(77);
    for (std::uint64_t slot = 0; slot < 1000; ++slot) {
        const Stops s = slotStops(stream, slot);
        for (int r = 0; r < kReels; ++r)
            ASSERT_EQ(s[static_cast<std::size_t>(r)], static_cast<int>(sequential.below(22)) + 1);
    }
}

// One thread and three give the same run; a different seed must change the total won, so the seed
// really reaches the draws.
TEST(Simulate, ThreadsAndBatchesDoNotChangeTheRun)
{
    SimulateOptions o;
    o.games = 300000; // several batches
    o.level = 100;
    o.seed = 9;
    o.threads = 1;
    const SimulateResult one = simulate(o);
    o.threads = 3;
    expectSameRun(one, simulate(o));
    o.seed = 10;
    EXPECT_NE(simulate(o).won, one.won);
}

// Progress only grows, is called at least twice and ends at the game count; the 50 running samples
// have strictly growing game counts, and the last stands at the final return.
TEST(Simulate, RunningReturnAndProgress)
{
    SimulateOptions o;
    o.games = 100000;
    o.level = 150;
    o.samples = 50;
    std::uint64_t lastProgress = 0;
    int calls = 0;
    o.progress = [&](std::uint64_t done) {
        EXPECT_GE(done, lastProgress);
        lastProgress = done;
        ++calls;
    };
    const SimulateResult r = simulate(o);
    EXPECT_EQ(lastProgress, o.games);
    EXPECT_GE(calls, 2);
    ASSERT_EQ(r.running.size(), 50u);
    EXPECT_EQ(r.running.back().games, o.games);
    EXPECT_DOUBLE_EQ(r.running.back().ret, r.ret());
    for (std::size_t i = 1; i < r.running.size(); ++i) EXPECT_GT(r.running[i].games, r.running[i - 1].games);
}

TEST(PayoutControl, WithholdsOnlyAboveTheLevel)
{
    // (200 + 800) / 1000 * 100 = 100: at the level, granted; one credit more, withheld.
    EXPECT_FALSE(withholdsFeature(200, 1000, 1, 100));
    EXPECT_TRUE(withholdsFeature(201, 1000, 1, 100));
    // 800 credits per credit bet per line count as won already.
    EXPECT_TRUE(withholdsFeature(0, 1000, 2, 150));
    // 0 + 2 * 800 = 1600 counted as won over 1000 wagered is 160: above 150 withheld, within 180
    // granted.
    EXPECT_FALSE(withholdsFeature(0, 1000, 2, 180));
    EXPECT_FALSE(withholdsFeature(0, 2000, 2, 100)); // 80
    // (0 + 800) / 20 * 100 = 4000, far above 180.
    EXPECT_TRUE(withholdsFeature(0, 20, 1, 180)); // early in a session the feature is nearly always withheld
}

// The half-width is 1.96 times the sd of the mean, taken over the total bet passed in: 1.96 * 10 /
// 10.
TEST(Simulate, ConfidenceInterval)
{
    SimulateResult r;
    r.games = 4;
    r.won = 40; // wins 0, 0, 0, 40 at a total bet of 10
    r.wagered = 40;
    r.sumWin2 = 1600;
    // Sample variance of the wins: (1600 - 4 * 100) / 3 = 400; sd of the mean 10.
    EXPECT_NEAR(r.halfWidth95(10), 1.96 * 10 / 10, 1e-12);
}

} // namespace

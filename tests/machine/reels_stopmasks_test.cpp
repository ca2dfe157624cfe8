// The evaluations from the stops against the line-sum fill and its
// evaluations, game by game over the whole cycle: every combination of the
// five stops, every lines setting. Builds under the sanitizers, many times
// slower, take every VOREL_CYCLE_STRIDE-th combination instead.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/random.h"
#include "reels/paytable.h"
#include "reels/reeltable.h"
#include "reels/stopmasks.h"

using namespace machine;
namespace sm = machine::stopmasks;

namespace {

#ifndef VOREL_CYCLE_STRIDE
#define VOREL_CYCLE_STRIDE 1
#endif
constexpr std::uint64_t kStride = VOREL_CYCLE_STRIDE;

using Stops = Array1<int, 5>;
constexpr int kLineSettings[] = {1, 5, 10, 15, 20};
constexpr std::uint64_t kCycle = 22ull * 22 * 22 * 22 * 22;

// Combination k (0 .. kCycle - 1) of the stops, reel 5 the fastest.
Stops stopsOf(std::uint64_t k)
{
    Stops st;
    for (int reel = kReels; reel >= 1; --reel, k /= kStops) st[reel] = static_cast<int>(k % kStops) + 1;
    return st;
}

std::string describe(const Stops& st, int lines)
{
    std::ostringstream o;
    o << "stops " << st[1] << " " << st[2] << " " << st[3] << " " << st[4] << " " << st[5] << ", lines " << lines;
    return o.str();
}

// A result left over from an earlier game, which both evaluations must treat
// alike: winline cleared, linekind of the lines without a win kept.
LineWins staleWins()
{
    LineWins w;
    w.gamewin = -5;
    w.winline.fill(-3);
    w.linekind.fill(-7);
    w.linepay.fill(-11);
    return w;
}

bool sameWins(const LineWins& a, const LineWins& b)
{
    return a.gamewin == b.gamewin && a.winline == b.winline && a.linekind == b.linekind && a.linepay == b.linepay;
}

bool sameWindow(const ReelTable& a, const ReelTable& b)
{
    return a.scatters == b.scatters && a.scattercell == b.scattercell && a.featurecell == b.featurecell &&
           a.featurecount == b.featurecount && a.featureonreel1 == b.featureonreel1;
}

// Compares one paid game, filled by the plain table `t`; returns a
// description of the first difference, or "".
std::string checkPaid(const ReelTable& t, const Stops& st)
{
    ReelTable window;
    window.featurecount = 0;
    window.scattercell.fill(9);
    window.featurecell.fill(9);
    sm::fillWindow(window, st);
    if (!sameWindow(window, t)) return describe(st, 0) + ": window fields differ";
    for (int lines : kLineSettings) {
        const int bet = 1 + (st[2] + st[4]) % 3;
        LineWins plain = staleWins(), fast = staleWins();
        evaluatePaid(t, lines, bet, plain);
        sm::evaluatePaidAt(st, lines, bet, fast);
        if (!sameWins(plain, fast))
            return describe(st, lines) + ": gamewin " + std::to_string(plain.gamewin) + " / " +
                   std::to_string(fast.gamewin) + " or a winline, linekind or linepay differs";
        const sm::PaidPay p = sm::paidPay(st, lines);
        if (p.total() * bet != plain.gamewin || p.scatter != scatterMultiplier(t.scatters) * lines ||
            p.trigger != (t.featurecount > 1))
            return describe(st, lines) + ": paidPay differs";
    }
    return "";
}

std::string checkFeature(const Stops& st)
{
    for (int lines : kLineSettings) {
        std::int32_t plain = 0;
        for (int n = 1; n <= kCells; ++n) {
            ReelTable f;
            LineWins w;
            fillGame(f, st, n);
            evaluateFree(f, lines, 1, w);
            plain += w.gamewin;
        }
        const std::int32_t fast = sm::featurePay(st, lines);
        if (plain != fast)
            return describe(st, lines) + ": free games pay " + std::to_string(plain) + ", from the stops " +
                   std::to_string(fast);
    }
    return "";
}

TEST(StopMasks, PaidGamesAgreeWithTheLineSumsOverTheCycle)
{
    // The plain fill as the machine runs it: the table cleared, then reel by
    // reel; reels 1 to 4 are filled once for all of reel 5's stops that follow.
    ReelTable first4;
    std::uint64_t filled4 = kCycle, games = 0;
    for (std::uint64_t k = 0; k < kCycle; k += kStride, ++games) {
        const Stops st = stopsOf(k);
        if (k / kStops != filled4) {
            filled4 = k / kStops;
            first4.featurecount = 0;
            first4.featureonreel1 = 0;
            clearTable(first4);
            for (int reel = 1; reel <= 4; ++reel) fillReel(first4, reel, st[reel], 0);
        }
        ReelTable t = first4;
        fillReel(t, 5, st[5], 0);
        ASSERT_EQ(checkPaid(t, st), "");
    }
    EXPECT_EQ(games, (kCycle + kStride - 1) / kStride);
}

TEST(StopMasks, FeaturesAgreeWithTheFreeGamesOnEveryTrigger)
{
    // The combinations that trigger the feature: the wild on reel 1 (stops
    // 19 to 21) and a marked cell on reel 5.
    constexpr int marks[] = {1, 2, 8, 9, 10, 17, 18, 19};
    constexpr std::uint64_t middle = 22 * 22 * 22, triggers = 3 * 8 * middle;
    for (std::uint64_t k = 0; k < triggers; k += kStride) {
        Stops st = stopsOf(k % middle); // reels 3 to 5 from the low digits
        st[2] = st[3], st[3] = st[4], st[4] = st[5];
        st[1] = 19 + static_cast<int>(k / middle / 8);
        st[5] = marks[k / middle % 8];
        ASSERT_TRUE(sm::paidPay(st, 20).trigger) << describe(st, 20);
        ASSERT_EQ(checkFeature(st), "");
    }
}

TEST(StopMasks, FeaturesAgreeWithTheFreeGamesOnOtherStops)
{
    // Free games replay whatever stops triggered them; the pay from the stops
    // holds for any stops, not only the triggering ones.
    Random r(314159);
    for (int i = 0; i < 5000; ++i) {
        Stops st;
        for (int reel = 1; reel <= kReels; ++reel) st[reel] = static_cast<int>(r.below(kStops)) + 1;
        ASSERT_EQ(checkFeature(st), "");
    }
}

} // namespace

// The line-sum fill and evaluations against the plain evaluator of the test
// support, on a large fixed sample of stops and on the edge stops.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/random.h"
#include "reels/paylines.h"
#include "reels/paytable.h"
#include "reels/reeltable.h"
#include "reels/symbols.h"
#include "support/oracle.h"

using namespace machine;

namespace {

using Stops = Array1<int, 5>;
using test::LineResult;
using test::OracleGame;
using test::oraclePaid;
using test::oracleFree;

// A line counts as won only when it is among the first nlines and the oracle pays it. Then winline
// holds the line's own number and linepay the oracle pay times the bet, while lost lines must hold
// 0 in both. linekind is compared on won lines only. lines is indexed from 1, so its 21 entries
// cover paylines 1 to 20.
void expectSame(const LineWins& w, const std::array<LineResult, 21>& lines, int scatterWin, int nlines, int bet,
                const Stops& stops, int freespin)
{
    int expected = scatterWin;
    for (int line = 1; line <= kPaylines; ++line) {
        const bool won = line <= nlines && lines[line].pay > 0;
        if (won) expected += lines[line].pay * bet;
        ASSERT_EQ(w.winline[line], won ? line : 0) << "line " << line;
        ASSERT_EQ(w.linepay[line], won ? lines[line].pay * bet : 0) << "line " << line;
        if (won) {
            ASSERT_EQ(w.linekind[line], lines[line].kind) << "line " << line;
        }
    }
    // gamewin must be the scatter win plus every won line's pay. The stops, free game and line
    // count go into the message so a failing sample can be replayed.
    ASSERT_EQ(w.gamewin, expected) << "stops " << stops[1] << " " << stops[2] << " " << stops[3] << " " << stops[4]
                                   << " " << stops[5] << " freespin " << freespin << " lines " << nlines;
}

void checkPaid(const Stops& stops, int bet)
{
    const OracleGame g = oraclePaid(stops);
    ReelTable t;
    // featurecount is zeroed first because the fill sets it to 1 for the wild but adds each mark
    // to it, so a mark shown without the wild would add to whatever the table already held.
    t.featurecount = 0;
    fillGame(t, stops, 0);
    ASSERT_EQ(t.scatters, g.scatters);
    ASSERT_EQ(t.featurecount, (g.wild ? 1 : 0) + (g.mark ? 1 : 0));
    for (int lines : {1, 5, 10, 15, 20}) {
        LineWins w;
        evaluatePaid(t, lines, bet, w);
        // The scatter win scales with both bet and lines: three scatters at bet 2 on 10 lines give
        // 3 × 2 × 10 = 60.
        expectSame(w, g.lines, scatterMultiplier(g.scatters) * bet * lines, lines, bet, stops, 0);
    }
}

void checkFree(const Stops& stops, int n, int bet)
{
    const auto lines = oracleFree(stops, n);
    ReelTable t;
    fillGame(t, stops, n);
    for (int nlines : {1, 5, 10, 15, 20}) {
        LineWins w;
        evaluateFree(t, nlines, bet, w);
        // Free games pass 0 as the scatter win, so gamewin must be the line pays alone.
        expectSame(w, lines, 0, nlines, bet, stops, n);
    }
}

Stops randomStops(Random& r)
{
    Stops s;
    // below(kStops) gives 0 to kStops - 1, and adding 1 makes the 1-based stop.
    for (int reel = 1; reel <= kReels; ++reel) s[reel] = static_cast<int>(r.below(kStops)) + 1;
    return s;
}

// Stops at the strips' ends and where the wild, the marks and the scatters show.
const std::vector<int> kEdgeStops = {1, 2, 8, 9, 19, 20, 21, 22};

TEST(Oracle, PaidGamesAgreeOnARandomSample)
{
    Random r(20240601);
    for (int i = 0; i < 200000; ++i) {
        const Stops stops = randomStops(r);
        checkPaid(stops, 1 + static_cast<int>(r.below(5)));
        // An ASSERT inside a helper only returns from that helper, so the loop checks for a fatal
        // failure itself and stops at the first mismatch.
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(Oracle, PaidGamesAgreeOnEdgeStops)
{
    for (int a : kEdgeStops)
        for (int b : kEdgeStops)
            for (int c : kEdgeStops)
                for (int d : kEdgeStops)
                    for (int e : kEdgeStops) {
                        checkPaid(Stops{{a, b, c, d, e}}, 1);
                        if (testing::Test::HasFatalFailure()) return;
                    }
}

TEST(Oracle, FreeGamesAgreeOnARandomSample)
{
    Random r(7);
    for (int i = 0; i < 20000; ++i) {
        const Stops stops = randomStops(r);
        for (int n = 1; n <= kCells; ++n) {
            checkFree(stops, n, 1 + static_cast<int>(r.below(3)));
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(Oracle, FreeGamesAgreeOnEdgeStops)
{
    for (int a : kEdgeStops)
        for (int b : kEdgeStops)
            for (int c : kEdgeStops)
                for (int d : kEdgeStops)
                    for (int e : {2, 9, 20}) {
                        for (int n = 1; n <= kCells; ++n) checkFree(Stops{{a, b, c, d, e}}, n, 1);
                        if (testing::Test::HasFatalFailure()) return;
                    }
}

} // namespace

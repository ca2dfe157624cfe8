// A second, plain evaluator that reads the symbols along each payline and
// counts runs from each edge, checked against the line-sum fill and
// evaluations on a large fixed sample of stops and on the edge stops.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/random.h"
#include "reels/paylines.h"
#include "reels/paytable.h"
#include "reels/reeltable.h"
#include "reels/symbols.h"

using namespace machine;

namespace {

using Stops = Array1<int, 5>;

struct LineResult {
    int pay = 0; // per credit per line
    int kind = 0;
};

struct OracleGame {
    int scatters = 0;
    bool wild = false;
    bool mark = false;
    std::array<LineResult, 21> lines{}; // paylines 1..20
};

// Whether a cell counts for symbol s: the symbol itself, or the wild on reel 1.
bool holds(Symbol cell, int reel, Symbol s) { return cell == s || (reel == 1 && cell == Wild); }

// Paid game: one symbol per payline; five pay as five only; runs of 3 or 4
// from reel 1, or of 3 or 4 ending on reel 5.
OracleGame oraclePaid(const Stops& stops)
{
    OracleGame g;
    for (int reel = 1; reel <= kReels; ++reel)
        for (int row = 1; row <= kRows; ++row) {
            const int cell = stops[reel] + row - 1;
            g.scatters += stripSymbol(reel, cell) == Scatter;
            g.wild = g.wild || stripSymbol(reel, cell) == Wild;
            g.mark = g.mark || isMarked(reel, cell);
        }
    for (int line = 1; line <= kPaylines; ++line) {
        std::array<Symbol, 6> cells{};
        for (int reel = 1; reel <= kReels; ++reel) cells[reel] = windowSymbol(reel, stops[reel], paylineRow(line, reel));
        for (int sym = 1; sym <= kPayingSymbols && g.lines[line].pay == 0; ++sym) {
            const Symbol s = static_cast<Symbol>(sym);
            int left = 0;
            while (left < 5 && holds(cells[left + 1], left + 1, s)) ++left;
            int right = 0;
            while (right < 5 && holds(cells[5 - right], 5 - right, s)) ++right;
            if (left == 5)
                g.lines[line] = {linePay(s, 5), 5};
            else if (left >= 3)
                g.lines[line] = {linePay(s, left), left};
            else if (right >= 3)
                g.lines[line] = {linePay(s, right), right + 4};
        }
    }
    return g;
}

// Free game n: the feature symbol stands on window cell n for any paying
// symbol, its reel shows nothing else, and a run pays only through it.
std::array<LineResult, 21> oracleFree(const Stops& stops, int n)
{
    const Symbol order[] = {Angelfish, Cowrie, Crab, King, Queen, Starfish, Nine, Jack, Anchor, Jellyfish};
    const int fr = cellReel(n);
    std::array<LineResult, 21> lines{};
    for (int line = 1; line <= kPaylines; ++line) {
        if (paylineRow(line, fr) != cellRow(n)) continue;
        std::array<Symbol, 6> cells{};
        for (int reel = 1; reel <= kReels; ++reel) cells[reel] = windowSymbol(reel, stops[reel], paylineRow(line, reel));
        for (const Symbol s : order) {
            auto matches = [&](int reel) { return reel == fr || holds(cells[reel], reel, s); };
            int left = 0;
            while (left < 5 && matches(left + 1)) ++left;
            int right = 0;
            while (right < 5 && matches(5 - right)) ++right;
            int run = 0, kind = 0;
            if (left == 5)
                run = 5, kind = 5;
            else if (left >= 3 && left >= fr)
                run = left, kind = left;
            else if (right >= 3 && 6 - right <= fr)
                run = right, kind = right + 4;
            if (run) lines[line] = {lines[line].pay + linePay(s, run), kind};
        }
    }
    return lines;
}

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
    ASSERT_EQ(w.gamewin, expected) << "stops " << stops[1] << " " << stops[2] << " " << stops[3] << " " << stops[4]
                                   << " " << stops[5] << " freespin " << freespin << " lines " << nlines;
}

void checkPaid(const Stops& stops, int bet)
{
    const OracleGame g = oraclePaid(stops);
    ReelTable t;
    t.featurecount = 0;
    fillGame(t, stops, 0);
    ASSERT_EQ(t.scatters, g.scatters);
    ASSERT_EQ(t.featurecount, (g.wild ? 1 : 0) + (g.mark ? 1 : 0));
    for (int lines : {1, 5, 10, 15, 20}) {
        LineWins w;
        evaluatePaid(t, lines, bet, w);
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
        expectSame(w, lines, 0, nlines, bet, stops, n);
    }
}

Stops randomStops(Random& r)
{
    Stops s;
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

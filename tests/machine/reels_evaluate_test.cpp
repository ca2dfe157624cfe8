// The paid and free evaluations of the line-sum table: which sums win, what
// they pay and which kind of run they record.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "reels/paytable.h"
#include "reels/reeltable.h"
#include "reels/reelweights.h"
#include "reels/symbols.h"

using namespace machine;

namespace {

// A table where `symbol` on `line` is held by `reels`; in a free game the
// feature symbol stands on window cell `freespin` and its reel weighs as such.
ReelTable tableWith(Symbol symbol, int line, std::initializer_list<int> reels, int freespin = 0)
{
    // Each listed reel adds its weight, kept in eighths, to the line sum of `symbol` on `line`;
    // the sums in the paid case names fit whole weights 8, 7, 6, 10 and 20 for reels 1 to 5, so
    // reels 1, 2 and 3 make 21 and all five make 51.
    ReelTable t;
    for (int reel : reels) {
        // Only the one reel that featureReel maps the free game to takes the feature weight; a
        // freespin of 0 keeps every reel on the plain weights, as in a paid game.
        const bool feature = freespin > 0 && featureReel(freespin) == reel;
        t.linesum[symbol][line] += feature ? kFeatureWeightEighths[static_cast<std::size_t>(reel - 1)]
                                           : kReelWeightEighths[static_cast<std::size_t>(reel - 1)];
    }
    // The feature cell is stored by reel and holds the free game's number, which the case comments
    // read as a window cell.
    if (freespin > 0) t.featurecell[featureReel(freespin)] = static_cast<std::int16_t>(freespin);
    return t;
}

// A result left over from an earlier game: the evaluations must start afresh.
LineWins staleWins()
{
    // Nines and 777 are planted so that any entry an evaluation fails to rewrite shows up as a
    // wrong value.
    LineWins w;
    w.gamewin = 777;
    w.winline.fill(9);
    w.linepay.fill(9);
    return w;
}

// One payline with one symbol, its expected pay and the kind of run it should record.
struct LineCase {
    const char* name;
    Symbol symbol;
    int line;
    std::initializer_list<int> reels;
    int win;  // at lines 20, one credit per line
    // Kinds 3, 4 and 5 are runs of that length from reel 1; 7 and 8 are runs of 3 and 4 that end
    // on reel 5.
    int kind; // 0: no win
};

// A winning line records its own number in winline and 0 elsewhere; linepay is checked on every
// line, so losing lines must read 0 too; linekind is checked only when a win is expected.
void expectLine(const LineWins& w, const LineCase& c, int bet)
{
    EXPECT_EQ(w.gamewin, c.win * bet) << c.name;
    for (int line = 1; line <= 20; ++line) {
        EXPECT_EQ(w.winline[line], (c.kind && line == c.line) ? line : 0) << c.name;
        EXPECT_EQ(w.linepay[line], line == c.line ? c.win * bet : 0) << c.name << " line " << line;
    }
    if (c.kind) {
        EXPECT_EQ(w.linekind[c.line], c.kind) << c.name;
    }
}

// Sums such as 45 or 23 hold four or three reels but no unbroken run from either end, so they pay
// nothing.
TEST(EvaluatePaid, RunsBySums)
{
    const LineCase cases[] = {
        {"five (51)", Cowrie, 1, {1, 2, 3, 4, 5}, 1000, 5},
        {"four from reel 1 (31)", Crab, 2, {1, 2, 3, 4}, 50, 4},
        {"three from reel 1 (21)", Jack, 3, {1, 2, 3}, 5, 3},
        {"three from reel 1 and reel 5 (41)", Anchor, 4, {1, 2, 3, 5}, 10, 3},
        {"three to reel 5 (36)", Nine, 5, {3, 4, 5}, 2, 7},
        {"three to reel 5 and reel 1 (44)", Nine, 6, {1, 3, 4, 5}, 2, 7},
        {"four to reel 5 (43)", Queen, 20, {2, 3, 4, 5}, 15, 8},
        {"reels 1 2 (15)", King, 1, {1, 2}, 0, 0},
        {"reels 1 2 4 5 (45)", King, 1, {1, 2, 4, 5}, 0, 0},
        {"reels 2 3 4 (23)", King, 1, {2, 3, 4}, 0, 0},
        {"reels 3 5 (26)", King, 1, {3, 5}, 0, 0},
        {"reels 4 5 (30)", King, 1, {4, 5}, 0, 0},
        {"reels 1 3 5 (34)", King, 1, {1, 3, 5}, 0, 0},
        {"reels 2 3 5 (33)", King, 1, {2, 3, 5}, 0, 0},
    };
    // Each case runs at bet 1 and bet 3 from a fresh stale result, so pays must scale with the bet
    // and every leftover must be cleared.
    for (const auto& c : cases)
        for (int bet : {1, 3}) {
            LineWins w = staleWins();
            evaluatePaid(tableWith(c.symbol, c.line, c.reels), 20, bet, w);
            expectLine(w, c, bet);
        }
}

// Both 21 and 41 must pay as three: reel 5's weight in 41 does not lengthen a run that breaks at
// reel 4.
TEST(EvaluatePaid, WildStarfishStarfishWithoutReel4PaysThree)
{
    // The wild on reel 1 adds reel 1's weight to every symbol on its paylines.
    const int bet = 4;
    for (auto reels : {std::initializer_list<int>{1, 2, 3}, std::initializer_list<int>{1, 2, 3, 5}}) {
        LineWins w = staleWins();
        evaluatePaid(tableWith(Starfish, 8, reels), 20, bet, w);
        EXPECT_EQ(w.gamewin, 5 * bet);
        EXPECT_EQ(w.linekind[8], 3);
    }
}

TEST(EvaluatePaid, FiveCowriesAtTwentyPerLine)
{
    LineWins w;
    evaluatePaid(tableWith(Cowrie, 11, {1, 2, 3, 4, 5}), 20, 20, w);
    // Five Cowries pay 1000 per credit, so 20 per line gives 20000.
    EXPECT_EQ(w.gamewin, 20000);
}

// Payline 6 lies beyond 5 active lines, so it pays nothing; at 10 lines it pays, and winline 6
// then going from 0 to 6 shows one call's result is not carried into the next.
TEST(EvaluatePaid, OnlyPaylinesUpToLinesPay)
{
    const ReelTable t = tableWith(Cowrie, 6, {1, 2, 3, 4, 5});
    LineWins w = staleWins();
    evaluatePaid(t, 5, 1, w);
    EXPECT_EQ(w.gamewin, 0);
    EXPECT_EQ(w.winline[6], 0);
    evaluatePaid(t, 10, 1, w);
    EXPECT_EQ(w.gamewin, 1000);
    EXPECT_EQ(w.winline[6], 6);
}

TEST(EvaluatePaid, ScattersPayMultiplesOfTheTotalBet)
{
    // Indexed by scatter count: one scatter pays nothing and two return the total bet.
    const int multipliers[] = {0, 0, 1, 3, 5, 10};
    for (int n = 0; n <= 5; ++n) {
        ReelTable t;
        t.scatters = static_cast<std::int16_t>(n);
        LineWins w = staleWins();
        evaluatePaid(t, 10, 2, w);
        // Scatters pay the multiplier times bet times lines, not a line pay, so no payline is
        // marked as won.
        EXPECT_EQ(w.gamewin, multipliers[n] * 2 * 10) << n; // three: 60
        for (int line = 1; line <= 20; ++line) EXPECT_EQ(w.winline[line], 0);
    }
}

TEST(EvaluatePaid, EverySymbolOnEveryPaylineAddsUp)
{
    // Symbol s five times on paylines s and s + 10, plus two scatters.
    ReelTable t;
    int expected = 0;
    for (int s = 1; s <= kPayingSymbols; ++s) {
        t.linesum[s][s] = 51 * kEighths;
        t.linesum[s][s + 10] = 21 * kEighths;
        expected += linePay(static_cast<Symbol>(s), 5) + linePay(static_cast<Symbol>(s), 3);
    }
    t.scatters = 2;
    LineWins w;
    evaluatePaid(t, 20, 1, w);
    // The two scatters add 1 × 20 lines × bet 1.
    EXPECT_EQ(w.gamewin, expected + 20);
    for (int line = 1; line <= 20; ++line) {
        EXPECT_EQ(w.winline[line], line);
        EXPECT_EQ(w.linekind[line], line <= 10 ? 5 : 3);
    }
}

// A free game pays a line only when its run passes through the feature reel; the fractional sums
// in the names need weights held in eighths.
TEST(EvaluateFree, RunsThroughTheFeatureSymbol)
{
    // Free game 1: reel 1 row 1 (payline 2); 5: reel 2 row 2 (payline 1);
    // 7: reel 3 row 1 (payline 2); 10: reel 4 row 3 (payline 3);
    // 13: reel 5 row 1 (payline 2).
    struct FreeCase {
        LineCase line;
        int freespin;
    };
    const FreeCase cases[] = {
        {{"1: 121", Crab, 2, {1, 2, 3}, 10, 3}, 1},
        {{"1: 141", Crab, 2, {1, 2, 3, 5}, 10, 3}, 1},
        {{"1: 131", Crab, 2, {1, 2, 3, 4}, 50, 4}, 1},
        {{"1: 151", Crab, 2, {1, 2, 3, 4, 5}, 200, 5}, 1},
        {{"1: 144 no run from reel 1", Crab, 2, {1, 3, 4, 5}, 0, 0}, 1},
        {{"5: 121.5", Crab, 1, {1, 2, 3}, 10, 3}, 5},
        {{"5: 141.5", Crab, 1, {1, 2, 3, 5}, 10, 3}, 5},
        {{"5: 131.5", Crab, 1, {1, 2, 3, 4}, 50, 4}, 5},
        {{"5: 143.5", Cowrie, 1, {2, 3, 4, 5}, 150, 8}, 5},
        {{"5: 151.5", Cowrie, 1, {1, 2, 3, 4, 5}, 1000, 5}, 5},
        {{"5: 137.5 run misses reel 2", Cowrie, 1, {2, 4, 5}, 0, 0}, 5},
        {{"7: 122.25", King, 2, {1, 2, 3}, 5, 3}, 7},
        {{"7: 142.25", King, 2, {1, 2, 3, 5}, 5, 3}, 7},
        {{"7: 137.25", Jack, 2, {3, 4, 5}, 5, 7}, 7},
        {{"7: 145.25", Jack, 2, {1, 3, 4, 5}, 5, 7}, 7},
        {{"7: 132.25", Nine, 2, {1, 2, 3, 4}, 5, 4}, 7},
        {{"7: 144.25", Nine, 2, {2, 3, 4, 5}, 5, 8}, 7},
        {{"7: 152.25", Nine, 2, {1, 2, 3, 4, 5}, 30, 5}, 7},
        {{"10: 137.75", Anchor, 3, {3, 4, 5}, 10, 7}, 10},
        {{"10: 145.75", Anchor, 3, {1, 3, 4, 5}, 10, 7}, 10},
        {{"10: 132.75", Anchor, 3, {1, 2, 3, 4}, 50, 4}, 10},
        {{"10: 144.75", Anchor, 3, {2, 3, 4, 5}, 50, 8}, 10},
        {{"10: 152.75", Anchor, 3, {1, 2, 3, 4, 5}, 100, 5}, 10},
        {{"10: 126.75 broken at reel 3", Anchor, 3, {1, 2, 4}, 0, 0}, 10},
        {{"13: 138.125", Queen, 2, {3, 4, 5}, 5, 7}, 13},
        {{"13: 146.125", Queen, 2, {1, 3, 4, 5}, 5, 7}, 13},
        {{"13: 145.125", Queen, 2, {2, 3, 4, 5}, 15, 8}, 13},
        {{"13: 153.125", Queen, 2, {1, 2, 3, 4, 5}, 100, 5}, 13},
        {{"13: 143.125 three from reel 1 misses reel 5", Queen, 2, {1, 2, 3, 5}, 0, 0}, 13},
    };
    // Bets 1 and 2 check that free pays also scale with the bet.
    for (const auto& c : cases)
        for (int bet : {1, 2}) {
            LineWins w = staleWins();
            evaluateFree(tableWith(c.line.symbol, c.line.line, c.line.reels, c.freespin), 20, bet, w);
            expectLine(w, c.line, bet);
        }
}

// With the feature on reel 3, one symbol can run from reel 1 and another to reel 5 through the
// same feature cell, and both pay.
TEST(EvaluateFree, FeatureOnReel3CanPayTwoSymbolsOnOnePayline)
{
    // Free game 7, payline 2: King on reels 1, 2 and Jack on reels 4, 5.
    ReelTable t = tableWith(King, 2, {1, 2, 3}, 7);
    t.linesum[Jack][2] = tableWith(Jack, 2, {3, 4, 5}, 7).linesum[Jack][2];
    LineWins w = staleWins();
    evaluateFree(t, 20, 3, w);
    EXPECT_EQ(w.gamewin, (5 + 5) * 3);
    EXPECT_EQ(w.winline[2], 2);
    // The line's kind is overwritten by each symbol that pays on it, so the one evaluated last
    // decides it.
    EXPECT_EQ(w.linekind[2], 7); // Jack is tried after King

    // Jellyfish, tried last, keeps its kind over an earlier Angelfish.
    ReelTable u = tableWith(Angelfish, 2, {3, 4, 5}, 7);
    u.linesum[Jellyfish][2] = tableWith(Jellyfish, 2, {1, 2, 3}, 7).linesum[Jellyfish][2];
    evaluateFree(u, 20, 1, w);
    EXPECT_EQ(w.gamewin, 10 + 5);
    // Angelfish to reel 5 pays 10 and Jellyfish from reel 1 pays 5, yet the kind is Jellyfish's 3.
    EXPECT_EQ(w.linekind[2], 3);
}

TEST(EvaluateFree, TheLaterSymbolInTheFreeOrderKeepsTheLineKind)
{
    // The order in which the free evaluation tries the paying symbols.
    const Symbol order[] = {Angelfish, Cowrie, Crab, King, Queen, Starfish, Nine, Jack, Anchor, Jellyfish};
    for (int i = 0; i < kPayingSymbols; ++i)
        for (int j = 0; j < kPayingSymbols; ++j) {
            if (i == j) continue;
            // order[i] from reel 1 (kind 3), order[j] to reel 5 (kind 7).
            ReelTable t = tableWith(order[i], 2, {1, 2, 3}, 7);
            t.linesum[order[j]][2] = tableWith(order[j], 2, {3, 4, 5}, 7).linesum[order[j]][2];
            LineWins w;
            evaluateFree(t, 20, 1, w);
            EXPECT_EQ(w.gamewin, linePay(order[i], 3) + linePay(order[j], 3));
            // Whichever symbol comes later in that order decides the kind, whatever its position
            // on the line.
            EXPECT_EQ(w.linekind[2], j > i ? 7 : 3) << symbolName(order[i]) << " then " << symbolName(order[j]);
        }
}

// Without a feature cell a free game pays nothing, neither the five Cowries nor the five scatters.
TEST(EvaluateFree, ScattersAndSumsWithoutTheFeatureSymbolPayNothing)
{
    ReelTable t = tableWith(Cowrie, 1, {1, 2, 3, 4, 5}); // a paid five of a kind, no feature symbol
    t.scatters = 5;
    LineWins w = staleWins();
    evaluateFree(t, 20, 1, w);
    EXPECT_EQ(w.gamewin, 0);
    // Marking a feature cell alone does not help: the sums still hold plain weights, so none
    // matches a sum through the feature reel.
    t.featurecell[2] = 5;
    evaluateFree(t, 20, 1, w);
    EXPECT_EQ(w.gamewin, 0);
    EXPECT_EQ(w.winline[1], 0);
}

// Payline 16 pays only once 16 or more lines are active, in free games as in paid ones.
TEST(EvaluateFree, OnlyPaylinesUpToLinesPay)
{
    const ReelTable t = tableWith(Cowrie, 16, {1, 2, 3, 4, 5}, 5);
    LineWins w;
    evaluateFree(t, 15, 1, w);
    EXPECT_EQ(w.gamewin, 0);
    evaluateFree(t, 20, 1, w);
    EXPECT_EQ(w.gamewin, 1000);
}

} // namespace

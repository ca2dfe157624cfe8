// The fill of the reels into the line-sum table: the weights each cell adds,
// scatters, the wild, the feature marks, and the feature symbol in free games.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "reels/paylines.h"
#include "reels/reeltable.h"
#include "reels/reelweights.h"
#include "reels/symbols.h"

using namespace machine;

namespace {

std::int32_t weight(int reel) { return kReelWeightEighths[static_cast<std::size_t>(reel - 1)]; }
std::int32_t featureWeight(int reel) { return kFeatureWeightEighths[static_cast<std::size_t>(reel - 1)]; }

bool onLines(std::span<const int> lines, int line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

ReelTable freshTable()
{
    ReelTable t;
    clearTable(t);
    t.featurecount = 0;
    t.featureonreel1 = 0;
    return t;
}

// After one reel's fill, each payline holds that reel's weight once for the
// symbol on its cell, ten times (every symbol) for the wild, never for a scatter.
TEST(Fill, EveryStopOfEveryReelAddsItsWeightOncePerPayline)
{
    for (int reel = 1; reel <= kReels; ++reel)
        for (int stop = 1; stop <= kStops; ++stop) {
            ReelTable t = freshTable();
            fillReel(t, reel, stop, 0);
            int scatters = 0;
            for (int line = 1; line <= kPaylines; ++line) {
                const Symbol s = windowSymbol(reel, stop, paylineRow(line, reel));
                for (int sym = 1; sym <= kPayingSymbols; ++sym) {
                    const bool holds = s == sym || s == Wild;
                    EXPECT_EQ(t.linesum[sym][line], holds ? weight(reel) : 0)
                        << "reel " << reel << " stop " << stop << " line " << line << " symbol " << sym;
                }
            }
            for (int row = 1; row <= kRows; ++row)
                if (windowSymbol(reel, stop, row) == Scatter) {
                    ++scatters;
                    EXPECT_EQ(t.scattercell[reel], cellNumber(reel, row));
                }
            EXPECT_EQ(t.scatters, scatters) << "reel " << reel << " stop " << stop;
            if (scatters == 0) {
                EXPECT_EQ(t.scattercell[reel], 0);
            }
        }
}

struct ScatterCase {
    int reel, stop, cell;
};

TEST(Fill, ScatterCells)
{
    const ScatterCase cases[] = {{1, 1, 1}, {1, 21, 3}, {1, 22, 2}, {2, 9, 6}, {3, 1, 7}, {4, 5, 10}, {5, 8, 14}};
    for (const auto& c : cases) {
        ReelTable t = freshTable();
        fillReel(t, c.reel, c.stop, 0);
        EXPECT_EQ(t.scatters, 1) << c.reel << "/" << c.stop;
        EXPECT_EQ(t.scattercell[c.reel], c.cell) << c.reel << "/" << c.stop;
    }
}

TEST(Fill, WildAtStop20CountsForAllTenSymbolsOnItsRow)
{
    ReelTable t = freshTable();
    fillReel(t, 1, 20, 0);
    for (int line : {1, 8, 9, 10, 11, 15, 17, 20})
        for (int sym = 1; sym <= kPayingSymbols; ++sym) EXPECT_EQ(t.linesum[sym][line], 8 * kEighths);
    EXPECT_EQ(t.featurecount, 1);
    EXPECT_EQ(t.featureonreel1, 1);
    // Stop 20 also shows Starfish above and Cowrie below the wild.
    EXPECT_EQ(t.linesum[Starfish][2], 64);
    EXPECT_EQ(t.linesum[Cowrie][3], 64);
    EXPECT_EQ(t.linesum[Jack][2], 0);
}

TEST(Fill, WildIsSeenAtStops19To21Only)
{
    for (int stop = 1; stop <= kStops; ++stop) {
        ReelTable t = freshTable();
        fillReel(t, 1, stop, 0);
        const bool wild = stop >= 19 && stop <= 21;
        EXPECT_EQ(t.featurecount, wild ? 1 : 0) << stop;
        EXPECT_EQ(t.featureonreel1, wild ? 1 : 0) << stop;
    }
}

TEST(Fill, MarksOnReel5AddToFeatureCount)
{
    for (int stop = 1; stop <= kStops; ++stop) {
        ReelTable t = freshTable();
        fillReel(t, 1, 20, 0); // wild: featurecount = 1
        fillReel(t, 5, stop, 0);
        const bool marked = stop <= 2 || (stop >= 8 && stop <= 10) || (stop >= 17 && stop <= 19);
        EXPECT_EQ(t.featurecount, marked ? 2 : 1) << stop;
    }
}

TEST(Fill, WildSetsFeatureCountRatherThanAdding)
{
    ReelTable t = freshTable();
    t.featurecount = 3;
    fillReel(t, 1, 21, 0);
    EXPECT_EQ(t.featurecount, 1);
}

TEST(Fill, ClearTableKeepsFeatureCountAndWildFlag)
{
    ReelTable t = freshTable();
    const Array1<int, 5> stops{{20, 9, 1, 7, 8}};
    fillGame(t, stops, 0);
    EXPECT_EQ(t.scatters, 4); // reels 2, 3, 4, 5
    EXPECT_EQ(t.featurecount, 2);
    t.featurecell[3] = 9;
    clearTable(t);
    const ReelTable zero{};
    EXPECT_EQ(t.linesum, zero.linesum);
    EXPECT_EQ(t.scatters, 0);
    EXPECT_EQ(t.scattercell, zero.scattercell);
    EXPECT_EQ(t.featurecell, zero.featurecell);
    EXPECT_EQ(t.featurecount, 2);
    EXPECT_EQ(t.featureonreel1, 1);
}

// Cowries in row 2 (payline 1) of every reel: reel 1 stop 21, reel 2 stop 13,
// reel 3 stop 16, reel 4 stop 17, reel 5 stop 18.
TEST(Fill, SameSymbolAlongAPaylineSumsTheReelWeights)
{
    ReelTable t = freshTable();
    fillGame(t, Array1<int, 5>{{21, 13, 16, 17, 18}}, 0);
    EXPECT_EQ(t.linesum[Cowrie][1], 51 * kEighths);
    fillGame(t, Array1<int, 5>{{21, 13, 16, 1, 18}}, 0); // no Cowrie on reel 4
    EXPECT_EQ(t.linesum[Cowrie][1], 41 * kEighths);
    fillGame(t, Array1<int, 5>{{1, 13, 16, 17, 18}}, 0); // none on reel 1
    EXPECT_EQ(t.linesum[Cowrie][1], 43 * kEighths);
    LineWins w;
    evaluatePaid(t, 1, 20, w);
    EXPECT_EQ(w.gamewin, 150 * 20);
    EXPECT_EQ(w.linekind[1], 8);
}

// Free game n: the feature symbol stands on window cell n. Its reel adds the
// feature weight to all ten symbols on the paylines through that cell and
// nothing else (no scatter, wild or mark of its own).
class FeatureFillTest : public testing::TestWithParam<int> {};

TEST_P(FeatureFillTest, FeatureReelAddsOnlyTheFeatureSymbol)
{
    const int n = GetParam();
    const int reel = featureReel(n);
    ASSERT_EQ(cellReel(n), reel);
    const auto lines = rowlines(reel, cellRow(n));
    // Stops that would show a scatter, the wild or a mark on this reel.
    const int loudStops[] = {21, 9, 1, 5, 8};
    ReelTable t = freshTable();
    fillReel(t, reel, loudStops[reel - 1], n);
    for (int line = 1; line <= kPaylines; ++line)
        for (int sym = 1; sym <= kPayingSymbols; ++sym)
            EXPECT_EQ(t.linesum[sym][line], onLines(lines, line) ? featureWeight(reel) : 0) << "line " << line;
    EXPECT_EQ(t.scatters, 0);
    EXPECT_EQ(t.scattercell[reel], 0);
    EXPECT_EQ(t.featureonreel1, 0);
    EXPECT_EQ(t.featurecount, reel == 5 ? 1 : 0);
    for (int r = 1; r <= kReels; ++r) EXPECT_EQ(t.featurecell[r], r == reel ? n : 0);
}

INSTANTIATE_TEST_SUITE_P(FreeGames, FeatureFillTest, testing::Range(1, 16));

TEST(FeatureFill, FreeGame5LeavesReel2OnlyTheFeatureWeight)
{
    ReelTable t = freshTable();
    const Array1<int, 5> stops{{3, 13, 3, 3, 3}}; // reel 2 would show Jack, Cowrie, Jellyfish
    fillGame(t, stops, 5);
    const std::vector<int> through = {1, 4, 5, 10, 11, 12, 13, 14, 16};
    ReelTable others = freshTable();
    for (int reel : {1, 3, 4, 5}) fillReel(others, reel, 3, 0);
    for (int line = 1; line <= kPaylines; ++line)
        for (int sym = 1; sym <= kPayingSymbols; ++sym) {
            const bool on = std::find(through.begin(), through.end(), line) != through.end();
            EXPECT_EQ(t.linesum[sym][line] - others.linesum[sym][line], on ? 860 : 0) << line << "/" << sym;
        }
}

TEST(FeatureFill, OtherReelsStillCountWildAndMarks)
{
    ReelTable t = freshTable();
    const Array1<int, 5> stops{{20, 1, 1, 1, 8}}; // reel 5 shows a scatter and a mark
    fillGame(t, stops, 13); // the feature symbol on reel 5 counts in place of its mark
    EXPECT_EQ(t.featurecount, 2);
    EXPECT_EQ(t.featureonreel1, 1);
    EXPECT_EQ(t.scatters, 1); // reel 3's only
    t.featurecount = 0;
    t.featureonreel1 = 0;
    fillGame(t, stops, 2); // the feature symbol on reel 1 hides the wild
    EXPECT_EQ(t.featurecount, 1);
    EXPECT_EQ(t.featureonreel1, 0);
    EXPECT_EQ(t.scatters, 2);
}

} // namespace

// The reel strips, the window numbering, the paylines and the pay table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "reels/paylines.h"
#include "reels/paytable.h"
#include "reels/symbols.h"

using namespace machine;

namespace {

// The symbols expected in rows 1 to 3 of one reel's window at one stop.
struct WindowCase {
    int reel;
    int stop;
    Symbol row1, row2, row3;
};

class WindowTest : public testing::TestWithParam<WindowCase> {};

// Stop s shows strip cells s, s + 1 and s + 2 with no wrap. Reel 1 stop 21 shows cells 21 to 23
// (Wild, Cowrie, Scatter), and stop 22 reaches cell 24.
TEST_P(WindowTest, StopShowsThreeConsecutiveCells)
{
    const WindowCase& c = GetParam();
    EXPECT_EQ(windowSymbol(c.reel, c.stop, 1), c.row1);
    EXPECT_EQ(windowSymbol(c.reel, c.stop, 2), c.row2);
    EXPECT_EQ(windowSymbol(c.reel, c.stop, 3), c.row3);
}

INSTANTIATE_TEST_SUITE_P(Strips, WindowTest,
                         testing::Values(WindowCase{1, 1, Scatter, Anchor, King},
                                         WindowCase{1, 19, King, Starfish, Wild},
                                         WindowCase{1, 21, Wild, Cowrie, Scatter},
                                         WindowCase{1, 22, Cowrie, Scatter, Jack},
                                         WindowCase{2, 22, Jellyfish, Nine, Angelfish},
                                         WindowCase{3, 1, Scatter, Nine, Queen},
                                         WindowCase{4, 5, Nine, Jellyfish, Scatter},
                                         WindowCase{5, 8, Nine, Scatter, Angelfish},
                                         WindowCase{5, 22, Jack, Nine, Starfish}));

// Marks sit on reel 5 cells 2, 10 and 19. Because a stop shows three cells from itself, cell 10
// shows at stops 8 to 10, where the fill test counts a mark. The wild at cell 21 shows at stops 19
// to 21.
TEST(Strips, WildOnlyOnReelOneAndMarksOnlyOnReelFive)
{
    for (int reel = 1; reel <= kReels; ++reel)
        for (int cell = 1; cell <= kStripCells; ++cell) {
            EXPECT_EQ(stripSymbol(reel, cell) == Wild, reel == 1 && cell == 21) << reel << "/" << cell;
            EXPECT_EQ(isMarked(reel, cell), reel == 5 && (cell == 2 || cell == 10 || cell == 19)) << reel << "/" << cell;
        }
}

// The picture strip adds cell 0 before the result cells and cells 25 to 28 after them. These extra
// cells carry a symbol but never a mark, and every result cell must match the strip symbol and its
// mark.
TEST(Strips, PicturesWrapResultCellsInExtraCells)
{
    const Symbol cell0[] = {Nine, King, Starfish, Scatter, King};
    const Symbol tail[5][4] = {{Angelfish, Scatter, Nine, Queen},
                               {Starfish, King, Jack, Jellyfish},
                               {Angelfish, Queen, King, Jellyfish},
                               {Queen, King, Jellyfish, Starfish},
                               {Queen, Cowrie, King, Jellyfish}};
    for (int reel = 1; reel <= kReels; ++reel) {
        EXPECT_EQ(stripPicture(reel, 0).symbol, cell0[reel - 1]);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(stripPicture(reel, 25 + k).symbol, tail[reel - 1][k]);
            EXPECT_FALSE(stripPicture(reel, 25 + k).marked);
        }
        for (int cell = 1; cell <= kStripCells; ++cell) {
            EXPECT_EQ(stripPicture(reel, cell).symbol, stripSymbol(reel, cell));
            EXPECT_EQ(stripPicture(reel, cell).marked, isMarked(reel, cell));
        }
    }
}

TEST(Symbols, Names)
{
    EXPECT_STREQ(symbolName(Jellyfish), "Jellyfish");
    EXPECT_STREQ(symbolName(Jack), "Jack");
    EXPECT_STREQ(symbolName(Scatter), "Scatter");
    EXPECT_STREQ(symbolName(NoSymbol), "");
}

// Numbering snakes: down reel 1 (1 to 3), up reel 2 (4 at row 3 to 6 at row 1), down reel 3, and
// so on. cellReel and cellRow must invert cellNumber, and the set proves all 15 numbers distinct.
TEST(Window, SerpentineNumbering)
{
    const int cells[3][5] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};
    std::set<int> seen;
    for (int row = 1; row <= kRows; ++row)
        for (int reel = 1; reel <= kReels; ++reel) {
            const int cell = cellNumber(reel, row);
            EXPECT_EQ(cell, cells[row - 1][reel - 1]);
            EXPECT_EQ(cellReel(cell), reel);
            EXPECT_EQ(cellRow(cell), row);
            seen.insert(cell);
        }
    EXPECT_EQ(seen.size(), 15u);
}

// The lines the player is shown on the pay table: the three rows, the V and
// its mirror, and every line a different path through the window's cells.
TEST(Paylines, RowsAndCells)
{
    const std::vector<std::pair<int, std::vector<int>>> shown = {
        {1, {2, 2, 2, 2, 2}}, {2, {1, 1, 1, 1, 1}}, {3, {3, 3, 3, 3, 3}}, {4, {1, 2, 3, 2, 1}}, {5, {3, 2, 1, 2, 3}}};
    for (const auto& [line, rows] : shown)
        for (int reel = 1; reel <= kReels; ++reel)
            EXPECT_EQ(paylineRow(line, reel), rows[static_cast<std::size_t>(reel - 1)]) << "line " << line;
    std::set<std::vector<int>> distinct;
    for (int line = 1; line <= kPaylines; ++line) {
        std::vector<int> r;
        for (int reel = 1; reel <= kReels; ++reel) {
            const int row = paylineRow(line, reel);
            EXPECT_GE(row, 1);
            EXPECT_LE(row, kRows);
            EXPECT_EQ(paylineCells(line)[static_cast<std::size_t>(reel - 1)], cellNumber(reel, row));
            r.push_back(row);
        }
        distinct.insert(r);
    }
    EXPECT_EQ(distinct.size(), 20u);
    EXPECT_EQ(paylineCells(4), (std::array<int, 5>{1, 5, 9, 11, 13}));
}

TEST(Paylines, RowlinesListEachLineOncePerReelAscending)
{
    const std::vector<int> reel1row2(rowlines(1, 2).begin(), rowlines(1, 2).end());
    // Row 2 carries eight lines on reel 1 but nine on reel 2, so the list lengths vary from reel
    // to reel.
    EXPECT_EQ(reel1row2, (std::vector<int>{1, 8, 9, 10, 11, 15, 17, 20}));
    const std::vector<int> reel2row2(rowlines(2, 2).begin(), rowlines(2, 2).end());
    EXPECT_EQ(reel2row2, (std::vector<int>{1, 4, 5, 10, 11, 12, 13, 14, 16}));
    // Each payline crosses each reel in exactly one row, so a reel's three rowlines lists, joined
    // and sorted, must give 1 to 20 with no gap or repeat.
    for (int reel = 1; reel <= kReels; ++reel) {
        std::vector<int> all;
        for (int row = 1; row <= kRows; ++row) {
            const auto lines = rowlines(reel, row);
            EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
            for (int line : lines) EXPECT_EQ(paylineRow(line, reel), row);
            all.insert(all.end(), lines.begin(), lines.end());
        }
        std::sort(all.begin(), all.end());
        ASSERT_EQ(all.size(), 20u) << "reel " << reel;
        for (int i = 0; i < 20; ++i) EXPECT_EQ(all[static_cast<std::size_t>(i)], i + 1);
    }
}

// Every paying symbol pays for three, four and five in a row, never less
// for a longer run; the cheapest and the dearest runs; nothing for two or six.
TEST(PayTable, LinePays)
{
    // For each paying symbol, three in a row pays something and a longer run never pays less.
    // Nine's three bounds the pays from below and Cowrie's five from above. Counts of 2 and 6 pay
    // 0.
    for (int s = 1; s <= kPayingSymbols; ++s) {
        const auto symbol = static_cast<Symbol>(s);
        EXPECT_GT(linePay(symbol, 3), 0) << symbolName(symbol);
        EXPECT_LE(linePay(symbol, 3), linePay(symbol, 4)) << symbolName(symbol);
        EXPECT_LE(linePay(symbol, 4), linePay(symbol, 5)) << symbolName(symbol);
        EXPECT_GE(linePay(symbol, 3), linePay(Nine, 3)) << symbolName(symbol);
        EXPECT_LE(linePay(symbol, 5), linePay(Cowrie, 5)) << symbolName(symbol);
        EXPECT_EQ(linePay(symbol, 2), 0);
        EXPECT_EQ(linePay(symbol, 6), 0);
    }
    EXPECT_EQ(linePay(Nine, 3), 2);
    EXPECT_EQ(linePay(Cowrie, 5), 1000);
    EXPECT_EQ(linePay(Crab, 4), 50);
    // Wild, Scatter and NoSymbol have no line pay of their own.
    EXPECT_EQ(linePay(Wild, 5), 0);
    EXPECT_EQ(linePay(Scatter, 3), 0);
    EXPECT_EQ(linePay(NoSymbol, 3), 0);
}

TEST(PayTable, ScatterMultipliers)
{
    // Indexed by scatter count: two pay 1, three 3, four 5 and five 10. Fewer than two, or six,
    // pay nothing.
    const int expected[] = {0, 0, 1, 3, 5, 10, 0};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(scatterMultiplier(n), expected[n]) << n;
}

} // namespace

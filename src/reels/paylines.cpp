// The paylines and the serpentine cell numbering of the window.
#include "reels/paylines.h"

#include <cassert>

#include "reels/reeldata.h"
#include "reels/symbols.h"

namespace machine {
namespace {

// The paylines through each cell, ascending, worked out once at compile time.
struct RowLines {
    // Each cell's paylines from index 0, with count giving how many of them are used.
    int lines[kReels][kRows][kPaylines] = {};
    int count[kReels][kRows] = {};
};

constexpr RowLines makeRowLines()
{
    RowLines r;
    // Lines run in the outer loop, so each cell's list fills in ascending order.
    for (int line = 1; line <= kPaylines; ++line)
        for (int reel = 1; reel <= kReels; ++reel) {
            const int row = reeldata::kPaylineRows[line - 1][reel - 1];
            // The post-increment takes the next free position and counts the line in one step.
            r.lines[reel - 1][row - 1][r.count[reel - 1][row - 1]++] = line;
        }
    return r;
}

constexpr RowLines kRowLines = makeRowLines();

} // namespace

int paylineRow(int line, int reel)
{
    assert(line >= 1 && line <= kPaylines && reel >= 1 && reel <= kReels);
    return reeldata::kPaylineRows[line - 1][reel - 1];
}

int cellNumber(int reel, int row)
{
    assert(reel >= 1 && reel <= kReels && row >= 1 && row <= kRows);
    return reeldata::cellOf(reel, row);
}

int cellReel(int cell)
{
    assert(cell >= 1 && cell <= kCells);
    // With three rows, cell 7 gives (7 - 1) / 3 + 1 = reel 3.
    return (cell - 1) / kRows + 1;
}

int cellRow(int cell)
{
    const int reel = cellReel(cell);
    const int k = (cell - 1) % kRows + 1; // position along the reel's walk
    // Odd reels walk down and even reels up: cell 4 is reel 2 with k = 1, so row 3 + 1 - 1 = 3,
    // the bottom.
    return (reel % 2 == 1) ? k : kRows + 1 - k;
}

std::span<const int> rowlines(int reel, int row)
{
    assert(reel >= 1 && reel <= kReels && row >= 1 && row <= kRows);
    // The span points into the static table built at compile time, so it stays valid for the whole
    // run.
    return {kRowLines.lines[reel - 1][row - 1], static_cast<std::size_t>(kRowLines.count[reel - 1][row - 1])};
}

std::array<int, kReels> paylineCells(int line)
{
    std::array<int, kReels> cells{};
    for (int reel = 1; reel <= kReels; ++reel) cells[reel - 1] = cellNumber(reel, paylineRow(line, reel));
    return cells;
}

} // namespace machine

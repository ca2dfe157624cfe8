// The game's fixed tables, in one place: the bets it offers, the strips, the
// reel pictures' extra cells, the paylines' rows, the window cells' numbering
// and the line pays. The functions declared in symbols.h, paylines.h and
// paytable.h read these, reeltable.cpp builds its fill tables from them at
// compile time, vorel-math computes from them, and the picture generators
// read the bets from this file. Change a table here and everything follows.
#pragma once

#include <array>

#include "reels/paylines.h"
#include "reels/symbols.h"

namespace machine::reeldata {

// Credits per line of bet faces 1, 2, ... (the bet ladder), and the lines
// played by line buttons 1, 2, ...
inline constexpr auto kBetLadder = std::to_array({1, 2, 3, 5, 10, 20});
inline constexpr auto kLineSettings = std::to_array({1, 5, 10, 15, 20});

// Result cells 1..24 (rows) of reels 1..5 (columns).
inline constexpr Symbol kStrips[kStripCells][kReels] = {
    {Scatter, Nine, Scatter, Angelfish, Nine},
    {Anchor, Starfish, Nine, Crab, Starfish},
    {King, King, Queen, Queen, King},
    {Nine, Queen, Starfish, King, Queen},
    {Starfish, Nine, Crab, Nine, Crab},
    {Anchor, Jack, Jack, Jellyfish, Angelfish},
    {Angelfish, Anchor, Angelfish, Scatter, Jack},
    {Nine, Starfish, Jellyfish, Anchor, Nine},
    {Queen, Scatter, Anchor, Crab, Scatter},
    {Starfish, Angelfish, Crab, Queen, Angelfish},
    {Nine, Crab, Queen, Starfish, Jack},
    {Jellyfish, Queen, Nine, Jack, Starfish},
    {Jack, Jack, Starfish, Nine, Queen},
    {King, Cowrie, Jack, King, Crab},
    {Queen, Jellyfish, Anchor, Jellyfish, Jellyfish},
    {Jellyfish, Anchor, Angelfish, Nine, Anchor},
    {Angelfish, Starfish, Cowrie, Jack, Angelfish},
    {Crab, King, Starfish, Cowrie, Jellyfish},
    {King, Queen, Nine, Starfish, Cowrie},
    {Starfish, Anchor, Angelfish, Anchor, Anchor},
    {Wild, Cowrie, Jack, Angelfish, King},
    {Cowrie, Jellyfish, King, Queen, Jack},
    {Scatter, Nine, Crab, Starfish, Nine},
    {Jack, Angelfish, Jellyfish, Crab, Starfish},
};

// Reel 5's result cells that carry the feature mark.
inline constexpr auto kMarkedCells = std::to_array({2, 10, 19});

// Picture cell 0 and picture cells 25..28 of reels 1..5.
inline constexpr Symbol kPictureCell0[kReels] = {Nine, King, Starfish, Scatter, King};
inline constexpr Symbol kPictureTail[kReels][kPictureCells - 1 - kStripCells] = {
    {Angelfish, Scatter, Nine, Queen},
    {Starfish, King, Jack, Jellyfish},
    {Angelfish, Queen, King, Jellyfish},
    {Queen, King, Jellyfish, Starfish},
    {Queen, Cowrie, King, Jellyfish},
};

// Row (1..3) of paylines 1..20 on reels 1..5.
inline constexpr int kPaylineRows[kPaylines][kReels] = {
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {1, 1, 2, 1, 1}, {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {2, 2, 1, 2, 2},
    {2, 2, 3, 2, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2},
    {3, 2, 3, 2, 3}, {2, 3, 2, 3, 2}, {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 1, 3, 1, 2},
};

// Line pays per credit per line of paying symbols 1..10 for runs of 3, 4, 5.
inline constexpr int kLinePays[kPayingSymbols][kReels - 2] = {
    {5, 30, 100},    // Jellyfish
    {10, 50, 100},   // Anchor
    {10, 35, 150},   // Angelfish
    {30, 150, 1000}, // Cowrie
    {10, 50, 200},   // Crab
    {2, 5, 30},      // Nine
    {5, 20, 100},    // King
    {5, 15, 100},    // Queen
    {5, 30, 100},    // Starfish
    {5, 10, 50},     // Jack
};

constexpr bool isMarkedCell(int reel, int cell)
{
    if (reel != 5) return false;
    for (int m : kMarkedCells)
        if (m == cell) return true;
    return false;
}

// Serpentine numbering of the window's cells: down reel 1, up reel 2, ...
constexpr int cellOf(int reel, int row) { return (reel - 1) * kRows + ((reel % 2 == 1) ? row : kRows + 1 - row); }

} // namespace machine::reeldata

namespace machine {

inline constexpr int kBetLevels = static_cast<int>(reeldata::kBetLadder.size());
inline constexpr int kLineChoices = static_cast<int>(reeldata::kLineSettings.size());

// Credits per line of bet face `level` (1..kBetLevels), and the bet face of
// `betperline` (0 when the ladder has none).
constexpr int ladderBet(int level) { return reeldata::kBetLadder[static_cast<std::size_t>(level - 1)]; }
constexpr int betLevel(int betperline)
{
    for (int level = 1; level <= kBetLevels; ++level)
        if (ladderBet(level) == betperline) return level;
    return 0;
}
// Lines played by line button `index` (1..kLineChoices).
constexpr int buttonLines(int index) { return reeldata::kLineSettings[static_cast<std::size_t>(index - 1)]; }

} // namespace machine

// The reels' fixed data as compile-time tables: the strips, the reel pictures'
// extra cells, the paylines' rows and the line pays. The functions declared in
// symbols.h, paylines.h and paytable.h read these, and reeltable.cpp builds its
// fill tables from them at compile time.
#pragma once

#include <array>

#include "reels/symbols.h"

namespace machine::reeldata {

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
inline constexpr std::array<int, 3> kMarkedCells = {2, 10, 19};

// Picture cell 0 and picture cells 25..28 of reels 1..5.
inline constexpr Symbol kPictureCell0[kReels] = {Nine, King, Starfish, Scatter, King};
inline constexpr Symbol kPictureTail[kReels][4] = {
    {Angelfish, Scatter, Nine, Queen},
    {Starfish, King, Jack, Jellyfish},
    {Angelfish, Queen, King, Jellyfish},
    {Queen, King, Jellyfish, Starfish},
    {Queen, Cowrie, King, Jellyfish},
};

// Row (1..3) of paylines 1..20 on reels 1..5.
inline constexpr int kPaylineRows[20][kReels] = {
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {1, 1, 2, 1, 1}, {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {2, 2, 1, 2, 2},
    {2, 2, 3, 2, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2},
    {3, 2, 3, 2, 3}, {2, 3, 2, 3, 2}, {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 1, 3, 1, 2},
};

// Line pays per credit per line of paying symbols 1..10 for runs of 3, 4, 5.
inline constexpr int kLinePays[kPayingSymbols][3] = {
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

constexpr int cellOf(int reel, int row) { return (reel - 1) * 3 + ((reel % 2 == 1) ? row : 4 - row); }

} // namespace machine::reeldata

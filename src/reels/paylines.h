// The twenty paylines, the serpentine numbering of the fifteen window cells and
// the paylines through each cell.
#pragma once

#include <array>
#include <span>

#include "reels/symbols.h"

namespace machine {

inline constexpr int kPaylines = 20;

// Row (1 top .. 3 bottom) that payline `line` (1..20) takes on `reel` (1..5).
int paylineRow(int line, int reel);

// Serpentine cell number (1..15) of `reel` and `row`: down reel 1, up reel 2,
// down reel 3, up reel 4, down reel 5.
int cellNumber(int reel, int row);
int cellReel(int cell);
int cellRow(int cell);

// The paylines through the cell at `reel`, `row`, ascending.
std::span<const int> rowlines(int reel, int row);

// The cells of payline `line` on reels 1..5.
std::array<int, kReels> paylineCells(int line);

} // namespace machine

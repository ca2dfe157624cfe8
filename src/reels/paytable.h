// What the machine pays: line pays per credit bet per line, and scatter pays in
// multiples of the total bet. The pay table picture is drawn from these too.
#pragma once

#include <cstdint>

#include "reels/symbols.h"

namespace machine {

// Pay of a run of `run` (3, 4 or 5) of paying symbol `s`, per credit per line;
// 0 for any other run length or symbol.
int linePay(Symbol s, int run);

// Multiple of the total bet that `scatters` scatters pay anywhere: 2 -> 1,
// 3 -> 3, 4 -> 5, 5 -> 10, else 0.
int scatterMultiplier(int scatters);

// More than any one paid game can pay at this bet, its free games included:
// every played line paying the top pay twice (from the left and from the
// right) in the game and in each free game, and five scatters. A credit that
// has room for this can always take the game's win.
std::int64_t gameWinBound(int lines, int betperline);

} // namespace machine

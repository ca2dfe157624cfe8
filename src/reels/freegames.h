// The free games of a granted feature replay the triggering stops, so what all
// fifteen of them win is known the moment the feature is granted.
#pragma once

#include <array>
#include <cstdint>

#include "base/array1.h"
#include "reels/symbols.h"

namespace machine {

inline constexpr int kFreeGames = 15;

// What free games 1..15 each win on `stops` with `lines` paylines at
// `betperline`, at 0..14.
using FreeGameWins = std::array<std::int32_t, kFreeGames>;
FreeGameWins freeGameWins(const Array1<std::int16_t, kReels>& stops, int lines, int betperline);

// The sum of free games 1..15 on `stops` with `lines` paylines at
// `betperline`; the triggering game's own win is not in it.
std::int32_t freeGamesWin(const Array1<std::int16_t, kReels>& stops, int lines, int betperline);

} // namespace machine

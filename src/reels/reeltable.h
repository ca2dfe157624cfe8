// The line-sum table that the reels fill and the evaluations read, and the pure
// functions over it: the fill of one reel, the paid-game evaluation and the
// free-game evaluation.
//
// A line sum is, per paying symbol and payline, the sum of the weights of the
// reels whose cell on the payline holds the symbol or a substitute for it.
// The weights are multiples of 1/8 (reels 8, 7, 6, 10, 20; the feature symbol
// 108, 107.5, 107.25, 111.75, 122.125), so the table keeps them exactly as
// integers counted in eighths: reel 1 adds 64, the feature symbol on reel 5
// adds 977, and a five-reel run reads 51 * 8 = 408.
#pragma once

#include <cstdint>

#include "base/array1.h"
#include "reels/paylines.h"
#include "reels/symbols.h"

namespace machine {

inline constexpr int kEighths = 8;

struct ReelTable {
    // linesum[symbol 1..10][payline 1..20], in eighths.
    Array1<Array1<std::int32_t, kPaylines>, kPayingSymbols> linesum{};
    std::int16_t scatters = 0;
    Array1<std::int16_t, kReels> scattercell{};
    Array1<std::int16_t, kReels> featurecell{};
    std::int16_t featurecount = 0;
    std::int16_t featureonreel1 = 0;
};

// The table part of the start of every game: scatter and feature cells and
// `scatters` to 0, every line sum to 0. `featurecount` and `featureonreel1` are
// left alone (the play command clears them before a paid game).
void clearTable(ReelTable& t);

// The fill of reel `reel` (1..5) at `stop` (1..22) for a game with `freespin`
// (0 for a paid game, n = 1..15 for free game n): enters the reel's three cells
// into the table, counts its scatter, notes the wild and the feature mark; in
// free game n the reel that holds window cell n adds the feature symbol's
// weight instead and sets its `featurecell`.
void fillReel(ReelTable& t, int reel, int stop, int freespin);

// Convenience: clearTable and the five fills of one game.
void fillGame(ReelTable& t, const Array1<int, kReels>& stops, int freespin);

struct LineWins {
    std::int32_t gamewin = 0;
    Array1<std::int16_t, kPaylines> winline{};  // L when payline L won, else 0
    Array1<std::int16_t, kPaylines> linekind{}; // 3, 4, 5, 7, 8; written only on a win
    Array1<std::int32_t, kPaylines> linepay{};  // what payline L paid, in credits; 0 where it did not win
};

// Paid game: scatter pay plus the line pay of paylines 1..lines. Sets gamewin
// (from 0) and clears winline and linepay 1..20 first; writes linekind of
// winning lines.
void evaluatePaid(const ReelTable& t, int lines, int betperline, LineWins& w);

// Free game: the line pay of the runs that the feature symbol completes on
// paylines 1..lines. Sets gamewin (from 0) and clears winline and linepay
// 1..20 first.
void evaluateFree(const ReelTable& t, int lines, int betperline, LineWins& w);

} // namespace machine

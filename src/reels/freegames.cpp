// What the free games of a feature win, played out in advance.
#include "reels/freegames.h"

#include "reels/reeltable.h"
#include "reels/symbols.h"

namespace machine {

FreeGameWins freeGameWins(const Array1<std::int16_t, kReels>& stops, int lines, int betperline)
{
    Array1<int, kReels> st;
    // fillGame takes int stops, so the stored 16-bit stops are widened once here and reused for
    // all fifteen games.
    for (int k = 1; k <= kReels; ++k) st[k] = stops[k];
    FreeGameWins wins{};
    for (int n = 1; n <= kFreeGames; ++n) {
        // A fresh table and LineWins for each game, so no sums from the previous game carry over.
        ReelTable t;
        LineWins w;
        fillGame(t, st, n);
        evaluateFree(t, lines, betperline, w);
        // Free game n lands at index n - 1: game 1 at 0, game 15 at 14.
        wins[static_cast<std::size_t>(n - 1)] = w.gamewin;
    }
    return wins;
}

std::int32_t freeGamesWin(const Array1<std::int16_t, kReels>& stops, int lines, int betperline)
{
    std::int32_t total = 0;
    for (const std::int32_t win : freeGameWins(stops, lines, betperline)) total += win;
    return total;
}

} // namespace machine

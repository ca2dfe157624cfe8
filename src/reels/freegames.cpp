// What the free games of a feature win, played out in advance.
#include "reels/freegames.h"

#include "reels/reeltable.h"
#include "reels/symbols.h"

namespace machine {

std::int32_t freeGamesWin(const Array1<std::int16_t, 5>& stops, int lines, int betperline)
{
    Array1<int, 5> st;
    for (int k = 1; k <= kReels; ++k) st[k] = stops[k];
    std::int32_t total = 0;
    for (int n = 1; n <= kFreeGames; ++n) {
        ReelTable t;
        LineWins w;
        fillGame(t, st, n);
        evaluateFree(t, lines, betperline, w);
        total += w.gamewin;
    }
    return total;
}

} // namespace machine

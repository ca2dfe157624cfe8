// The line pays and the scatter pays.
#include "reels/paytable.h"

#include <algorithm>

#include "reels/freegames.h"
#include "reels/reeldata.h"

namespace machine {

int linePay(Symbol s, int run)
{
    const int i = static_cast<int>(s);
    // Row i - 1, column run - 3: a run of 5 reads the third column.
    if (i < 1 || i > kPayingSymbols || run < 3 || run > 5) return 0;
    return reeldata::kLinePays[i - 1][run - 3];
}

int scatterMultiplier(int scatters)
{
    switch (scatters) {
    case 2: return 1;
    case 3: return 3;
    case 4: return 5;
    case 5: return 10;
    default: return 0;
    }
}

std::int64_t gameWinBound(int lines, int betperline)
{
    std::int64_t top = 0;
    for (const auto& pays : reeldata::kLinePays)
        for (const auto pay : pays) top = std::max<std::int64_t>(top, pay);
    const std::int64_t bet = std::int64_t{lines} * betperline;
    // The bet is widened before the product; at 20 lines and 1 per line it is 32 * top * 20 + 10 *
    // 20.
    return (1 + kFreeGames) * 2 * top * bet + scatterMultiplier(kReels) * bet;
}

} // namespace machine

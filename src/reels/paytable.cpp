// The line pays and the scatter pays.
#include "reels/paytable.h"

#include "reels/reeldata.h"

namespace machine {

int linePay(Symbol s, int run)
{
    const int i = static_cast<int>(s);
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

} // namespace machine

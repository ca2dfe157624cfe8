// The three fish that swim along the bottom of the window during the feature.
#include "machine/vorel.h"

namespace machine {

void vorel::tmrmovefish_Timer()
{
    s.fishphase += 50;
    s.fishx1 += 100;
    s.fishx2 += 150;
    s.fishx3 += 40;
    if (s.fishphase > 1300) s.fishbob -= 50;
    if (s.fishphase < 1300) s.fishbob += 50;
    if (s.fishphase > 2600) {
        s.fishbob = 0;
        s.fishphase = 0;
    }
    if (s.fishx1 > 12000) s.fishx1 = 0;
    if (s.fishx2 > 12000) s.fishx2 = 0;
    if (s.fishx3 > 12000) s.fishx3 = 0;
    fishy11.move(s.fishx1, s.fishbob + 6500);
    fishy21.move(s.fishx2, s.fishbob + 6500);
    fishy31.move(s.fishx3, s.fishbob + 6500);
}

} // namespace machine

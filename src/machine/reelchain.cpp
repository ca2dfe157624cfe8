// The reel chain: the start of every game, each reel's stop and its entry into
// the line-sum table, and the hand-over to the evaluation.
#include "machine/vorel.h"

namespace machine {

void vorel::startofgame()
{
    pannomoney.hide();
    showOnView(OnView::Nothing);
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    tmrtick.stop();
    clearTable(s);
    for (Control& cover : flasher) {
        cover.hide();
        cover.setPicture(listPicture("ImageList1", 9));
    }
    for (Control& marker : l) marker.show();
    for (LineControl& mark : Lineflash) mark.hide();
}

void vorel::drawgame()
{
    startofgame();
    for (int k = 1; k <= kReels; ++k) {
        // A paid game draws each stop; a free game keeps the triggering ones.
        if (s.freespin == 0) s.stop[k] = static_cast<i16>(platform_.random(22) + 1);
        fillReel(s, k, s.stop[k], s.freespin);
        s.reeltop[k] = -1875 * s.stop[k];
    }
}

void vorel::reelstart()
{
    drawgame();
    if (s.freespin < 1) {
        evaluate();
        return;
    }
    walk();
}

} // namespace machine

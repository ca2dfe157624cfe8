// The reel chain: the start of every game, each reel's stop and its entry into
// the line-sum table, and the hand-over to the evaluation.
#include "core/vorel.h"

namespace machine {

void vorel::startofgame()
{
    doublebutton.setEnabled(false);
    pannomoney.hide();
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    tmrtick.stop();
    clearTable(s);
    for (int c = 1; c <= 15; ++c) {
        flasher[c].hide();
        flasher[c].setPicture(listPicture("ImageList1", 9));
    }
    for (int i = 1; i <= 20; ++i) l[i].show();
    for (int i = 1; i <= 6; ++i) Lineflash[i].hide();
    platform_.yield();
}

void vorel::drawgame()
{
    startofgame();
    for (int k = 1; k <= 5; ++k) {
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
    mnuabout.enabled = false;
    mnupaylines.enabled = false;
    btnoptions.setEnabled(false);
    notes.setEnabled(false);
    coinsin.setEnabled(false);
    walk();
}

} // namespace machine

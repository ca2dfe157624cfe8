// The payline review screen: the reels step aside, the line markers come
// alive, and pointing at marker n draws payline n across the reel area.
#include "machine/vorel.h"

namespace machine {

void vorel::mnupaylines_Click()
{
    if (!may(Action::Review)) return;
    enter(Mode::Review);
    Timer1.stop();
    for (LineControl& mark : Lineflash) mark.hide();
    for (int r = 1; r <= kReels; ++r) {
        reel[r].hide();
        Picture[r].hide();
    }
    for (Control& marker : l) marker.show();
    for (Control& cover : flasher) cover.hide();
    mnuabout.visible = false;
    // The options face stays in its place, drawn dead: the panel's art would
    // show a live-looking button where a hidden face had been.
    mnupaylines.visible = false;
    Btnreturn2game.show();
}

void vorel::l_MouseMove(int index)
{
    if (!may(Action::Reviewing)) return;
    const PaylineDrawing& d = paylineDrawing(index);
    const int segments = d.vertices - 1;
    for (int i = 1; i <= segments; ++i)
        Lineflash[i].setEnds(d.v[i - 1].x, d.v[i - 1].y, d.v[i].x, d.v[i].y);
    for (int i = 1; i <= segments; ++i) {
        Lineflash[i].setColour(d.colour);
        Lineflash[i].show();
    }
    for (int i = segments + 1; i <= Lineflash.last(); ++i) Lineflash[i].hide();
}

void vorel::Btnreturn2game_Click()
{
    if (!may(Action::Reviewing)) return;
    resume();
    Timer1.start();
    if (s.autoplaying > 0) tmrautospin.start();
    for (LineControl& mark : Lineflash) mark.hide();
    for (int r = 1; r <= kReels; ++r) {
        reel[r].show();
        Picture[r].show();
    }
    for (Control& cover : flasher) cover.hide();
    mnuabout.visible = true;
    mnupaylines.visible = true;
    Btnreturn2game.hide();
    for (Control& marker : l) marker.show();
}

} // namespace machine

// Line selection, the keyboard's one command (the space bar replays the bet),
// and the face restorer.
#include "machine/vorel.h"

namespace machine {

namespace {

constexpr int kSpace = 32;

} // namespace

void vorel::setMarkersForLines()
{
    // Pictures 1..20: the markers lit; 21..40: dark.
    for (int i = 1; i <= kPaylines; ++i) l[i].setPicture(listPicture("linepics", i));
    for (int i = s.lines + 1; i <= kPaylines; ++i) l[i].setPicture(listPicture("linepics", i + kPaylines));
}

void vorel::payline_MouseDown(int index)
{
    if (!may(Action::Lines)) return;
    s.lines = static_cast<i16>(buttonLines(index));
    payline[index].hide();
    setMarkersForLines();
    for (Control& cover : flasher) cover.hide();
}

void vorel::payline_MouseUp(int index)
{
    payline[index].show();
}

void vorel::Form_KeyPress(int& keyAscii)
{
    // A key only ever replays the bet: nothing at all while a game may not start.
    if (!may(Action::Play)) return;
    if (s.bank < s.totalBet()) {
        sounds.play(Sound::Refused);
        pannomoney.show();
        ++form.focusRequests;
        return;
    }
    ++s.keybusy;
    if (s.keybusy > 1) return; // a key is already being handled
    if (keyAscii == kSpace) {
        if (const int button = playButtonForBet()) play_Click(button);
        s.keybusy = 0;
        return;
    }
    keyAscii = kSpace;
    s.keybusy = 0;
}

void vorel::switchSound()
{
    if (!may(Action::Mute)) return;
    s.soundonoff = s.soundonoff == kTrue ? kFalse : kTrue;
    // Switched off, the sound playing (the feature's tune) ends with it.
    if (s.soundonoff != kTrue) sounds.stop();
    saveplayer();
}

void vorel::tmrshowbuttons_Timer()
{
    for (Control& f : pplay) f.show();
    autoplayon.show();
    doublebutton.show();
}

} // namespace machine

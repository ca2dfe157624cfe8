// Line selection, the keyboard's one command (the space bar replays the bet),
// and the face restorer.
#include "core/vorel.h"

namespace machine {

namespace {

constexpr i16 kLinesByButton[6] = {0, 1, 5, 10, 15, 20};
constexpr int kSpace = 32;

} // namespace

void vorel::setMarkersForLines()
{
    for (int i = 1; i <= 20; ++i) l[i].setPicture(listPicture("linepics", i));
    for (int i = s.lines + 1; i <= 20; ++i) l[i].setPicture(listPicture("linepics", i + 20));
}

void vorel::payline_MouseDown(int index)
{
    if (!may(Action::Lines)) return;
    s.lines = kLinesByButton[index];
    payline[index].hide();
    setMarkersForLines();
    for (int c = 1; c <= 15; ++c) flasher[c].hide();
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
        sounds.play(SoundId::RESOURCE_ID_113);
        pannomoney.show();
        ++form.focusRequests;
        return;
    }
    autoplayon.setEnabled(false);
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

void vorel::tmrshowbuttons_Timer()
{
    for (int i = 1; i <= 6; ++i) pplay[i].show();
    autoplayon.show();
    doublebutton.show();
    platform_.yield();
}

} // namespace machine

// The main window's construction, input dispatch, start-up and shutdown.
#include "core/vorel.h"

#include "core/meters.h"
#include "players/playerstore.h"

namespace machine {

namespace {

template <int N>
int indexOf(Array1<Control, N>& array, const Control& c)
{
    for (int i = 1; i <= N; ++i)
        if (&array[i] == &c) return i;
    return 0;
}

} // namespace

vorel::vorel(Platform& platform) : sounds(platform, s.soundonoff), platform_(platform)
{
    layout();
    platform_.attach(*this);
    // The face restorer runs from the window's creation to its end.
    tmrshowbuttons.start();
}

TimerControl& vorel::timer(TimerId id)
{
    switch (id) {
    case TimerId::Timer1: return Timer1;
    case TimerId::Timer2: return Timer2;
    case TimerId::Timer4: return Timer4;
    case TimerId::tmrtick: return tmrtick;
    case TimerId::Timerwincounter: return Timerwincounter;
    case TimerId::Timerfeature: return Timerfeature;
    case TimerId::tmrautospin: return tmrautospin;
    case TimerId::tmrcoins: return tmrcoins;
    case TimerId::tmrshowbuttons: return tmrshowbuttons;
    case TimerId::tmrmovefish: return tmrmovefish;
    }
    return Timer1;
}

Control* vorel::hitTest(int x, int y) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        if (c->shown() && c->live() && c->windowRect().contains(x, y)) return c;
    }
    return nullptr;
}

// ---------------------------------------------------------------- input ----

void vorel::mouseDown(Control&) {}

void vorel::mouseUp(Control&) {}

void vorel::click(Control&) {}

void vorel::mouseMove(Control&) {}

void vorel::keyPress(int&) {}

void vorel::menuClick(MenuItem& item)
{
    if (!item.visible || !item.enabled || !form.enabled) return;
    if (&item == &mnuexit) mnuexit_Click();
}

void vorel::timerTick(TimerId id)
{
    if (!timer(id).enabled()) return;
    switch (id) {
    case TimerId::tmrshowbuttons:
    case TimerId::Timer1:
    case TimerId::Timer2:
    case TimerId::Timer4:
    case TimerId::tmrtick:
    case TimerId::Timerwincounter:
    case TimerId::Timerfeature:
    case TimerId::tmrautospin:
    case TimerId::tmrcoins:
    case TimerId::tmrmovefish:
        break;
    }
}

// ------------------------------------------------------ start and stop -----

void vorel::Form_Load()
{
    form.left = 0;
    form.top = 0;
    form.visible = true;
    sounds.load();

    s.playerslot = "1";
    loadplayer(platform_, s, 1);
    PANELBANK.setCaption(plainAmount(s.bank));
    if (s.machinepay == 0) s.machinepay = 100;
    if (s.reelspeed < 1) s.reelspeed = 1;
    s.lines = 20;
    s.betperline = 1;

    for (int i = 1; i <= 20; ++i) {
        l[i].setPicture(listPicture("linepics", i));
        l[i].setEnabled(false);
    }
    for (int i = s.lines + 1; i <= 20; ++i) l[i].setPicture(listPicture("linepics", i + 20));

    form.width = 12000;
    form.left = 0;
    sounds.play(SoundId::RESOURCE_ID_102);
}

void vorel::mnuexit_Click()
{
    sounds.play(SoundId::RESOURCE_ID_117);
    shutdown();
}

void vorel::Form_QueryUnload()
{
    sounds.stop();
    shutdown();
}

void vorel::shutdown()
{
    // A record that did not reach the store is tried once more: the process
    // ends next, and with it the last chance to keep the player's money.
    if (!saveplayer()) saveplayer();
    restoremode();
    platform_.endProcess();
}

bool vorel::saveplayer()
{
    recordUnsaved_ = !machine::saveplayer(platform_, s);
    return !recordUnsaved_;
}

void vorel::showcredit()
{
    PANELBANK.setCaption(plainAmount(s.bank));
    Lblcredit.setCaption(dollars(s.bank));
}

} // namespace machine

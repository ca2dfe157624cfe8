// The main window's construction, input dispatch, start-up and shutdown.
#include "core/vorel.h"

#include "core/checked.h"
#include "core/meters.h"
#include "players/playerstore.h"

namespace machine {

namespace {

// Finds c among the 1-based elements by address; 0 is never a valid index, so it means "not here"
// and the dispatchers' if-init falls through to the next test.
template <int N>
int indexOf(Array1<Control, N>& array, const Control& c)
{
    for (int i = 1; i <= N; ++i)
        if (&array[i] == &c) return i;
    return 0;
}

} // namespace

// sounds is built from the parameter, not platform_, which is declared later and so initialized
// after sounds; s is declared before sounds, so the reference to s.soundonoff is to a constructed
// member.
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
    // Reached only by a value outside the enumerators; every TimerId above has its own case.
    return Timer1;
}

Control* vorel::hitTest(int x, int y) const
{
    // controls_ is in painting order, bottom first, so walking it backwards makes the first match
    // the topmost control.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        // The fish are decorations: the pointer goes through them.
        if (c == &fishy11 || c == &fishy21 || c == &fishy31) continue;
        // A hidden or not-live control under the point is skipped, and the search goes on to
        // whatever lies beneath it.
        if (c->shown() && c->live() && c->windowRect().contains(x, y)) return c;
    }
    return nullptr;
}

// ---------------------------------------------------------------- input ----

void vorel::mouseDown(Control& c)
{
    // Presses are dropped while the form is disabled, as when the options button has opened its
    // window; a control not in either array or the list below is ignored.
    if (!form.enabled || !c.live()) return;
    if (int i = indexOf(pplay, c)) pplay_MouseDown(i);
    else if (int j = indexOf(payline, c)) payline_MouseDown(j);
    else if (&c == &coinsin) coinsin_MouseDown();
    else if (&c == &notes) notes_MouseDown();
    else if (&c == &autoplayon) autoplayon_MouseDown();
    else if (&c == &autoplayoff) autoplayoff_MouseDown();
    else if (&c == &doublebutton) doublebutton_MouseDown();
    else if (&c == &btnoptions) btnoptions_MouseDown();
}

void vorel::mouseUp(Control& c)
{
    // The release belongs to the press, even when the press disabled the
    // window (the options button opening its window).
    if (!c.live()) return;
    if (int i = indexOf(pplay, c)) pplay_MouseUp(i);
    else if (int j = indexOf(payline, c)) payline_MouseUp(j);
    else if (&c == &coinsin) coinsin_MouseUp();
    else if (&c == &notes) notes_MouseUp();
    else if (&c == &autoplayon) autoplayon_MouseUp();
    else if (&c == &autoplayoff) autoplayoff_MouseUp();
    else if (&c == &doublebutton) doublebutton_MouseUp();
    else if (&c == &btnoptions) btnoptions_MouseUp();
}

void vorel::click(Control& c)
{
    if (!form.enabled || !c.live()) return;
    // Only the gamble panel's controls and the review's return button act on a click; the bet
    // faces and the panel buttons act on mouseDown instead.
    if (&c == &betred) betred_Click();
    else if (&c == &betblack) betblack_Click();
    else if (&c == &cancelbet) cancelbet_Click();
    else if (int i = indexOf(suitbet, c)) suitbet_Click(i);
    else if (&c == &Btnreturn2game) Btnreturn2game_Click();
}

void vorel::mouseMove(Control& c)
{
    if (!form.enabled || !c.live()) return;
    // Only the twenty line markers react to pointer movement.
    if (int i = indexOf(l, c)) l_MouseMove(i);
}

void vorel::keyPress(int& keyAscii)
{
    // autoplayon_MouseDown clears keyPreview, so the space bar does nothing during autoplay until
    // keyson sets it again, which it does only where a game may start.
    if (form.keyPreview && form.enabled) Form_KeyPress(keyAscii);
}

void vorel::menuClick(MenuItem& item)
{
    // A hidden or disabled item does nothing even if the view delivers its click.
    if (!item.visible || !item.enabled || !form.enabled) return;
    if (&item == &mnuexit) mnuexit_Click();
    else if (&item == &mnupaylines) mnupaylines_Click();
    else if (&item == &mnuptble) mnuptble_Click();
    else if (&item == &mnuabout) mnuabout_Click();
}

void vorel::timerTick(TimerId id)
{
    // A tick that arrives for a stopped timer is dropped, so stop() takes effect for every tick
    // delivered after it.
    if (!timer(id).enabled()) return;
    switch (id) {
    case TimerId::Timer1: Timer1_Timer(); break;
    case TimerId::Timer2: Timer2_Timer(); break;
    case TimerId::Timer4: Timer4_Timer(); break;
    case TimerId::tmrtick: tmrtick_Timer(); break;
    case TimerId::Timerwincounter: Timerwincounter_Timer(); break;
    case TimerId::Timerfeature: Timerfeature_Timer(); break;
    case TimerId::tmrautospin: tmrautospin_Timer(); break;
    case TimerId::tmrcoins: tmrcoins_Timer(); break;
    case TimerId::tmrshowbuttons: tmrshowbuttons_Timer(); break;
    case TimerId::tmrmovefish: tmrmovefish_Timer(); break;
    }
}

// ------------------------------------------------------ start and stop -----

void vorel::Form_Load()
{
    form.left = 0;
    form.top = 0;
    form.visible = true;
    sounds.load();

    // The slot is kept as text and passed to loadplayer as a number; both name slot 1.
    s.playerslot = "1";
    loadplayer(platform_, s, 1);
    PANELBANK.setCaption(plainAmount(s.bank));
    // A stored payout of 0 becomes 100, and a reel speed below 1 becomes 1.
    if (s.machinepay == 0) s.machinepay = 100;
    if (s.reelspeed < 1) s.reelspeed = 1;
    // Every start plays 20 lines at 1 per line, whatever was stored; with 20 lines
    // setMarkersForLines dims no marker.
    s.lines = 20;
    s.betperline = 1;

    setMarkersForLines();
    for (int i = 1; i <= 20; ++i) l[i].setEnabled(false);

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

// Held money is credited into s before saveForExit writes s, so the record includes it; the
// display is restored and the process ended only after that save succeeds or the player chooses to
// leave.
void vorel::shutdown()
{
    creditheldmoney();
    saveForExit();
    restoremode();
    platform_.endProcess();
}

// Each amount moves only when checked::add succeeds; a sum that does not fit stays held and is not
// credited.
void vorel::creditheldmoney()
{
    // A game whose bet is taken and whose win is decided keeps its win.
    if (unsettledWin_ > 0 && checked::add(s.bank, unsettledWin_)) unsettledWin_ = 0;
    // A gamble left open is collected.
    if (gambling_ && checked::add(s.bank, s.gamblestake)) {
        // total gains only what the gamble added: a stake of 40 from an entry stake of 10 adds 30.
        checked::add(s.total, static_cast<std::int64_t>(s.gamblestake) - gambleEntryStake_);
        gambling_ = false;
    }
    // A feature cut short pays what it has won so far.
    if (s.featurecount > 1 && s.wintotake > 0 && checked::add(s.bank, s.wintotake)) {
        // triggerWin_ is already in total, so winnings of 250 from a trigger win of 50 add 200.
        checked::add(s.total, static_cast<std::int64_t>(s.wintotake) - triggerWin_);
        s.wintotake = 0;
    }
}

bool vorel::saveplayer()
{
    const bool saved = machine::saveplayer(platform_, s);
    // Only the first failure in a row is reported; a successful save rearms the report.
    reportSaveFailure(saved);
    return saved;
}

void vorel::showcredit()
{
    // The same bank shows twice: as a plain amount and in dollars.
    PANELBANK.setCaption(plainAmount(s.bank));
    Lblcredit.setCaption(dollars(s.bank));
}

} // namespace machine

// The main window's construction, input dispatch, start-up and shutdown.
#include "machine/vorel.h"

#include <utility>

#include "base/checked.h"
#include "machine/meters.h"
#include "base/scopedcount.h"
#include "machine/playerstore.h"
#include "reels/paytable.h"
#include "reels/reeldata.h"

namespace machine {

namespace {

// Searches the 1-based array by address and returns the control's index 1..N, or 0 when it is not
// a member, so `if (int i = indexOf(...))` takes only members.
template <int N>
int indexOf(Array1<Control, N>& array, const Control& c)
{
    for (int i = 1; i <= N; ++i)
        if (&array[i] == &c) return i;
    return 0;
}

} // namespace

// Every input, tick and step ends with the controls drawn from the gate.
struct vorel::ShowControlsAfter {
    vorel& m;
    explicit ShowControlsAfter(vorel& window) : m(window) {}
    // Runs on every way out of the scope, early returns included. Copying is deleted so the redraw
    // happens once per guard.
    ~ShowControlsAfter() { m.showcontrols(); }
    ShowControlsAfter(const ShowControlsAfter&) = delete;
    ShowControlsAfter& operator=(const ShowControlsAfter&) = delete;
};

// The layout comes first so the controls exist when the platform attaches the window. The closing
// showcontrols sets the first enabled states.
vorel::vorel(Platform& platform) : sounds(platform, s.soundonoff, s.volume), platform_(platform)
{
    layout();
    platform_.attach(*this);
    // The face restorer runs from the window's creation to its end.
    tmrshowbuttons.start();
    showcontrols();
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
    // Reached only by a value outside the enumerated timers.
    return Timer1;
}

Control* vorel::hitTest(int x, int y) const
{
    // Walks controls_ from the back, so where controls overlap the one listed last wins.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        // The fish are decorations: the pointer goes through them.
        if (c == &fishy11 || c == &fishy21 || c == &fishy31) continue;
        // A hidden or dead control is passed over, and the search goes on to the controls beneath
        // it.
        if (c->shown() && c->live() && c->windowRect().contains(x, y)) return c;
    }
    return nullptr;
}

// ---------------------------------------------------------------- input ----

// A control reacts only while it is drawn live: shown and enabled.
void vorel::mouseDown(Control& c)
{
    if (!form.enabled || !c.shown() || !c.live()) return;
    const ShowControlsAfter after(*this);
    // The control arrays are matched by index first, then single controls by address. A control
    // matching none of them still gets the redraw.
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
    // window (the options button opening its window) or the face itself (a
    // coin dropping): it only shows the face again.
    const ShowControlsAfter after(*this);
    // Unlike the other inputs, there is no guard here, for the reason given above.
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
    if (!form.enabled || !c.shown() || !c.live()) return;
    const ShowControlsAfter after(*this);
    if (&c == &betred) betred_Click();
    else if (&c == &betblack) betblack_Click();
    else if (&c == &cancelbet) cancelbet_Click();
    else if (int i = indexOf(suitbet, c)) suitbet_Click(i);
    else if (&c == &Btnreturn2game) Btnreturn2game_Click();
}

void vorel::mouseMove(Control& c)
{
    if (!form.enabled || !c.shown() || !c.live()) return;
    const ShowControlsAfter after(*this);
    if (int i = indexOf(l, c)) l_MouseMove(i);
}

void vorel::keyPress(int& keyAscii)
{
    if (!form.enabled) return;
    // 'm' and 'M' are decided by muteKey alone. A mute key therefore works where keyPreview, which
    // showcontrols takes from may(Action::Play), is off.
    if (keyAscii == 'm' || keyAscii == 'M') {
        if (!form.muteKey) return;
        const ShowControlsAfter after(*this);
        switchSound();
        return;
    }
    if (!form.keyPreview) return;
    const ShowControlsAfter after(*this);
    Form_KeyPress(keyAscii);
}

void vorel::menuClick(MenuItem& item)
{
    // The item must be both visible and enabled. showcontrols keeps each item's enabled flag in
    // step with the gate.
    if (!item.visible || !item.enabled || !form.enabled) return;
    const ShowControlsAfter after(*this);
    if (&item == &mnuexit) mnuexit_Click();
    else if (&item == &mnupaylines) mnupaylines_Click();
    else if (&item == &mnuptble) mnuptble_Click();
    else if (&item == &mnuhistory) mnuhistory_Click();
    else if (&item == &mnuabout) mnuabout_Click();
}

void vorel::timerTick(TimerId id)
{
    // A tick for a timer the machine has disabled is dropped.
    if (!timer(id).enabled()) return;
    const ShowControlsAfter after(*this);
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

void vorel::stepDue()
{
    const ShowControlsAfter after(*this);
    // The wait is cleared before its handler runs. A handler that calls waitFor therefore keeps
    // its new wait, and a later stray step runs nothing.
    const Wait what = std::exchange(wait_, Wait::None);
    switch (what) {
    case Wait::None: break;
    case Wait::SpinFrame: spinframe(); break;
    case Wait::FeatureOpening: finishgame(); break;
    case Wait::CardFrame: cardframe(); break;
    case Wait::LossShown: lossshown(); break;
    }
}

void vorel::waitFor(Wait what, int ms)
{
    // One wait at a time: a second call before the step replaces the first.
    wait_ = what;
    platform_.scheduleStep(ms);
}

// ------------------------------------------------------------ the mode -----

void vorel::enter(Mode next)
{
    // Entering the current mode changes nothing, not even resume_. A transition outside the
    // allowed ones is counted, not refused.
    if (next == mode_) return;
    if (!allowedTransition(mode_, next)) ++strayTransitions_;
    // Only Review and Window remember where they came from, for resume().
    if (next == Mode::Review || next == Mode::Window) resume_ = mode_;
    mode_ = next;
    showcontrols();
}

void vorel::resume()
{
    enter(resume_);
}

bool vorel::may(Action action) const
{
    // While any message box is open, only Exit is allowed.
    if (boxesOpen_ > 0) return action == Action::Exit;
    if (!permits(mode_, action, s.autoplaying > 0)) return false;
    const auto fits = [](std::int64_t credit) { return checked::fits<i32>(credit); };
    switch (action) {
    case Action::Play:
    case Action::AutoPress: return roomForGame(s.betperline);
    case Action::Note: return fits(std::int64_t{s.bank} + s.money.sum() + kNoteCredits);
    // No second coin while tmrcoins runs. Both coin and note need the bank, the held money and the
    // insert to fit in i32.
    case Action::Coin: return !tmrcoins.enabled() && fits(std::int64_t{s.bank} + s.money.sum() + kCoinCredits);
    case Action::GambleBet: return roomForStake(2);
    default: return true;
    }
}

bool vorel::roomForGame(int betperline) const
{
    // The bank, the held money and the most the game can win at this bet must fit together in i32.
    return checked::fits<i32>(std::int64_t{s.bank} + s.money.sum() + gameWinBound(s.lines, betperline));
}

bool vorel::roomForStake(int factor) const
{
    return checked::fits<i32>(std::int64_t{s.bank} + std::int64_t{s.money.stake()} * factor);
}

void vorel::showcontrols()
{
    // Each BET face plays at its own bet; the space bar at the current one.
    const bool play = permits(mode_, Action::Play, s.autoplaying > 0) && boxesOpen_ == 0;
    // Each bet level is gated by its own ladder bet, so a higher level can be off while a lower
    // one is on.
    for (int i = 1; i <= kBetLevels; ++i) {
        this->play[i].setEnabled(play && roomForGame(ladderBet(i)));
        pplay[i].setEnabled(play && roomForGame(ladderBet(i)));
    }
    form.keyPreview = may(Action::Play);
    form.muteKey = may(Action::Mute);
    for (Control& c : payline) c.setEnabled(may(Action::Lines));
    autoplayon.setEnabled(may(Action::AutoOn));
    autoplayoff.setEnabled(may(Action::AutoOff));
    coinsin.setEnabled(may(Action::Coin));
    notes.setEnabled(may(Action::Note));
    doublebutton.setEnabled(may(Action::GambleEnter));
    betred.setEnabled(may(Action::GambleBet));
    betblack.setEnabled(may(Action::GambleBet));
    for (Control& c : suitbet) c.setEnabled(may(Action::GambleBet) && roomForStake(4));
    cancelbet.setEnabled(may(Action::Collect));
    const bool reviewing = may(Action::Reviewing);
    for (Control& marker : l) marker.setEnabled(reviewing);
    Btnreturn2game.setEnabled(reviewing);
    const bool leave = may(Action::Window);
    btnoptions.setEnabled(leave);
    mnuabout.enabled = leave;
    mnuptble.enabled = leave;
    mnuhistory.enabled = leave;
    mnupaylines.enabled = may(Action::Review);
    mnuexit.enabled = may(Action::Exit);
    // A secondary window keeps the main one from taking input.
    form.enabled = mode_ != Mode::Window;
}

// ------------------------------------------------------ start and stop -----

void vorel::Form_Load()
{
    form.left = 0;
    form.top = 0;
    form.visible = true;
    sounds.load();

    s.playerslot = "1";
    LoadReport loaded;
    // Player slot 1 is always loaded first. The clock and the meters taken next are the baseline
    // the history view uses for run time and net play.
    loadplayer(platform_, s, 1, &loaded);
    runStart_ = platform_.clockSeconds();
    runMeters_ = s.money.meters();
    // The credit and its value in dollars, on view from the first frame.
    showcredit();
    // The reels as the player's last game left them.
    if (!s.history.games.empty()) {
        // The front of the history is the last game. A stop outside 1..kStops leaves that reel
        // where it is. A stop of 4 moves the reel to -7500 twips.
        const GameRecord& last = s.history.games.front();
        for (int r = 1; r <= kReels; ++r) {
            const int stop = last.stops[static_cast<std::size_t>(r - 1)];
            if (stop >= 1 && stop <= kStops) reel[r].move(0, -1875 * stop);
        }
    }
    // A pay of 0 becomes 100 and a speed below 1 becomes 1. Lines and bet are reset to 20 and 1
    // whatever the record held.
    if (s.machinepay == 0) s.machinepay = 100;
    if (s.reelspeed < 1) s.reelspeed = 1;
    s.lines = 20;
    s.betperline = 1;

    setMarkersForLines();

    form.width = 12000;
    form.left = 0;
    sounds.play(Sound::StartUp);
    showcontrols();
    // The report on the loaded record comes after the face has been drawn. tellRecord says nothing
    // when there are no findings.
    tellRecord(1, loaded);
}

void vorel::mnuexit_Click()
{
    sounds.play(Sound::ButtonClick);
    shutdown();
}

void vorel::Form_QueryUnload()
{
    // The exit menu plays the click, while a close from the window silences the sounds first. Both
    // then go through shutdown.
    sounds.stop();
    shutdown();
}

void vorel::shutdown()
{
    // A drawn card has already decided the stake; everything held is the
    // player's and goes into the credit before the record is written.
    s.money.settle(s);
    // saveForExit returns either once the record is saved or when the player chooses to quit. The
    // process ends in both cases.
    saveForExit();
    restoremode();
    platform_.endProcess();
}

MessageAnswer vorel::messageBox(const MessageBoxRequest& box)
{
    // The count is raised for as long as the box is open, which shuts every action but Exit in
    // may().
    const ScopedCount open(boxesOpen_);
    return platform_.messageBox(box);
}

void vorel::settleheldmoney()
{
    // With nothing held, nothing is settled or saved.
    if (s.money.empty()) return;
    s.money.settle(s);
    showcredit();
    saveplayer();
}

bool vorel::saveplayer()
{
    bool saved = false;
    // Held money is saved as settled credit in a copy, so the record has it while s still holds
    // it.
    if (s.money.empty()) {
        saved = machine::saveplayer(platform_, s);
    } else {
        MachineState settled = s;
        settled.money.settle(settled);
        saved = machine::saveplayer(platform_, settled);
    }
    // A success re-arms the failure notice, and a failure is told only once until then.
    reportSaveFailure(saved);
    return saved;
}

void vorel::playerchosen()
{
    // A new player starts a new baseline for the history's net.
    runMeters_ = s.money.meters();
}

std::int64_t vorel::featureWinShown() const
{
    // While the feature's opening wait is pending, the feature win shows as 0.
    return wait_ == Wait::FeatureOpening ? 0 : s.money.featureWonBy(s.freespin);
}

void vorel::showcredit()
{
    // The bank is shown twice: as a plain amount and in dollars.
    PANELBANK.setCaption(plainAmount(s.bank));
    Lblcredit.setCaption(dollars(s.bank));
}

} // namespace machine

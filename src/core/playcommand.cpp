// The bet and spin command: a press on a bet face sets the bet per line from
// the ladder and plays a whole game, from the credit test to the credited win.
#include "core/vorel.h"

#include "core/meters.h"
#include "reels/reeldata.h"

namespace machine {

int vorel::playButtonForBet() const
{
    return betLevel(s.betperline);
}

// Enabling follows the gate: where the mode forbids a game the buttons keep
// the state they have.
void vorel::setPlayButtons(bool enabled)
{
    if (enabled && !may(Action::Play)) return;
    for (Control& c : play) c.setEnabled(enabled);
    for (Control& c : pplay) c.setEnabled(enabled);
}

void vorel::setLineButtons(bool enabled)
{
    if (enabled && !may(Action::Lines)) return;
    for (Control& c : payline) c.setEnabled(enabled);
}

void vorel::offerplay()
{
    setPlayButtons(true);
    setLineButtons(true);
}

void vorel::keyson()
{
    if (may(Action::Play)) form.keyPreview = true;
}

void vorel::setMenus(bool enabled)
{
    if (enabled && !may(Action::Window)) return;
    mnupaylines.enabled = enabled;
    mnuabout.enabled = enabled;
    mnuptble.enabled = enabled;
    mnuhistory.enabled = enabled;
    btnoptions.setEnabled(enabled);
}

void vorel::pplay_MouseDown(int index)
{
    pplay[index].hide();
    play_Click(index);
}

void vorel::pplay_MouseUp(int index)
{
    pplay[index].show();
}

void vorel::play_Click(int index)
{
    // One game at a time, and none while money is at stake elsewhere.
    if (!may(Action::Play)) return;
    mode_ = Mode::Game;
    afterGame_ = Mode::Idle;
    pplay[index].hide();
    platform_.yield();
    sounds.play(Sound::ButtonClick);

    // Clear what is left of the previous game.
    s.gamewin = 0;
    s.wintotake = 0;
    s.wincount = 0;
    s.scatters = 0;
    s.featurecount = 0;
    s.featureonreel1 = 0;
    s.winstep = 0;
    s.flashline = 0;
    s.flashtick = 0;
    s.flashblink = 0;
    s.autotick = 0;
    s.freespin = 0;
    // Feature winnings not gambled straight away are no longer the stake.
    s.lastcollected = 0;
    s.betperline = static_cast<i16>(ladderBet(index));
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    Timerfeature.stop();
    Timerwincounter.stop();
    doublebutton.setEnabled(false);
    doublebutton.show();
    s.scattercell.fill(0);

    if (s.bank < s.totalBet()) {
        sounds.play(Sound::Refused);
        pannomoney.show();
        coinsin.setEnabled(true);
        notes.setEnabled(true);
        mnupaylines.enabled = true;
        mnuabout.enabled = true;
        mnuptble.enabled = true;
        mnuhistory.enabled = true;
        s.autoplaying = 0;
        // The offer of the last win is withdrawn with the gamble button.
        mode_ = Mode::Idle;
        platform_.yield();
        return;
    }

    // Lock the machine for the game.
    pannomoney.hide();
    coinsin.setEnabled(false);
    setPlayButtons(false);
    setLineButtons(false);
    btnoptions.setEnabled(false);
    notes.setEnabled(false);
    Timer4.stop();
    doublebutton.setEnabled(false);
    LABWIN.setCaption("Good Luck");
    lblwin.setCaption(" ");
    lbllast.setCaption(plainAmount(s.totalBet()));
    showcredit();
    Timerwincounter.stop();
    s.scattercell.fill(0);
    s.linekind.fill(0);

    reelstart();

    platform_.yield();
    // The game is over: idle, its win offered, or its feature running.
    if (mode_ == Mode::Game) mode_ = afterGame_;
    s.keybusy = 0;
    autoplayon.setEnabled(true);
    for (Control& marker : l) marker.setEnabled(false);
    if (s.autoplaying == 0) {
        offerplay();
        coinsin.setEnabled(true);
        notes.setEnabled(true);
    }
}

} // namespace machine

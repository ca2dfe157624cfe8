// The bet and spin command: a press on a bet face sets the bet per line from
// the ladder, tests the credit and starts the game; the game decides at once
// and its spin and its win follow on the machine's steps.
#include "machine/vorel.h"

#include "machine/meters.h"
#include "reels/reeldata.h"

namespace machine {

int vorel::playButtonForBet() const
{
    return betLevel(s.betperline);
}

void vorel::pplay_MouseDown(int index)
{
    pplay[index].hide();
    // The player's press; while autoplay runs, only autoplay presses.
    if (!may(Action::Play)) return;
    play_Click(index);
}

void vorel::pplay_MouseUp(int index)
{
    pplay[index].show();
}

void vorel::play_Click(int index)
{
    // One game at a time, and none while money is at stake elsewhere; while
    // autoplay runs, only its own press.
    if (!may(s.autoplaying > 0 ? Action::AutoPress : Action::Play) || !roomForGame(ladderBet(index))) return;
    enter(Mode::Game);
    pplay[index].hide();
    sounds.play(Sound::ButtonClick);

    // Clear what is left of the previous game.
    s.gamewin = 0;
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
    s.money.withdrawOffer();
    s.betperline = static_cast<i16>(ladderBet(index));
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    Timerfeature.stop();
    Timerwincounter.stop();
    doublebutton.show();
    s.scattercell.fill(0);

    if (s.bank < s.totalBet()) {
        sounds.play(Sound::Refused);
        pannomoney.show();
        // Autoplay ends with the credit.
        s.autoplaying = 0;
        tmrautospin.stop();
        // The offer of the last win is withdrawn with the gamble button.
        enter(Mode::Idle);
        return;
    }

    // The game.
    pannomoney.hide();
    Timer4.stop();
    LABWIN.setCaption("Good Luck");
    lblwin.setCaption(" ");
    lbllast.setCaption(plainAmount(s.totalBet()));
    showcredit();
    Timerwincounter.stop();
    s.scattercell.fill(0);
    s.linekind.fill(0);

    reelstart();
}

} // namespace machine

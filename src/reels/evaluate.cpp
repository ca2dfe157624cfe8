// The paid-game evaluation: the scatter and line pays, the bet and the
// statistics, the payout control, the spin, the opening of the feature or the
// win presentation, the win sound and autoplay's pause, and the crediting.
#include "core/vorel.h"

#include "core/checked.h"
#include "core/meters.h"

namespace machine {

namespace {

struct WinStep {
    i32 upTo; // the largest win of the step
    i16 autopause;
    SoundId sound;
};

// The fanfare and autoplay's pause by the size of the win.
constexpr WinStep kWinSteps[] = {
    {10, 20, SoundId::RESOURCE_ID_101},   {20, 20, SoundId::RESOURCE_ID_102},
    {50, 20, SoundId::RESOURCE_ID_103},   {100, 25, SoundId::RESOURCE_ID_104},
    {200, 35, SoundId::RESOURCE_ID_105},  {300, 40, SoundId::RESOURCE_ID_106},
    {450, 40, SoundId::RESOURCE_ID_107},  {600, 50, SoundId::RESOURCE_ID_108},
    {1000, 90, SoundId::RESOURCE_ID_109},
};

// The payout control's return ratio, in per cent, with this game counted: the
// feature is granted only while it does not exceed the payout level.
bool featureWithheld(const MachineState& s)
{
    if (s.wager <= 0) return true;
    const double ratio = (static_cast<double>(s.total) + 800.0 * s.betperline) / s.wager * 100.0;
    return ratio > s.machinepay;
}

} // namespace

void vorel::evaluate()
{
    const i32 bet = s.totalBet();
    // The payout control may withhold a triggered feature: the game is then
    // undone and played again with new stops, until a game stands.
    for (;;) {
        if (s.reelspeed == 0) s.reelspeed = 1;
        if (s.freespin < 1) s.wintotake = 0;
        s.gamblestake = 0;
        evaluatePaid(s, s.lines, s.betperline, s);

        const bool counted = checked::add(s.total, s.gamewin);
        const bool wagered = checked::add(s.wager, bet);
        const bool played = checked::add(s.games, 1);
        const bool taken = checked::sub(s.bank, bet);
        lbllast.setCaption(plainAmount(bet));

        if (s.featurecount > 1 && featureWithheld(s)) {
            s.featurecount = 0;
            s.featureonreel1 = 0;
            if (wagered) checked::sub(s.wager, bet);
            if (counted) checked::sub(s.total, s.gamewin);
            if (taken) checked::add(s.bank, bet);
            if (played) checked::sub(s.games, 1);
            s.gamewin = 0;
            s.scatters = 0;
            drawgame();
            continue;
        }
        break;
    }
    unsettledWin_ = s.featurecount > 1 ? 0 : s.gamewin;

    showcredit();
    platform_.yield();

    spinreels();
    tmrtick.start();

    if (s.featurecount > 1) {
        panfreespin.hide();
        tmrautospin.stop();
        labthiswin.show();
        LABLASTBET.hide();
        lbllast.setCaption("");
        tmrmovefish.start();
        form.keyPreview = false;
        sounds.play(SoundId::RESOURCE_ID_121);
        platform_.pause(3000);
        platform_.yield();
    }

    if (s.gamewin > 0) {
        Timerwincounter.start();
        Timer1.start();
        if (s.scatters > 1) Timer2.start();
        for (int i = 1; i <= 6; ++i) play[i].setEnabled(false);
        setLineButtons(false);
    }

    if (s.gamewin <= 0) {
        s.autopause = 5;
        s.winstep = 0;
    } else {
        SoundId fanfare = SoundId::RESOURCE_ID_111;
        s.autopause = 90;
        for (const WinStep& step : kWinSteps) {
            if (s.gamewin <= step.upTo) {
                fanfare = step.sound;
                s.autopause = step.autopause;
                break;
            }
        }
        sounds.play(fanfare);
    }

    if (s.featurecount < 2) {
        checked::add(s.bank, s.gamewin);
        unsettledWin_ = 0;
        LABWIN.setCaption(plainAmount(s.gamewin));
        lblwin.setCaption(dollars(s.gamewin));
        platform_.yield();
        if (s.autoplaying < 1) btnoptions.setEnabled(true);
        showcredit();
        if (s.gamewin < 1) LABWIN.setCaption("No Win");
        lblwin.setCaption(" ");
        if (s.gamewin > 0 && s.autoplaying < 1) {
            doublebutton.setEnabled(true);
            s.winstep = 1;
        }
        keeprecord();
        platform_.yield();
    } else {
        checked::add(s.howmanyspins, 1);
        Timer1.start();
        tmrautospin.stop();
        s.winstep = 1;
        checked::add(s.wintotake, s.gamewin);
        triggerWin_ = s.gamewin;
        s.scatters = 0;
        sounds.playLooped(SoundId::RESOURCE_ID_116);
        // The record waits for the feature's end: a run cut short before it
        // leaves the store as it was before this game.
        platform_.yield();
    }
}

} // namespace machine

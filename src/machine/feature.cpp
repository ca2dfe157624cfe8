// The free-spin feature: fifteen free games on the triggering stops, the
// seahorse walking one window cell per game, paced by the feature timer and
// credited when the last one is done.
#include "base/checked.h"
#include "machine/meters.h"
#include "machine/vorel.h"
#include "reels/freegames.h"

namespace machine {

namespace {

// Seconds before the next free game, by the last game's win.
int featureDelay(i32 gamewin)
{
    if (gamewin <= 0) return 2;
    if (gamewin <= 400) return 5;
    if (gamewin <= 1000) return 7;
    if (gamewin <= 1500) return 8;
    if (gamewin <= 2000) return 10;
    if (gamewin <= 5000) return 12;
    return 15;
}

} // namespace

void vorel::Timerfeature_Timer()
{
    if (mode_ != Mode::Feature) {
        Timerfeature.stop();
        return;
    }
    ++s.featuretick;
    if (s.featuretick < featureDelay(s.gamewin)) return;
    s.featuretick = 0;
    Timer2.stop();
    Timerwincounter.start();
    ++s.freespin;
    s.featureframe = 0;
    if (s.freespin <= kFreeGames) {
        reelstart();
        return;
    }

    // The feature is over: credit its winnings.
    sounds.play(Sound::FeatureEnded);
    form.keyPreview = true;
    s.featureframe = 0;
    s.freespin = 0;
    s.featurecount = 0;
    s.featureonreel1 = 0;
    Timerwincounter.stop();
    panfreespin.show();
    labthiswin.hide();
    LABLASTBET.show();
    tmrmovefish.stop();
    // Back to the game: the winnings are offered to the gamble unless
    // autoplay goes on.
    enter(s.autoplaying < 1 ? Mode::WinOffered : Mode::Idle);
    // The meters and markers of the paid game again: its bet, its lines.
    lbllast.setCaption(plainAmount(s.totalBet()));
    setMarkersForLines();
    for (Control& marker : l) marker.show();
    // The winnings held since the grant are credited; the triggering game's
    // win is in `total` already and is counted once.
    featureOnView_ = false;
    featureTotal_ = s.money.creditFeature(s);
    showOnView(OnView::FeatureEnd);
    ++partySerial_;
    if (!s.history.games.empty()) s.history.games.front().settledAt = platform_.clockSeconds();
    showcredit();
    Timerfeature.stop();
    Timer4.stop();
    Timer1.stop();
    for (Control& cover : flasher) cover.hide();
    if (s.autoplaying > 0) {
        tmrautospin.start();
        s.autopause = 80;
        tmrtick.start();
    }
    saveplayer();
}

void vorel::walk()
{
    s.scatters = 0;
    evaluateFree(s, s.lines, s.betperline, s);
    if (s.gamewin > 0) showOnView(OnView::FreeWin);
    Timer4.start();
    if (s.gamewin > 0) {
        Timer1.start();
        s.winstep = 1;
    }
}

} // namespace machine

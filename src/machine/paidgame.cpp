// A paid game from its stops to its credited win: the decision (pays, bet,
// statistics, payout control, the winnings held, the game recorded), the
// spin, the feature's opening or the win's presentation, the fanfare and
// autoplay's pause, and the crediting or the feature's start.
#include "machine/vorel.h"

#include <cmath>

#include "base/checked.h"
#include "machine/meters.h"
#include "reels/freegames.h"
#include "reels/payoutcontrol.h"
#include "reels/paytable.h"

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

} // namespace

bool vorel::decidegame()
{
    if (s.reelspeed == 0) s.reelspeed = 1;
    evaluatePaid(s, s.lines, s.betperline, s);
    const i32 bet = s.totalBet();

    // The payout control decides before any money moves: a withheld
    // feature's game is never counted, and is played again.
    if (s.featurecount > 1 && withholdsFeature(std::int64_t{s.total} + s.gamewin, std::int64_t{s.wager} + bet,
                                               s.betperline, s.machinepay)) {
        s.featurecount = 0;
        s.featureonreel1 = 0;
        s.gamewin = 0;
        s.scatters = 0;
        return false;
    }

    // The player's credit before this game, a coin still falling aside.
    const std::int64_t before = std::int64_t{s.bank} + s.money.sum() - s.money.coin();
    countgame();
    holdwinnings();
    recordgame(before);
    // A process killed from here on keeps this game as a close would.
    saveplayer();
    return true;
}

void vorel::countgame()
{
    const i32 bet = s.totalBet();
    s.money.stake(s, bet);
    lbllast.setCaption(plainAmount(bet));
}

void vorel::holdwinnings()
{
    const i32 scatterwin = scatterMultiplier(s.scatters) * s.totalBet();
    if (s.featurecount < 2) {
        s.money.holdWin(s, s.gamewin - scatterwin, scatterwin);
        return;
    }
    // Granted. Its free games replay these stops, so what it pays is known
    // now and held whole, the triggering win included; nothing that leaves
    // the cabinet is open until it has been paid.
    checked::add(s.howmanyspins, 1);
    s.money.grantFeature(s, s.gamewin - scatterwin, scatterwin, freeGameWins(s.stop, s.lines, s.betperline));
    enter(Mode::Feature);
}

void vorel::recordgame(std::int64_t creditBefore)
{
    GameRecord game;
    game.settledAt = platform_.clockSeconds();
    for (int k = 1; k <= kReels; ++k) game.stops[static_cast<std::size_t>(k - 1)] = s.stop[k];
    game.lines = s.lines;
    game.betperline = s.betperline;
    for (int line = 1; line <= kPaylines; ++line) game.linepay[static_cast<std::size_t>(line - 1)] = s.linepay[line];
    game.scatterwin = scatterMultiplier(s.scatters) * s.totalBet();
    game.feature = s.featurecount > 1;
    if (game.feature) game.featurewin = s.money.feature() - s.gamewin;
    game.creditBefore = creditBefore;
    game.creditAfter = creditBefore - s.totalBet() + s.gamewin + game.featurewin;
    s.history.add(game);
}

void vorel::evaluate()
{
    // The payout control may withhold a triggered feature: the game is then
    // played again with new stops, until a game stands.
    while (!decidegame()) drawgame();

    showcredit();
    spinreels();
}

void vorel::spinended()
{
    tmrtick.start();
    if (s.featurecount > 1) {
        openfeature();
        waitFor(Wait::FeatureOpening, 3000);
        return;
    }
    finishgame();
}

void vorel::finishgame()
{
    if (s.gamewin > 0) presentwin();
    winfanfare();
    if (s.featurecount < 2) creditwin();
    else startfeature();
    // The game is over: idle, its win offered, or its feature running.
    s.keybusy = 0;
}

void vorel::openfeature()
{
    panfreespin.hide();
    tmrautospin.stop();
    labthiswin.show();
    LABLASTBET.hide();
    lbllast.setCaption("");
    tmrmovefish.start();
    featureOnView_ = true;
    form.keyPreview = false;
    sounds.play(Sound::FeatureTriggered);
}

void vorel::presentwin()
{
    showOnView(OnView::PaidWin);
    if (partyOf(s.gamewin, s.totalBet()) != Party::None) ++partySerial_;
    Timerwincounter.start();
    Timer1.start();
    if (s.scatters > 1) Timer2.start();
}

void vorel::winfanfare()
{
    fanfareTenths_ = 0;
    if (s.gamewin <= 0) {
        s.autopause = 5;
        s.winstep = 0;
        return;
    }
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
    // Autoplay's next press would cut the fanfare with its click: it waits
    // for the fanfare to be heard whole.
    if (s.soundonoff == kTrue) fanfareTenths_ = static_cast<int>(std::ceil(soundFormat(fanfare).seconds * 10));
}

void vorel::creditwin()
{
    s.money.creditWin(s);
    LABWIN.setCaption(plainAmount(s.gamewin));
    lblwin.setCaption(dollars(s.gamewin));
    showcredit();
    if (s.gamewin < 1) LABWIN.setCaption("No Win");
    lblwin.setCaption(" ");
    // The win is offered to the gamble, unless autoplay goes on.
    const bool offered = s.gamewin > 0 && s.autoplaying < 1;
    if (offered) s.winstep = 1;
    enter(offered ? Mode::WinOffered : Mode::Idle);
    saveplayer();
}

void vorel::startfeature()
{
    Timer1.start();
    tmrautospin.stop();
    s.winstep = 1;
    s.scatters = 0;
    sounds.playLooped(Sound::FeatureTune);
}

} // namespace machine

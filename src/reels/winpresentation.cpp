// A win presented on two timers: the count-up runs the win meters up to the
// win, and the line flasher shows each winning payline in turn.
#include "core/checked.h"
#include "core/meters.h"
#include "core/vorel.h"
#include "reels/paylines.h"

namespace machine {

namespace {

// The count-up's next step by the amount shown so far, paid game or feature.
i16 countStep(i32 shown, bool feature)
{
    if (shown < 0) return 0;
    if (shown == 0) return feature ? 0 : 1;
    if (shown <= 200) return feature ? 1 : static_cast<i16>((shown - 1) / 50 + 1);
    if (shown <= 400) return static_cast<i16>((shown - 1) / 50 + 1);
    if (shown <= 1000) return 9;
    if (shown <= 1500) return 10;
    if (shown <= 2000) return 50;
    if (shown <= 5000) return 100;
    return 500;
}

// The reels of a winning run, by its kind.
bool runHoldsReel(int linekind, int reel)
{
    switch (linekind) {
    case 3: return reel <= 3;
    case 4: return reel <= 4;
    case 5: return true;
    case 7: return reel >= 3;
    case 8: return reel >= 2;
    default: return false;
    }
}

} // namespace

void vorel::Timerwincounter_Timer()
{
    Timerfeature.stop();
    if (s.featurecount <= 1) {
        if (s.winroll == 0) s.wincount = s.gamewin;
        checked::add(s.wincount, s.winstep);
        s.winstep = countStep(s.wincount, false);
        if (Timer1.enabled()) checked::mul(s.winstep, 3);
        if (s.wincount >= s.gamewin) {
            LABWIN.setCaption(plainAmount(s.gamewin));
            lblwin.setCaption(dollars(s.gamewin));
            showcredit();
            Timerwincounter.stop();
            s.wincount = 0;
            s.winstep = 0;
        } else {
            LABWIN.setCaption(plainAmount(s.wincount));
            lblwin.setCaption(dollars(s.wincount));
        }
        return;
    }

    // The feature always counts: its running total and this free game's win.
    checked::add(s.wincount, s.winstep);
    s.winstep = countStep(s.wincount, true);
    if (s.wincount >= s.gamewin) {
        LABWIN.setCaption(plainAmount(featureWinShown()));
        lblwin.setCaption(dollars(featureWinShown()));
        lbllast.setCaption(plainAmount(s.gamewin));
        Timerfeature.start();
        Timerwincounter.stop();
        s.wincount = 0;
        s.winstep = 0;
    } else {
        const std::int64_t shown = featureWinShown() - s.gamewin + s.wincount;
        LABWIN.setCaption(plainAmount(shown));
        lblwin.setCaption(dollars(shown));
        lbllast.setCaption(plainAmount(s.wincount));
    }
}

void vorel::Timer1_Timer()
{
    int won = 0;
    for (int line = 1; line <= s.lines; ++line) won += s.winline[line] >= 1;
    if (s.featurecount > 1) Timerfeature.start();
    if (won == 0) {
        Timer1.stop();
        return;
    }
    ++s.flashtick;
    ++s.flashblink;

    // The payline to show: the current one for nine ticks, then the next
    // winning one; after the last played payline, payline 1 again.
    for (;;) {
        if (s.flashline < 1 || s.flashline > s.lines) {
            s.flashline = 1;
            s.flashtick = 1;
            if (s.featurecount > 1) Timerfeature.start();
        }
        if (s.winline[s.flashline] >= 1 && s.flashtick <= 9) break;
        ++s.flashline;
        s.flashtick = 1;
    }
    if (s.flashblink > 1) s.flashblink = 0;
    if (s.flashtick == 9) s.flashblink = 0;

    l[s.flashline].setVisible(s.flashblink == 0);
    const auto cells = paylineCells(s.flashline);
    for (int reel = 1; reel <= kReels; ++reel) {
        if (!runHoldsReel(s.linekind[s.flashline], reel)) continue;
        const int cell = cells[static_cast<std::size_t>(reel - 1)];
        flasher[cell].setVisible(s.flashblink == 1 || cell == s.freespin);
    }
}

} // namespace machine

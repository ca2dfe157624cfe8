// A win presented on two timers: the count-up runs the win meters up to the
// win, and the line flasher shows each winning payline in turn; and the
// presentation the window draws over the reels, stated from the same state.
#include <algorithm>

#include "base/checked.h"
#include "machine/meters.h"
#include "machine/vorel.h"
#include "reels/freegames.h"
#include "reels/paylines.h"
#include "reels/paytable.h"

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

bool runHoldsReel(int linekind, int reel)
{
    const auto [first, last] = runReels(linekind);
    return first > 0 && reel >= first && reel <= last;
}

// How long a paid game's celebration stays after its win came on view, in
// tenths of a second, by its kind (it stays at least while the win counts).
int partyTenths(Party kind)
{
    switch (kind) {
    case Party::BigWin: return 30;
    case Party::SuperWin: return 40;
    case Party::MegaWin: return 50;
    default: return 0;
    }
}

} // namespace

std::array<int, 2> runReels(int linekind)
{
    switch (linekind) {
    case 3: return {1, 3};
    case 4: return {1, 4};
    case 5: return {1, 5};
    case 7: return {3, 5};
    case 8: return {2, 5};
    default: return {0, 0};
    }
}

Party partyOf(std::int64_t win, std::int64_t totalBet)
{
    if (totalBet <= 0 || win < 50 * totalBet) return Party::None;
    if (win < 150 * totalBet) return Party::BigWin;
    if (win < 500 * totalBet) return Party::SuperWin;
    return Party::MegaWin;
}

int featureEmphasis(std::int64_t win, std::int64_t totalBet)
{
    if (totalBet <= 0 || win < 25 * totalBet) return 1;
    return win < 100 * totalBet ? 2 : 3;
}

std::int64_t vorel::paidCounted() const
{
    // Before the count-up's first tick the meter still shows the whole win.
    if (!Timerwincounter.enabled() || s.wincount <= 0) return s.gamewin;
    return std::min<std::int64_t>(s.wincount, s.gamewin);
}

std::int64_t vorel::featureCounted() const
{
    if (!Timerwincounter.enabled()) return featureWinShown();
    return featureWinShown() - s.gamewin + std::clamp<std::int64_t>(s.wincount, 0, s.gamewin);
}

void vorel::showOnView(OnView what)
{
    onView_ = what;
    onViewTenths_ = 0;
}

Presentation vorel::presentation() const
{
    Presentation p;
    p.veil = pannomoney.shown();
    if (featureOnView_) {
        p.freeGame = std::clamp<int>(s.freespin, 0, kFreeGames);
        p.featureWin = featureCounted();
    }
    // The review screen draws its own lines over the reels.
    if (mode_ == Mode::Review) return p;
    switch (onView_) {
    case OnView::Nothing: break;
    case OnView::Lost: p.winLost = true; break;
    case OnView::FeatureEnd:
        p.party = {Party::FeatureWin, featureTotal_, featureTotal_, featureEmphasis(featureTotal_, s.totalBet()),
                   partySerial_};
        break;
    case OnView::PaidWin:
    case OnView::FreeWin: {
        for (int line = 1; line <= std::min<int>(s.lines, kPaylines); ++line) {
            if (s.winline[line] < 1) continue;
            const auto [first, last] = runReels(s.linekind[line]);
            if (first == 0) continue;
            ShownLine shown{line, s.linepay[line], first, last, {}, s.linekind[line] > 5};
            for (int reel = 1; reel <= kReels; ++reel)
                shown.rows[static_cast<std::size_t>(reel - 1)] = paylineRow(line, reel);
            p.lines.push_back(shown);
        }
        if (!p.lines.empty()) {
            const bool flashing = std::any_of(p.lines.begin(), p.lines.end(),
                                              [&](const ShownLine& l) { return l.line == s.flashline; });
            p.flashLine = flashing ? s.flashline : p.lines.front().line;
        }
        if (onView_ == OnView::FreeWin) break;
        if (const int times = scatterMultiplier(s.scatters); times > 0) {
            for (int r = 1; r <= kReels; ++r) {
                const int c = s.scattercell[r];
                if (flasher.has(c) && cellReel(c) == r) p.scatterCells.push_back(c);
            }
            p.scatterPay = times * s.totalBet();
        }
        const Party kind = s.featurecount > 1 ? Party::None : partyOf(s.gamewin, s.totalBet());
        if (kind != Party::None && (Timerwincounter.enabled() || onViewTenths_ < partyTenths(kind)))
            p.party = {kind, paidCounted(), s.gamewin, static_cast<int>(kind), partySerial_};
        break;
    }
    }
    return p;
}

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
        const std::int64_t shown = featureCounted();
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

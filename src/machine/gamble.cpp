// The double-up gamble on a drawn ace: colour pays twice the stake, suit four
// times; a loss forfeits it; collect puts it back in the credit. The last five
// cards drawn stay on view in the history row.
#include "base/checked.h"
#include "machine/meters.h"
#include "machine/vorel.h"

namespace machine {

namespace {

constexpr int kCardBack = 10;
constexpr int kFirstPeel = 11;
constexpr int kLastPeel = 24;

bool isRed(int card) { return card == 1 || card == 3; }

} // namespace

void vorel::showstake()
{
    const std::int64_t stake = s.money.stake();
    risklab.setCaption("At Risk  " + plainAmount(stake));
    if (checked::fits<i32>(2 * stake)) lblblackred.setCaption("Black/Red Win = " + plainAmount(2 * stake));
    if (checked::fits<i32>(4 * stake)) lblsuit.setCaption("Suit Win = " + plainAmount(4 * stake));
}

void vorel::doublebutton_MouseDown()
{
    if (!may(Action::GambleEnter)) return;
    doublebutton.hide();
    sounds.play(Sound::ButtonClick);
    piccardholder.setPicture(listPicture("imagelistcards", kCardBack));
    for (int i = 1; i <= kSuits; ++i) suitbet[i].setPicture(listPicture("imagelistcards", i + 5));
    // The win becomes the stake: its lines, scatters and celebration leave
    // the reels, and no cell blinks beside the panel.
    showOnView(OnView::Nothing);
    Timer1.stop();
    Timer2.stop();
    for (Control& cover : flasher) cover.hide();
    for (Control& marker : l) marker.show();
    Timer4.stop();
    Timerwincounter.stop();
    pandouble.show();
    gamblewin.hide();
    gamblelose.hide();

    // The win offered (a feature's winnings, else the game's) leaves the
    // credit while it is at risk; it is held, still the player's, until a
    // card decides it or the player collects.
    s.money.stakeGamble(s, s.gamewin);
    LABWIN.setCaption(plainAmount(s.money.stake()));
    lblwin.setCaption(dollars(s.money.stake()));
    showstake();
    lblblackred.show();
    lblsuit.show();
    showcredit();
    // Nothing leaves the cabinet while the stake is out.
    enter(Mode::Gamble);
}

void vorel::doublebutton_MouseUp()
{
    doublebutton.show();
}

void vorel::revealcard(int card, bool won, bool suit, SoundId sound, int frameMs)
{
    reveal_ = {card, won, suit, sound, frameMs, kCardBack};
    cardframe();
}

void vorel::cardframe()
{
    const machine::Picture face = listPicture("imagelistcards", reveal_.card);
    if (reveal_.frame > kLastPeel) {
        piccardholder.setPicture(face);
        cardshown();
        return;
    }
    machine::Picture frame = listPicture("imagelistcards", reveal_.frame);
    if (reveal_.frame >= kFirstPeel) frame.under = face.name;
    piccardholder.setPicture(frame);
    platform_.present();
    ++reveal_.frame;
    waitFor(Wait::CardFrame, reveal_.frameMs);
}

void vorel::cardshown()
{
    if (!reveal_.suit) recordcard(reveal_.card + 5);
    if (reveal_.won) gamblewon(reveal_.sound);
    else gamblelost();
}

void vorel::recordcard(int suitPicture)
{
    // The count runs 1 .. 2 x slots, then turns from one more back to
    // slots + 1: the first cards fill the row, later ones turn the ring.
    constexpr int kSlots = kHistorySlots;
    if (s.gamblecount > 2 * kSlots) s.gamblecount = kSlots + 1;
    const int n = s.gamblecount;
    if (n >= 1 && n <= kSlots) {
        historypic[n].setPicture(listPicture("imagelistcards", suitPicture));
        historypic[n].show();
        return;
    }
    if (n <= kSlots || n > 2 * kSlots) return;
    // The slots form a ring: the oldest card's slot takes the new card and
    // moves to the right end; the others shift one place left.
    const int oldest = n - kSlots;
    for (int place = 1; place <= kSlots; ++place) {
        const int slot = (oldest + place - 1) % kSlots + 1;
        historypic[slot].move(historyLeft(place), kHistoryTop);
    }
    historypic[oldest].setPicture(listPicture("imagelistcards", suitPicture));
}

int vorel::drawcard()
{
    // From the draw to the end of the reveal the gamble takes no other bet
    // and no collect.
    enter(Mode::GambleBusy);
    sounds.play(Sound::ButtonClick);
    gamblewin.hide();
    checked::add(s.gamblecount, 1);
    risklab.setCaption("At Risk  " + plainAmount(s.money.stake()));
    return platform_.random(4) + 1;
}

void vorel::decidecard(char bet, int card, bool won, int factor)
{
    // The card decides the stake the moment it is drawn; the reveal only
    // shows it. The gate lets a bet be made only while the credit has room
    // for what it can win.
    const i32 before = s.money.stake();
    if (won) s.money.gambleWon(s, factor);
    else s.money.gambleLost(s);
    if (!s.history.games.empty()) {
        GameRecord game = s.history.games.front();
        game.cards.push_back({bet, static_cast<std::int8_t>(card), won});
        game.creditAfter += s.money.stake() - before;
        game.settledAt = platform_.clockSeconds();
        s.history.amendNewest(game);
    }
    saveplayer();
}

void vorel::colourbet(bool red)
{
    if (!may(Action::GambleBet)) return;
    const int card = drawcard();
    const bool won = isRed(card) == red;
    decidecard(red ? 'R' : 'B', card, won, 2);
    revealcard(card, won, false, red ? Sound::GambleWonRed : Sound::GambleWonBlack, 10);
}

void vorel::betred_Click() { colourbet(true); }

void vorel::betblack_Click() { colourbet(false); }

void vorel::suitbet_Click(int index)
{
    if (!may(Action::GambleBet) || !roomForStake(4)) return;
    const int card = drawcard();
    const bool won = card == index;
    decidecard(static_cast<char>('0' + index), card, won, 4);
    recordcard(card + 5); // the suit shows while the card is still uncovered
    revealcard(card, won, true, Sound::GambleWonSuit, 50);
}

void vorel::gamblewon(SoundId sound)
{
    sounds.play(sound);
    showstake();
    gamblewin.show();
    gamblewin.move(700, 5000);
    enter(Mode::Gamble);
}

void vorel::gamblelost()
{
    showOnView(OnView::Lost);
    sounds.play(Sound::GambleLost);
    gamblelose.show();
    gamblelose.move(700, 5000);
    lblblackred.hide();
    lblsuit.hide();
    risklab.setCaption("No Win  ");
    // The lost win is no longer shown: its lines, their pays, its scatters.
    Timer1.stop();
    Timer2.stop();
    for (Control& cover : flasher) cover.hide();
    for (Control& marker : l) marker.show();
    platform_.present();
    waitFor(Wait::LossShown, 3000);
}

void vorel::lossshown()
{
    pandouble.hide();
    showcredit();
    LABWIN.setCaption("No Win");
    lblwin.setCaption(" ");
    reopenaftergamble();
}

void vorel::reopenaftergamble()
{
    enter(Mode::Idle);
    ++form.focusRequests;
    saveplayer();
}

void vorel::cancelbet_Click()
{
    if (!may(Action::Collect)) return;
    pandouble.hide();
    // The stake comes back; the statistic gains what the gamble added to the
    // amount it started from. The gate let no bet be made whose win the
    // credit could not take, so it always fits.
    const i32 collected = s.money.stake();
    s.money.collect(s);
    sounds.play(Sound::GambleCollected);
    showcredit();
    LABWIN.setCaption(plainAmount(collected));
    lblwin.setCaption(dollars(collected));
    reopenaftergamble();
}

} // namespace machine

// The double-up gamble on a drawn ace: colour pays twice the stake, suit four
// times; a loss forfeits it; collect puts it back in the credit. The last five
// cards drawn stay on view in the history row.
#include "core/checked.h"
#include "core/meters.h"
#include "core/vorel.h"

namespace machine {

namespace {

constexpr int kCardBack = 10;
constexpr int kFirstPeel = 11;
constexpr int kLastPeel = 24;

bool isRed(int card) { return card == 1 || card == 3; }

} // namespace

void vorel::showstake()
{
    risklab.setCaption("At Risk  " + plainAmount(s.gamblestake));
    const std::int64_t stake = s.gamblestake;
    if (checked::fits<i32>(2 * stake)) lblblackred.setCaption("Black/Red Win = " + plainAmount(2 * stake));
    if (checked::fits<i32>(4 * stake)) lblsuit.setCaption("Suit Win = " + plainAmount(4 * stake));
}

void vorel::doublebutton_MouseDown()
{
    if (!may(Action::GambleEnter)) return;
    // Opening: no bet and no collect until the panel is open.
    mode_ = Mode::GambleBusy;
    doublebutton.hide();
    doublebutton.setEnabled(false);
    platform_.yield();
    sounds.play(Sound::ButtonClick);
    piccardholder.setPicture(listPicture("imagelistcards", kCardBack));
    for (int i = 1; i <= kSuits; ++i) suitbet[i].setPicture(listPicture("imagelistcards", i + 5));
    for (Control& cover : flasher) cover.hide();
    Timer4.stop();
    Timerwincounter.stop();
    coinsin.setEnabled(false);
    betred.setEnabled(true);
    betblack.setEnabled(true);
    cancelbet.setEnabled(true);
    pandouble.show();
    gamblewin.hide();
    gamblelose.hide();
    setLineButtons(false);
    setPlayButtons(false);
    setMenus(false); // nothing leaves the cabinet while the stake is out

    s.gamblestake = s.gamewin;
    if (s.lastcollected > 0) s.gamblestake = s.lastcollected;
    s.lastcollected = 0;
    LABWIN.setCaption(plainAmount(s.gamblestake));
    lblwin.setCaption(dollars(s.gamblestake));
    showstake();
    lblblackred.show();
    lblsuit.show();
    // The stake leaves the credit while it is at risk; it is held, still
    // the player's, until a card decides it or the player collects.
    if (checked::sub(s.bank, s.gamblestake)) {
        held_.stake = held_.stakeCounted = s.gamblestake;
        held_.stakePlayed = false;
    }
    showcredit();
    form.keyPreview = false;
    mode_ = Mode::Gamble;
    platform_.yield();
}

void vorel::doublebutton_MouseUp()
{
    doublebutton.show();
}

void vorel::revealcard(int card, int frameMs)
{
    const machine::Picture face = listPicture("imagelistcards", card);
    for (int k = kCardBack; k <= kLastPeel; ++k) {
        machine::Picture frame = listPicture("imagelistcards", k);
        if (k >= kFirstPeel) frame.under = face.name;
        else frame.under.clear();
        piccardholder.setPicture(frame);
        platform_.yield();
        platform_.present();
        platform_.pause(frameMs);
    }
    piccardholder.setPicture(face);
    platform_.yield();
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
    mode_ = Mode::GambleBusy;
    sounds.play(Sound::ButtonClick);
    gamblewin.hide();
    checked::add(s.gamblecount, 1);
    risklab.setCaption("At Risk  " + plainAmount(s.gamblestake));
    return platform_.random(4) + 1;
}

void vorel::decidecard(char bet, int card, bool won, int factor)
{
    // The card decides the stake the moment it is drawn; the reveal only
    // shows it. A stake that would overflow stays as it was.
    const i32 before = held_.stake;
    if (!held_.stakePlayed) {
        held_.stakePlayed = true;
        s.meters.gamblestaked += before;
    }
    if (!won) {
        held_.stake = 0;
        s.meters.gamblelost += before;
    } else {
        checked::mul(held_.stake, factor);
        s.meters.gamblewon += held_.stake - before;
    }
    if (!s.history.games.empty()) {
        GameRecord game = s.history.games.front();
        game.cards.push_back({bet, static_cast<std::int8_t>(card), won});
        game.creditAfter += held_.stake - before;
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
    revealcard(card, 10);
    recordcard(card + 5);
    if (won) gamblewon(red ? Sound::GambleWonRed : Sound::GambleWonBlack);
    else gamblelost();
}

void vorel::betred_Click() { colourbet(true); }

void vorel::betblack_Click() { colourbet(false); }

void vorel::suitbet_Click(int index)
{
    if (!may(Action::GambleBet)) return;
    const int card = drawcard();
    const bool won = card == index;
    decidecard(static_cast<char>('0' + index), card, won, 4);
    recordcard(card + 5); // the suit shows while the card is still uncovered
    revealcard(card, 50);
    if (won) gamblewon(Sound::GambleWonSuit);
    else gamblelost();
}

void vorel::gamblewon(SoundId sound)
{
    sounds.play(sound);
    s.gamblestake = held_.stake;
    betred.setEnabled(true);
    betblack.setEnabled(true);
    cancelbet.setEnabled(true);
    showstake();
    gamblewin.show();
    gamblewin.move(700, 5000);
    mode_ = Mode::Gamble;
}

void vorel::gamblelost()
{
    held_.settleStake(s); // nothing comes back
    doublebutton.setEnabled(false);
    sounds.play(Sound::GambleLost);
    gamblelose.show();
    gamblelose.move(700, 5000);
    lblblackred.hide();
    lblsuit.hide();
    risklab.setCaption("No Win  ");
    betred.setEnabled(false);
    betblack.setEnabled(false);
    cancelbet.setEnabled(false);
    platform_.yield();
    platform_.present();
    platform_.pause(3000);
    pandouble.hide();
    showcredit();
    LABWIN.setCaption("No Win");
    lblwin.setCaption(" ");
    reopenaftergamble();
}

void vorel::reopenaftergamble()
{
    mode_ = Mode::Idle;
    setMenus(true);
    setLineButtons(true);
    setPlayButtons(true);
    coinsin.setEnabled(true);
    ++form.focusRequests;
    keyson();
    saveplayer();
}

void vorel::cancelbet_Click()
{
    if (!may(Action::GambleBet)) return;
    pandouble.hide();
    doublebutton.setEnabled(false);
    // The stake comes back; the statistic gains what the gamble added to the
    // amount it started from.
    held_.settleStake(s);
    sounds.play(Sound::GambleCollected);
    showcredit();
    LABWIN.setCaption(plainAmount(s.gamblestake));
    lblwin.setCaption(dollars(s.gamblestake));
    reopenaftergamble();
}

} // namespace machine

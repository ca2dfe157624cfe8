// Credit input: a coin of 25 credits with its short drop, a note of 5000.
#include "machine/vorel.h"

namespace machine {

void vorel::coinsin_MouseDown()
{
    coinsin.hide();
    // A drop already running is not restarted and brings one coin only.
    if (!may(Action::Coin) || tmrcoins.enabled()) return;
    // The coin is the player's from the moment it drops: it is held, and
    // saved with the record, until it lands.
    s.money.holdCoin(kCoinCredits);
    tmrcoins.start();
    saveplayer();
}

void vorel::coinsin_MouseUp()
{
    coinsin.show();
}

void vorel::tmrcoins_Timer()
{
    ++s.cointicks;
    if (s.cointicks >= 3) {
        tmrcoins.stop();
        s.cointicks = 0;
        s.coinphase = 0;
        dollar1.hide();
        halfcoin1.hide();
        return;
    }
    ++s.coinphase;
    if (s.coinphase > 2) s.coinphase = 1;
    if (s.coinphase == 1) {
        dollar1.show();
        halfcoin1.hide();
    }
    if (s.coinphase == 2) {
        // The coin lands.
        sounds.play(Sound::CoinLands);
        dollar1.hide();
        halfcoin1.show();
        pannomoney.hide();
        s.money.landCoin(s);
        showcredit();
        ++form.focusRequests;
        saveplayer();
    }
}

void vorel::notes_MouseDown()
{
    notes.hide();
    if (!may(Action::Note)) return; // no notes during the feature
    sounds.play(Sound::ButtonClick);
    sounds.stop();
    s.money.creditNote(s, kNoteCredits);
    pannomoney.hide();
    showcredit();
    saveplayer();
}

void vorel::notes_MouseUp()
{
    notes.show();
}

} // namespace machine

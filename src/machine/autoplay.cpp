// Autoplay: game after game at the current bet, with a pause after each game
// chosen by the size of its win; everything else is locked while it runs.
#include "machine/vorel.h"
#include "machine/playerstore.h"

namespace machine {

namespace {

MessageBoxRequest autoplayNotice()
{
    MessageBoxRequest box;
    box.text = " ..............PLEASE READ.................\r"
               " When you use this function all other Functions are\r"
               "   unavailable to you until you turn the Autoplay OFF \r"
               " To turn Autoplay OFF Click on the Autoplayoff button.\r"
               "  \r"
               "  This message will not appear again";
    box.title = "RODER_vorel";
    box.icon = MessageIcon::Information;
    box.buttons = MessageButtons::Ok;
    return box;
}

} // namespace

void vorel::autoplayon_MouseDown()
{
    if (!may(Action::AutoOn)) return;
    // Autoplay withdraws the offer of the last win.
    if (mode_ == Mode::WinOffered) enter(Mode::Idle);
    autoplayon.hide();

    // The notice is shown once per store, ever.
    readnotice(platform_, s.noticeshown);
    if (s.noticeshown == 0) messageBox(autoplayNotice());
    s.noticeshown = kTrue;
    if (!writenotice(platform_)) reportNoticeFailure();

    tmrautospin.start();
    s.autoplaying = 10;
    // The first game at once; during a game, as soon as it is over.
    if (const int button = playButtonForBet()) play_Click(button);
}

void vorel::autoplayon_MouseUp()
{
    autoplayon.show();
}

void vorel::autoplayoff_MouseDown()
{
    if (!may(Action::AutoOff)) return;
    autoplayoff.hide();
    s.autoplaying = 0;
    tmrautospin.stop();
    // A feature's winnings credited under autoplay, with no game since, are
    // offered to the gamble now.
    if (mode_ == Mode::Idle && s.money.offered() > 0) enter(Mode::WinOffered);
}

void vorel::autoplayoff_MouseUp()
{
    autoplayoff.show();
}

void vorel::tmrautospin_Timer()
{
    if (s.autoplaying > 0 && s.autotick >= s.autopause && s.autotick >= fanfareTenths_ && may(Action::AutoPress)) {
        s.autotick = 0;
        if (const int button = playButtonForBet()) play_Click(button);
    }
}

} // namespace machine

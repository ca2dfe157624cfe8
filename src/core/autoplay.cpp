// Autoplay: game after game at the current bet, with a pause after each game
// chosen by the size of its win; everything else is locked while it runs.
#include "core/vorel.h"
#include "players/playerstore.h"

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
    if (mode_ == Mode::WinOffered) mode_ = Mode::Idle;
    if (afterGame_ == Mode::WinOffered) afterGame_ = Mode::Idle;
    autoplayon.hide();
    form.keyPreview = false;
    doublebutton.setEnabled(false);
    btnoptions.setEnabled(false);
    platform_.yield();

    // The notice is shown once per store, ever.
    readnotice(platform_, s.noticeshown);
    if (s.noticeshown == 0) messageBox(autoplayNotice());
    s.noticeshown = kTrue;
    writenotice(platform_);

    tmrautospin.start();
    mnupaylines.enabled = false;
    mnuabout.enabled = false;
    btnoptions.setEnabled(false);
    notes.setEnabled(false);
    coinsin.setEnabled(false);
    mnuptble.enabled = false;
    mnuhistory.enabled = false;
    s.autoplaying = 10;
    autoplayoff.setEnabled(true);
    if (const int button = playButtonForBet()) play_Click(button);
}

void vorel::autoplayon_MouseUp()
{
    autoplayon.show();
}

void vorel::autoplayoff_MouseDown()
{
    autoplayoff.hide();
    platform_.yield();
    setMenus(true);
    notes.setEnabled(true);
    coinsin.setEnabled(true);
    s.autoplaying = 0;
    offerplay();
    coinsin.setEnabled(true);
    notes.setEnabled(true);
    tmrautospin.stop();
    keyson();
}

void vorel::autoplayoff_MouseUp()
{
    autoplayoff.show();
}

void vorel::tmrautospin_Timer()
{
    if (s.autoplaying > 0 && s.autotick >= s.autopause && may(Action::Play)) {
        s.autotick = 0;
        if (const int button = playButtonForBet()) play_Click(button);
    }
}

} // namespace machine

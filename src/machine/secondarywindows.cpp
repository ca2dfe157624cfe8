// Opening and closing the secondary windows from the main one, and the
// large-screen switch.
#include "machine/vorel.h"
#include "machine/optionswindow.h"

namespace machine {

void vorel::btnoptions_MouseDown()
{
    btnoptions.hide();
    if (!may(Action::Window)) return;
    // A window closed while one of its own handlers waits on a message box is
    // opened again only once that handler has returned.
    if (options_ && options_->running()) return;
    // A coin still falling is the current player's before the window can
    // change the player.
    settleheldmoney();
    enter(Mode::Window);
    sounds.play(Sound::ButtonClick);
    options_ = std::make_unique<frmvoreloptions>(*this, platform_);
    // The window comes up showing the loaded player.
    options_->Form_Load();
    platform_.showWindow(WindowId::Options);
}

void vorel::btnoptions_MouseUp()
{
    btnoptions.show();
}

void vorel::mnuptble_Click()
{
    if (!may(Action::Window)) return;
    enter(Mode::Window);
    sounds.play(Sound::ButtonClick);
    pannomoney.hide();
    platform_.showWindow(WindowId::PayTable);
}

void vorel::mnuabout_Click()
{
    if (!may(Action::Window)) return;
    enter(Mode::Window);
    sounds.play(Sound::ButtonClick);
    platform_.showWindow(WindowId::About);
}

void vorel::mnuhistory_Click()
{
    if (!may(Action::Window)) return;
    // Nothing is held here but a falling coin: the record is whole.
    settleheldmoney();
    enter(Mode::Window);
    sounds.play(Sound::ButtonClick);
    const std::string player = s.currentplayer.empty() ? "Vacant" : upperName(s.currentplayer);
    historyView_ = historyView(player, s.bank, s.money.meters(), s.history, platform_.clockSeconds() - runStart_,
                               playedNet(runMeters_, s.money.meters()));
    platform_.showWindow(WindowId::History);
}

void vorel::closeWindow(WindowId id)
{
    if (id == WindowId::Options) {
        if (options_) options_->Form_QueryUnload();
        showcontrols();
        return;
    }
    platform_.unloadWindow(id);
    windowclosed(id);
}

void vorel::windowclosed(WindowId id)
{
    if (mode_ == Mode::Window) {
        // Closing the options window withdraws the offer of the last win.
        if (id == WindowId::Options) enter(Mode::Idle);
        else resume();
    }
    showcontrols();
}

void vorel::changemode(int, int)
{
    form.largeScreen = true;
}

void vorel::restoremode()
{
    form.largeScreen = false;
}

} // namespace machine

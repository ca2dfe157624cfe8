// Opening and closing the secondary windows from the main one, and the
// large-screen switch.
#include "core/vorel.h"

namespace machine {

void vorel::btnoptions_MouseDown()
{
    btnoptions.hide();
    // Not while free games run or a gamble is open.
    if (s.freespin >= 1 || pandouble.visible()) return;
    sounds.play(SoundId::RESOURCE_ID_117);
    doublebutton.setEnabled(false);
    form.enabled = false;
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
    if (s.freespin >= 1) return;
    sounds.play(SoundId::RESOURCE_ID_117);
    pannomoney.hide();
    form.enabled = false;
    platform_.showWindow(WindowId::PayTable);
}

void vorel::mnuabout_Click()
{
    if (s.freespin >= 1) return;
    sounds.play(SoundId::RESOURCE_ID_117);
    form.enabled = false;
    platform_.showWindow(WindowId::About);
}

void vorel::closeWindow(WindowId id)
{
    if (id == WindowId::Options) {
        if (options_) options_->Form_QueryUnload();
        return;
    }
    platform_.unloadWindow(id);
    form.enabled = true;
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

// `frmvoreloptions`: the options window as a model — player slots, the name
// box, the player's statistics, the options (payout level, reel speed, sound,
// win count-up), deleting a player's details and the screen size. Every way
// out saves the player's record. The window's own controls are plain data;
// the desktop dialog mirrors them and forwards its events here.
#pragma once

#include <array>
#include <string>

#include "base/array1.h"
#include "machine/machinestate.h"
#include "machine/spin.h"
#include "machine/playerstore.h"
#include "reels/payoutcontrol.h"

namespace machine {

class vorel;
class Platform;

struct OptionButton {
    std::string caption;
    bool value = false; // selected
};

class frmvoreloptions {
public:
    frmvoreloptions(vorel& main, Platform& platform);

    // The window's controls.
    std::string caption = "Vorel Options";
    std::string player1; // the name box
    int nameFocusRequests = 0;
    std::string lblplayername;
    std::string lblcurrentplayer;
    Array1<OptionButton, kPlayerSlots> machine; // the player slots
    std::string lblgames, lblwager, lbltotalwon, lblwinlose, lblreturned, lblinvested, lblfreespins;
    Array1<OptionButton, 2> wincounter;       // 1 on, 2 off
    Array1<OptionButton, 2> sounds;           // 1 on, 2 off
    int volume = 0;                           // the volume slider, in percent
    std::array<OptionButton, kReelSpeeds.size()> setspeed; // 0..4: speeds 1, 2, 4, 8, 10
    std::string fastslow;
    std::string speedlab;
    std::array<OptionButton, kPayoutLevels.size()> Amtpayout; // 0..2: 100, 150, 180
    std::string Text1;
    bool loaded = false;

    // Handlers.
    void Form_Load();
    void machine_Click(int index);
    // The name box's key press; `key` is the character typed (13 is Enter).
    // Returns false when the key is consumed.
    bool player1_KeyPress(int key);
    void Amtpayout_Click(int index);
    void setspeed_Click(int index);
    void sounds_Click(int index);
    // The volume slider moved: the player's master volume, heard at once on
    // a click when the sound is on.
    void volume_Change(int percent);
    void wincounter_Click(int index);
    void Btndeletedetails_Click();
    void btnokplayer_Click();
    void cmdlargescreen_Click();
    void cmdorigonal_Click();
    // The window's close request (close box, or unloading it from code).
    void Form_QueryUnload();

    // A handler of this window is still running (it waits on a message box):
    // the window may close meanwhile, but its model lives on until the
    // handler returns.
    bool running() const { return running_ > 0; }

private:
    // Selecting an option from code runs its click handler, as a click does.
    void selectSlot(int index);
    void selectCounter();
    void selectSpeed();
    void selectPayout();
    void selectSound();
    enum class Moment { Opening, SlotChange };
    void writeStatistics(Moment when);
    void showPlayerOnMain();
    void unload();

    vorel& main_;
    Platform& platform_;
    MachineState& s_;
    int running_ = 0;
};

// The number of characters (not bytes) of a UTF-8 text.
std::size_t characterCount(const std::string& utf8);

// The name as every display shows it: every letter upper-cased.
std::string upperName(const std::string& name);

} // namespace machine

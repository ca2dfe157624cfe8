// The options window's handlers.
#include "machine/optionswindow.h"

#include <algorithm>
#include <cmath>

#include "machine/meters.h"
#include "base/platform.h"
#include "base/scopedcount.h"
#include "machine/vorel.h"
#include "players/casemap.h"
#include "machine/playerstore.h"

namespace machine {

namespace {

// The Enter key's code, which alone submits the name in `player1_KeyPress`.
constexpr int kEnter = 13;
// The name limit, counted in characters, not bytes.
constexpr std::size_t kLongestName = 12;

// Builds the information box used for the name and resolution notices.
MessageBoxRequest notice(const char* text)
{
    MessageBoxRequest box;
    box.text = text;
    box.title = "Roder_vorel";
    box.icon = MessageIcon::Information;
    return box;
}

// Zero-based group: an index outside 0..N-1, such as -1, clears every button.
template <std::size_t N>
void selectOnly(std::array<OptionButton, N>& group, int index)
{
    for (std::size_t i = 0; i < N; ++i) group[i].value = static_cast<int>(i) == index;
}

// One-based group: an index outside 1..N clears every button.
template <int N>
void selectOnly(Array1<OptionButton, N>& group, int index)
{
    for (int i = 1; i <= N; ++i) group[i].value = i == index;
}

} // namespace

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point counts
// once: "Zoë" is 4 bytes and 3 characters.
std::size_t characterCount(const std::string& utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string upperName(const std::string& name)
{
    return upperUtf8(name);
}

// `s_` refers to the main window's state, so every handler here writes the live player record.
frmvoreloptions::frmvoreloptions(vorel& main, Platform& platform) : main_(main), platform_(platform), s_(main.s)
{
    lblplayername = "Input Player Name" + std::string(34, ' ') + "Then Enter";
    sounds[1].caption = " ON";
    sounds[2].caption = " OFF";
    for (std::size_t i = 0; i < setspeed.size(); ++i) setspeed[i].caption = std::to_string(i + 1);
    fastslow = "<<<Faster" + std::string(23, ' ') + "Slower>>>";
    Amtpayout[0].caption = "Realistic";
    Amtpayout[1].caption = "Loose";
    Amtpayout[2].caption = "Dream Machine !!";
    Text1 = "Note :- Some machines \nmay not support this \noption.";
    for (OptionButton& slot : machine) slot.caption = " ";
}

void frmvoreloptions::Form_Load()
{
    const ScopedCount running(running_);
    loaded = true;
    // Saving first makes the slot names read below include the current player's latest record.
    main_.saveplayer();
    for (int i = 1; i <= kPlayerSlots; ++i) {
        const std::string name = playername(platform_, i);
        machine[i].caption = name.empty() ? "Vacant" : upperName(name);
    }
    // A player slot that yields 0 selects no slot and loads nothing.
    if (const int slot = slotNumber(s_.playerslot)) selectSlot(slot);
    selectCounter();
    selectSpeed();
    selectPayout();
    selectSound();
    writeStatistics(Moment::Opening);
}

void frmvoreloptions::selectSlot(int index)
{
    selectOnly(machine, index);
    machine_Click(index);
}

void frmvoreloptions::selectCounter()
{
    // Any `winroll` other than 1 shows OFF.
    if (s_.winroll == 1) {
        wincounter[1].caption = " ON ";
        selectOnly(wincounter, 1);
        wincounter_Click(1);
    } else {
        wincounter[2].caption = " OFF";
        selectOnly(wincounter, 2);
        wincounter_Click(2);
    }
}

// Runs the matching button's click handler, which writes the same speed back and sets the speed
// label; a speed that no button offers leaves `reelspeed` as it is.
void frmvoreloptions::selectSpeed()
{
    for (int i = 0; i < static_cast<int>(kReelSpeeds.size()); ++i)
        if (s_.reelspeed == kReelSpeeds[static_cast<std::size_t>(i)].speed) {
            selectOnly(setspeed, i);
            setspeed_Click(i);
            return;
        }
    selectOnly(setspeed, -1); // a speed the window does not offer selects none
}

void frmvoreloptions::selectPayout()
{
    for (int i = 0; i < static_cast<int>(kPayoutLevels.size()); ++i)
        if (s_.machinepay == kPayoutLevels[static_cast<std::size_t>(i)]) {
            selectOnly(Amtpayout, i);
            Amtpayout_Click(i);
            return;
        }
    selectOnly(Amtpayout, -1);
}

// A `soundonoff` holding neither flag value selects neither button.
void frmvoreloptions::selectSound()
{
    volume = s_.volume;
    if (s_.soundonoff == kTrue) {
        selectOnly(sounds, 1);
        sounds_Click(1);
    } else if (s_.soundonoff == kFalse) {
        selectOnly(sounds, 2);
        sounds_Click(2);
    }
}

void frmvoreloptions::showPlayerOnMain()
{
    main_.showcredit();
    main_.form.caption = "Current Player       " + upperName(s_.currentplayer);
}

void frmvoreloptions::machine_Click(int index)
{
    if (!loaded) return; // the window is gone: nothing of it acts
    const ScopedCount running(running_);
    selectOnly(machine, index);
    LoadReport loaded;
    // The chosen slot's record is loaded into `s_` first, since the main window, the labels and
    // the selectors below all read it. From here `loaded` names this LoadReport, which is passed
    // on to `tellRecord`, not the window flag.
    slotchange(platform_, s_, index, &loaded);
    main_.playerchosen();
    ++nameFocusRequests;
    lblcurrentplayer = "Current Player   " + upperName(s_.currentplayer);
    showPlayerOnMain();
    machine[index].caption = s_.currentplayer.empty() ? "Vacant" : upperName(s_.currentplayer);
    writeStatistics(Moment::SlotChange);
    selectCounter();
    selectSpeed();
    selectPayout();
    selectSound();
    main_.tellRecord(index, loaded);
}

void frmvoreloptions::writeStatistics(Moment when)
{
    const std::string name = upperName(s_.currentplayer);
    const bool played = s_.games > 0;
    const bool opening = when == Moment::Opening;
    const auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };

    // The padding depends on the moment and on whether any game has been played, so the labels
    // line up differently at opening and at a slot change.
    lblcurrentplayer = "Current Player" + blanks(opening || !played ? 4 : 3) + name;
    if (played) {
        lblgames = "Games Played" + blanks(12) + plainAmount(s_.games);
        lblwager = "Total Wagered" + blanks(11) + plainAmount(s_.wager);
        lbltotalwon = "Total Won" + blanks(19) + plainAmount(s_.total);
        // Taken in 64 bits: a credit of 1200 with 1000 invested shows 200.
        lblwinlose = "Winning/Losing" + blanks(11) + plainAmount(static_cast<std::int64_t>(s_.bank) - s_.amountinvested);
        // Nothing wagered yet: no per cent to show, the label keeps its text.
        if (s_.wager != 0) {
            // Rounded down: 950 won on 1000 wagered shows 95.
            const double returned = std::floor(static_cast<double>(s_.total) / s_.wager * 100.0);
            lblreturned = "Returned To Player     % " + plainAmount(static_cast<std::int64_t>(returned));
        }
        lblinvested = "Total Invested" + blanks(13) + plainAmount(s_.amountinvested);
        lblfreespins = "Freespins Won" + blanks(opening ? 12 : 5) + plainAmount(s_.howmanyspins);
        return;
    }
    lblgames = "Games Played" + blanks(opening ? 6 : 10);
    lblwager = "Total Wagered" + blanks(opening ? 5 : 9);
    lbltotalwon = "Total Won" + blanks(opening ? 6 : 10);
    lblwinlose = "Winning/Losing" + blanks(opening ? 5 : 6);
    lblreturned = "Returned To Player" + blanks(opening ? 5 : 1);
    lblinvested = "Total Invested" + blanks(opening ? 6 : 5);
    lblfreespins = "Freespins Won" + blanks(5);
}

bool frmvoreloptions::player1_KeyPress(int key)
{
    // Returns true for every key but Enter, and false once Enter has been handled, whether the
    // name was accepted or refused.
    if (!loaded) return true;
    if (key != kEnter) return true;
    // An empty or over-long name is refused: the field is cleared and the current name is kept.
    if (player1.empty() || characterCount(player1) > kLongestName) {
        main_.messageBox(notice(player1.empty() ? "Nothing Entered" : "Name Too Long"));
        player1.clear();
        lblcurrentplayer = "Current Player  " + upperName(s_.currentplayer);
        return false;
    }
    s_.currentplayer = player1;
    player1.clear();
    lblcurrentplayer = "Current Player  " + upperName(s_.currentplayer);
    showPlayerOnMain();
    // The slot caption changes only when the player slot yields a nonzero number.
    if (const int slot = slotNumber(s_.playerslot)) machine[slot].caption = upperName(s_.currentplayer);
    main_.saveplayer();
    return false;
}

void frmvoreloptions::Amtpayout_Click(int index)
{
    if (!loaded) return; // the window is gone: nothing of it acts
    selectOnly(Amtpayout, index);
    // The button index selects the level directly in `kPayoutLevels`.
    s_.machinepay = static_cast<i16>(kPayoutLevels[static_cast<std::size_t>(index)]);
}

void frmvoreloptions::setspeed_Click(int index)
{
    if (!loaded) return; // the window is gone: nothing of it acts
    selectOnly(setspeed, index);
    s_.reelspeed = static_cast<i16>(kReelSpeeds[static_cast<std::size_t>(index)].speed);
    // The label shows the button's position counted from 1, not the speed value.
    speedlab = "Current Speed =   " + std::to_string(index + 1);
}

void frmvoreloptions::sounds_Click(int index)
{
    if (!loaded) return; // the window is gone: nothing of it acts
    selectOnly(sounds, index);
    s_.soundonoff = index == 1 ? kTrue : kFalse;
}

void frmvoreloptions::volume_Change(int percent)
{
    if (!loaded) return; // the window is gone: nothing of it acts
    // Clamped to 0..kMaxVolume: 130 becomes 100.
    volume = std::clamp(percent, 0, static_cast<int>(kMaxVolume));
    s_.volume = static_cast<i16>(volume);
    main_.sounds.play(Sound::ButtonClick);
}

void frmvoreloptions::wincounter_Click(int index)
{
    if (!loaded) return; // the window is gone: nothing of it acts
    selectOnly(wincounter, index);
    s_.winroll = index == 1 ? 1 : 0;
    // Only the selected button keeps its text.
    wincounter[1].caption = index == 1 ? " ON" : "";
    wincounter[2].caption = index == 1 ? "" : " OFF";
}

void frmvoreloptions::Btndeletedetails_Click()
{
    if (!loaded) return; // the window is gone: nothing of it acts
    MessageBoxRequest ask;
    ask.text = "Are you sure you want to Delete Current Player's Details ?";
    ask.title = "Roder_vorel";
    ask.icon = MessageIcon::Critical;
    ask.buttons = MessageButtons::YesNo;
    ask.defaultButton = MessageAnswer::No;
    ask.yesCaption = "Delete details";
    ask.noCaption = "Keep them";
    // Any answer but Yes closes the window with the record unchanged.
    if (main_.messageBox(ask) != MessageAnswer::Yes) {
        Form_QueryUnload();
        return;
    }
    startafresh(s_);
    main_.playerchosen();
    main_.saveplayer();
    const std::string name = upperName(s_.currentplayer);
    lblcurrentplayer = "Current Player   " + name;
    lblgames = "Games Played            0";
    lblwager = "Total Wagered           0";
    lbltotalwon = "Total Won                   0";
    lblwinlose = "Winning/Losing           0";
    lblreturned = "Returned To Player     % ";
    lblinvested = "Total Invested             0";
    lblfreespins = "Freespins Won     0";
    main_.Lblcredit.setCaption("");
    main_.PANELBANK.setCaption("");
    Form_QueryUnload();
}

void frmvoreloptions::btnokplayer_Click()
{
    if (!loaded) return; // the window is gone: nothing of it acts
    main_.saveplayer();
    player1.clear();
    for (Control& cover : main_.flasher) cover.hide();
    // A speed of 0 becomes 1, the fastest, before the record is saved.
    if (s_.reelspeed == 0) s_.reelspeed = 1;
    Form_QueryUnload();
}

void frmvoreloptions::Form_QueryUnload()
{
    if (!loaded) return;
    // The main window is told first; then the record is saved and the window unloads.
    main_.windowclosed(WindowId::Options);
    for (Control& cover : main_.flasher) cover.hide();
    if (s_.reelspeed == 0) s_.reelspeed = 1;
    main_.saveplayer();
    player1.clear();
    unload();
}

void frmvoreloptions::unload()
{
    // Cleared before the window goes, so any handler that arrives later returns at its guard.
    loaded = false;
    platform_.unloadWindow(WindowId::Options);
}

void frmvoreloptions::cmdlargescreen_Click()
{
    if (!loaded) return; // the window is gone: nothing of it acts
    const ScreenSize screen = platform_.screenSize();
    // The resolution changes only when it is not already 800 by 600; the window closes in both
    // cases.
    if (screen.width != 800 || screen.height != 600) {
        main_.changemode(800, 600);
        main_.form.left = 0;
        main_.form.top = 0;
    } else {
        main_.messageBox(notice("Already 800 X 600 resolution !!\r"));
    }
    Form_QueryUnload();
}

void frmvoreloptions::cmdorigonal_Click()
{
    if (!loaded) return; // the window is gone: nothing of it acts
    main_.restoremode();
    main_.form.left = 0;
    main_.form.top = 0;
    Form_QueryUnload();
}

} // namespace machine

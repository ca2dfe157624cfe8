// The player records in the per-user settings store: application "zovev",
// sections "player1" .. "player6", eleven keys each; and the autoplay notice
// record, application "lerov", section "notice", key "autoplay".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/machinestate.h"

namespace machine {

class Platform;

inline constexpr std::string_view kPlayerApp = "zovev";
inline constexpr std::string_view kNoticeApp = "lerov";
inline constexpr std::string_view kNoticeSection = "notice";
inline constexpr std::string_view kNoticeKey = "autoplay";
inline constexpr int kPlayerSlots = 6;

// "player" followed by the slot number.
std::string playersection(int slot);

// The slot number 1..6 that `playerslot` names, or 0 when it names none.
int slotNumber(std::string_view playerslot);

// Writes the eleven keys of the record, in order, to the section of the slot
// in `playerslot`, then the meters and the recent games. Returns whether every
// key reached the store.
bool saveplayer(Platform& platform, const MachineState& s);

// Whether the store keeps `key` in `section` of application `app` (with an
// empty key: whether it keeps the section): the player records' keys and the
// autoplay notice's, nothing else.
bool keptInStore(std::string_view app, std::string_view section, std::string_view key);

// What reading a record found that the player should hear of.
struct LoadReport {
    // Numeric keys present but unreadable, with what they held.
    std::vector<std::pair<std::string, std::string>> unreadable;
    // The credit was missing or unreadable: what the rest of the record says
    // it is ("the meters", "the last game", "the credit chart"), and whether
    // they agreed on a credit that was taken.
    bool creditLost = false;
    std::vector<std::pair<std::string, std::int64_t>> witnesses;
    bool recovered = false;
    // The record holds play (games, bets, meters) but no credit.
    bool recordThere = false;

    bool worthTelling() const { return !unreadable.empty() || (creditLost && (recordThere || !witnesses.empty())); }
};

// Reads the eleven keys of slot `slot`, in order, into the record. A key that
// is missing or does not convert leaves its field as it was. Returns how many
// of the eleven did not convert. Then the meters (a record without them
// starts them with its credit carried in) and the recent games (a game that
// does not read is left out). A credit that is missing or does not convert
// is taken from what the rest of the record says it is, when all of that
// agrees: the balanced meters, the last game's credit after it and the
// chart's last point. `report`, when given, says what was found.
int loadplayer(Platform& platform, MachineState& s, int slot, LoadReport* report = nullptr);

// The player's words for what loading slot `slot` found.
std::string loadReportText(int slot, const LoadReport& report);

// A player from nothing: no credit, statistics, meters or recent games, and
// the payout level of a new record.
void startafresh(MachineState& s);

// Choosing slot `slot`: the machine takes that player's record. Balance,
// statistics, payout level, count-up, speed and name start from their reset
// values (sound and the features-won count carry over from the previous
// player), then the stored keys are read; if any key is missing or does not
// convert, the reel speed is set to 1.
void slotchange(Platform& platform, MachineState& s, int slot, LoadReport* report = nullptr);

// The name kept in slot `slot` ("" for a vacant slot).
std::string playername(Platform& platform, int slot);

// The autoplay notice flag: reads it into `noticeshown` when it converts.
void readnotice(Platform& platform, i16& noticeshown);
bool writenotice(Platform& platform);

} // namespace machine

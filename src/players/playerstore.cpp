// Moving the player record between the settings store and the machine.
#include "players/playerstore.h"

#include "core/platform.h"
#include "core/storetext.h"

namespace machine {

namespace {

// The record's numeric keys in store order, with the fields they fill.
template <class State, class Fn>
void forEachNumber(State& s, Fn&& fn)
{
    // saveplayer and loadplayer both walk this one list, so a key added here is written and read
    // alike; each field's own type decides how storedText and readStoredNumber convert it.
    fn("howmanyspins", s.howmanyspins);
    fn("soundonoff", s.soundonoff);
    fn("machinepay", s.machinepay);
    fn("winroll", s.winroll);
    fn("reelspeed", s.reelspeed);
    fn("amountinvested", s.amountinvested);
    fn("wager", s.wager);
    fn("total", s.total);
    fn("bank", s.bank);
    fn("games", s.games);
}

constexpr std::string_view kNameKey = "currentplayer";
constexpr std::string_view kCreditsKey = "credits";

// History index 0 is stored under game1 and index 14 under game15 when there are fifteen, so the
// stored keys are 1-based while the vector is 0-based.
std::string gameKey(std::size_t newest) { return "game" + std::to_string(newest + 1); }

} // namespace

std::string playersection(int slot)
{
    return "player" + std::to_string(slot);
}

// Only the exact decimal text of 1..kPlayerSlots matches, so "01", " 1" or "0" give 0, which
// callers read as no slot.
int slotNumber(std::string_view playerslot)
{
    for (int slot = 1; slot <= kPlayerSlots; ++slot)
        if (playerslot == std::to_string(slot)) return slot;
    return 0;
}

bool saveplayer(Platform& platform, const MachineState& s)
{
    const int slot = slotNumber(s.playerslot);
    // With no valid slot nothing is written and no flush happens.
    if (slot == 0) return false;
    const std::string section = playersection(slot);
    bool saved = true;
    forEachNumber(s, [&](std::string_view key, const auto& field) {
        // The write comes before the && so every key is still attempted after an earlier failure;
        // one failed write leaves saved false for good.
        saved = platform.writeSetting(kPlayerApp, section, key, storedText(field)) && saved;
    });
    saved = platform.writeSetting(kPlayerApp, section, kNameKey, s.currentplayer) && saved;
    forEachMeter(s.meters, [&](std::string_view key, std::int64_t value) {
        saved = platform.writeSetting(kPlayerApp, section, key, storedText(value)) && saved;
    });
    for (std::size_t i = 0; i < History::kGames; ++i) {
        // Positions past the games held are written as empty text, so a shorter history clears the
        // older entries under higher keys.
        const std::string text = i < s.history.games.size() ? gameText(s.history.games[i]) : std::string();
        saved = platform.writeSetting(kPlayerApp, section, gameKey(i), text) && saved;
    }
    saved = platform.writeSetting(kPlayerApp, section, kCreditsKey, creditsText(s.history.credits)) && saved;
    // The flush is tried even when a write failed; true only when every write and the flush
    // succeeded.
    return platform.flushSettings() && saved;
}

int loadplayer(Platform& platform, MachineState& s, int slot)
{
    const std::string section = playersection(slot);
    // Only the numeric fields count toward failures; the name, meters, history and credits are
    // read without being counted.
    int failures = 0;
    forEachNumber(s, [&](std::string_view key, auto& field) {
        if (!readStoredNumber(platform.readSetting(kPlayerApp, section, key), field)) ++failures;
    });
    s.currentplayer = platform.readSetting(kPlayerApp, section, kNameKey);

    // A record from before the meters starts them with its credit carried in.
    s.meters = Meters{};
    // An empty value takes this branch whether the key is missing or stored blank; carried takes
    // the bank that forEachNumber has just read, so that read must come first.
    if (platform.readSetting(kPlayerApp, section, "totalbet").empty()) {
        s.meters.carried = s.bank;
    } else {
        forEachMeter(s.meters, [&](std::string_view key, std::int64_t& value) {
            // A meter that fails to read is not counted and does not stop the others.
            readStoredNumber(platform.readSetting(kPlayerApp, section, key), value);
        });
    }
    s.history = History{};
    // A game that does not parse is skipped and later ones move down, so a history index need not
    // match its key number.
    for (std::size_t i = 0; i < History::kGames; ++i)
        if (auto game = parseGame(platform.readSetting(kPlayerApp, section, gameKey(i))))
            s.history.games.push_back(std::move(*game));
    s.history.credits = parseCredits(platform.readSetting(kPlayerApp, section, kCreditsKey));
    return failures;
}

void slotchange(Platform& platform, MachineState& s, int slot)
{
    s.playerslot = std::to_string(slot);
    // Every field is reset before the load, so nothing of the previous slot survives where the
    // store supplies no value.
    s.machinepay = 100;
    s.winroll = 0;
    s.reelspeed = 0;
    s.amountinvested = 0;
    s.wager = 0;
    s.total = 0;
    s.bank = 0;
    s.games = 0;
    // A vacant slot starts with no statistics of its own, not the previous
    // player's feature count.
    s.howmanyspins = 0;
    s.currentplayer.clear();
    // Any numeric key failing to read, as for a slot never saved, sets the reel speed to 1.
    if (loadplayer(platform, s, slot) > 0) s.reelspeed = 1;
}

std::string playername(Platform& platform, int slot)
{
    return platform.readSetting(kPlayerApp, playersection(slot), kNameKey);
}

void readnotice(Platform& platform, i16& noticeshown)
{
    readStoredNumber(platform.readSetting(kNoticeApp, kNoticeSection, kNoticeKey), noticeshown);
}

bool writenotice(Platform& platform)
{
    // The flag is written and flushed at once; true only when both succeed.
    const bool written = platform.writeSetting(kNoticeApp, kNoticeSection, kNoticeKey, storedText(kTrue));
    return platform.flushSettings() && written;
}

} // namespace machine

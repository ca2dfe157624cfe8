// Moving the player record between the settings store and the machine.
#include "machine/playerstore.h"

#include <limits>

#include "base/checked.h"
#include "base/platform.h"
#include "base/storetext.h"

namespace machine {

namespace {

// A numeric key of the record: its name, and how its field is written to
// the store and read back (a value outside lo..hi, or the field's width,
// does not read).
struct NumberKey {
    std::string_view key;
    std::int64_t (*get)(const MachineState& s);
    bool (*set)(MachineState& s, std::int64_t value);
};

template <auto Field, std::int64_t Lo = std::numeric_limits<std::int64_t>::min(),
          std::int64_t Hi = std::numeric_limits<std::int64_t>::max()>
constexpr NumberKey numberKey(std::string_view key)
{
    return {key, [](const MachineState& s) -> std::int64_t { return s.*Field; },
            [](MachineState& s, std::int64_t value) { return value >= Lo && value <= Hi && checked::set(s.*Field, value); }};
}

// The record's numeric keys in store order. A new key is one line here: it
// is then written, read, and kept by the store like the others.
constexpr NumberKey kNumberKeys[] = {
    numberKey<&MachineState::howmanyspins>("howmanyspins"),
    numberKey<&MachineState::soundonoff>("soundonoff"),
    numberKey<&MachineState::machinepay>("machinepay"),
    numberKey<&MachineState::winroll>("winroll"),
    numberKey<&MachineState::reelspeed>("reelspeed"),
    numberKey<&MachineState::amountinvested>("amountinvested"),
    numberKey<&MachineState::wager>("wager"),
    numberKey<&MachineState::total>("total"),
    numberKey<&MachineState::bank>("bank"),
    numberKey<&MachineState::games>("games"),
};

constexpr std::string_view kNameKey = "currentplayer";
// The master volume, in percent: a record from before it reads as the
// default, as does a value out of range.
constexpr std::string_view kVolumeKey = "volume";
constexpr std::string_view kCreditsKey = "credits";

std::string gameKey(std::size_t newest) { return "game" + std::to_string(newest + 1); }

// What a stored value held, for the player: short, and only what prints.
std::string shown(std::string_view text)
{
    std::string out;
    for (const char c : text.substr(0, 24)) out += (c >= 32 && c < 127) ? c : '?';
    if (text.size() > 24) out += "...";
    return "\"" + out + "\"";
}

} // namespace

std::string playersection(int slot)
{
    return "player" + std::to_string(slot);
}

int slotNumber(std::string_view playerslot)
{
    for (int slot = 1; slot <= kPlayerSlots; ++slot)
        if (playerslot == std::to_string(slot)) return slot;
    return 0;
}

bool saveplayer(Platform& platform, const MachineState& s)
{
    const int slot = slotNumber(s.playerslot);
    if (slot == 0) return false;
    const std::string section = playersection(slot);
    bool saved = true;
    for (const NumberKey& number : kNumberKeys)
        saved = platform.writeSetting(kPlayerApp, section, number.key, storedText(number.get(s))) && saved;
    saved = platform.writeSetting(kPlayerApp, section, kNameKey, s.currentplayer) && saved;
    forEachMeter(s.money.meters(), [&](std::string_view key, std::int64_t value) {
        saved = platform.writeSetting(kPlayerApp, section, key, storedText(value)) && saved;
    });
    for (std::size_t i = 0; i < History::kGames; ++i) {
        const std::string text = i < s.history.games.size() ? gameText(s.history.games[i]) : std::string();
        saved = platform.writeSetting(kPlayerApp, section, gameKey(i), text) && saved;
    }
    saved = platform.writeSetting(kPlayerApp, section, kCreditsKey, creditsText(s.history.credits)) && saved;
    // Last, after everything a record held before there was a volume.
    saved = platform.writeSetting(kPlayerApp, section, kVolumeKey, storedText(s.volume)) && saved;
    return platform.flushSettingsOf(kPlayerApp) && saved;
}

bool keptInStore(std::string_view app, std::string_view section, std::string_view key)
{
    if (app == kNoticeApp) return section == kNoticeSection && (key.empty() || key == kNoticeKey);
    if (app != kPlayerApp) return false;
    bool slot = false;
    for (int n = 1; n <= kPlayerSlots; ++n) slot = slot || section == playersection(n);
    if (!slot) return false;
    if (key.empty() || key == kNameKey || key == kCreditsKey || key == kVolumeKey) return true;
    bool known = false;
    for (const NumberKey& number : kNumberKeys) known = known || number.key == key;
    Meters noMeters;
    forEachMeter(noMeters, [&](std::string_view k, auto&) { known = known || k == key; });
    for (std::size_t i = 0; i < History::kGames; ++i) known = known || key == gameKey(i);
    return known;
}

namespace {

// The meters as stored; false when one that is there does not read.
bool readMeters(Platform& platform, const std::string& section, Meters& meters, LoadReport& found)
{
    bool read = true;
    forEachMeter(meters, [&](std::string_view key, std::int64_t& value) {
        const std::string text = platform.readSetting(kPlayerApp, section, key);
        // A meter that is missing has counted nothing.
        if (text.empty() || readStoredNumber(text, value)) return;
        read = false;
        found.unreadable.emplace_back(std::string(key), text);
    });
    return read;
}

// The recent games that read (the newest first) and the credit chart;
// returns whether the newest game itself read.
bool readHistory(Platform& platform, const std::string& section, History& history)
{
    history = History{};
    bool newestRead = false;
    for (std::size_t i = 0; i < History::kGames; ++i)
        if (auto game = parseGame(platform.readSetting(kPlayerApp, section, gameKey(i)))) {
            newestRead = newestRead || i == 0;
            history.games.push_back(std::move(*game));
        }
    history.credits = parseCredits(platform.readSetting(kPlayerApp, section, kCreditsKey));
    return newestRead;
}

// A credit the record no longer states outright, from what it still says
// about it: taken when every witness agrees.
void recoverCredit(Platform& platform, const std::string& section, MachineState& s, const Meters* meters,
                   bool newestRead, LoadReport& found)
{
    found.creditLost = true;
    for (const char* other : {"games", "wager", "total", "amountinvested", "totalbet"})
        found.recordThere = found.recordThere || !platform.readSetting(kPlayerApp, section, other).empty();
    if (meters) found.witnesses.emplace_back("the meters", meters->credit());
    if (newestRead) found.witnesses.emplace_back("the last game", s.history.games.front().creditAfter);
    if (!s.history.credits.empty()) found.witnesses.emplace_back("the credit chart", s.history.credits.back());
    bool agree = !found.witnesses.empty();
    for (const auto& [who, credit] : found.witnesses) agree = agree && credit == found.witnesses.front().second;
    const std::int64_t credit = agree ? found.witnesses.front().second : -1;
    if (credit >= 0 && checked::set(s.bank, credit)) found.recovered = true;
}

} // namespace

int loadplayer(Platform& platform, MachineState& s, int slot, LoadReport* report)
{
    LoadReport found;
    const std::string section = playersection(slot);
    int failures = 0;
    bool creditRead = true;
    for (const NumberKey& number : kNumberKeys) {
        const std::string text = platform.readSetting(kPlayerApp, section, number.key);
        const auto value = parseStoredNumber(text);
        if (value && number.set(s, *value)) continue;
        ++failures;
        if (!text.empty()) found.unreadable.emplace_back(std::string(number.key), text);
        if (number.key == "bank") creditRead = false;
    }
    s.currentplayer = platform.readSetting(kPlayerApp, section, kNameKey);
    const std::string volume = platform.readSetting(kPlayerApp, section, kVolumeKey);
    s.volume = kDefaultVolume;
    if (!volume.empty() && !(readStoredNumber(volume, s.volume) && s.volume >= 0 && s.volume <= kMaxVolume)) {
        s.volume = kDefaultVolume;
        found.unreadable.emplace_back(std::string(kVolumeKey), volume);
    }

    // A record from before the meters starts them with its credit carried in.
    Meters meters;
    const bool hasMeters = !platform.readSetting(kPlayerApp, section, "totalbet").empty();
    const bool metersRead = hasMeters && readMeters(platform, section, meters, found);
    const bool newestRead = readHistory(platform, section, s.history);
    if (!creditRead || platform.readSetting(kPlayerApp, section, "bank").empty())
        recoverCredit(platform, section, s, metersRead ? &meters : nullptr, newestRead, found);
    if (!hasMeters) meters.carried = s.bank;
    s.money.restoreMeters(meters);
    if (report) *report = std::move(found);
    return failures;
}

std::string loadReportText(int slot, const LoadReport& report)
{
    const std::string player = "Player " + std::to_string(slot);
    std::string text;
    for (const auto& [key, value] : report.unreadable)
        text += (text.empty() ? "" : "\r") + player + "'s " + key + " could not be read: it held " + shown(value) + ".";
    if (report.creditLost && report.witnesses.empty() && report.recordThere)
        text += std::string(text.empty() ? "" : "\r") + player +
                "'s credit is missing, and nothing left in the record states it: it starts at 0.";
    if (report.creditLost && !report.witnesses.empty()) {
        std::string says;
        for (std::size_t i = 0; i < report.witnesses.size(); ++i) {
            const auto& [who, credit] = report.witnesses[i];
            says += (i == 0 ? "" : i + 1 == report.witnesses.size() ? " and " : ", ") + who + " " +
                    (report.recovered ? "" : "say ") + std::to_string(credit);
        }
        if (!text.empty()) text += "\r";
        if (report.recovered)
            text += player + "'s credit, " + std::to_string(report.witnesses.front().second) +
                    ", was recovered from what the record still says of it: " + says + ".";
        else
            text += player + "'s credit could not be recovered, as the record contradicts itself (" + says +
                    "): it starts at 0.";
    }
    return text;
}

void startafresh(MachineState& s)
{
    s.machinepay = 100;
    s.amountinvested = 0;
    s.wager = 0;
    s.total = 0;
    s.bank = 0;
    s.games = 0;
    s.howmanyspins = 0;
    s.money.restoreMeters(Meters{});
    s.history = History{};
}

void slotchange(Platform& platform, MachineState& s, int slot, LoadReport* report)
{
    s.playerslot = std::to_string(slot);
    s.winroll = 0;
    s.reelspeed = 0;
    // A vacant slot starts with no statistics of its own, not the previous
    // player's feature count.
    startafresh(s);
    s.currentplayer.clear();
    if (loadplayer(platform, s, slot, report) > 0) s.reelspeed = 1;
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
    const bool written = platform.writeSetting(kNoticeApp, kNoticeSection, kNoticeKey, storedText(kTrue));
    return platform.flushSettingsOf(kNoticeApp) && written;
}

} // namespace machine

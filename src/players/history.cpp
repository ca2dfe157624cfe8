// The recent games and their text form in the store.
#include "players/history.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

#include "reels/reeldata.h"

namespace machine {

namespace {

// A whole decimal number, optionally negative, nothing else.
template <class T>
std::optional<T> number(std::string_view text)
{
    T value{};
    // Twenty characters fit a sign and the nineteen digits of the largest int64; from_chars
    // refuses a leading '+' or blank and reports overflow as an error.
    if (text.empty() || text.size() > 20) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use every character, so "12x" gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at `separator`; empty pieces are kept, so that "a//b" is refused.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    // An empty text gives one empty piece, which every reader refuses.
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}


// The largest bet per line and the most lines a game can have: the ladder's
// top and the line settings' top.
constexpr int kMostBet = std::ranges::max(reeldata::kBetLadder);
constexpr int kMostLines = std::ranges::max(reeldata::kLineSettings);
// The lowest int64, so the before and after credits may be negative.
constexpr std::int64_t kAnyCredit = std::numeric_limits<std::int64_t>::min();

// `text` as a whole number from `lo` to `hi` into `field`.
template <class T>
bool within(std::string_view text, std::int64_t lo, std::int64_t hi, T& field)
{
    const auto v = number<std::int64_t>(text);
    // The range is checked on the int64 value before it is narrowed into field.
    if (!v || *v < lo || *v > hi) return false;
    field = static_cast<T>(*v);
    return true;
}

template <class T>
bool atLeast(std::string_view text, std::int64_t lo, T& field)
{
    // The upper bound is the field type's own limit, so an int32 field refuses 2147483648.
    return within(text, lo, std::numeric_limits<T>::max(), field);
}

// One stop a reel, each a stop of the strips.
bool readStops(std::string_view value, GameRecord& g)
{
    const auto parts = split(value, '.');
    // Exactly one stop per reel: with five reels "20.5.9.12.18" passes and "20.5.9" fails.
    if (parts.size() != g.stops.size()) return false;
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (!within(parts[k], 1, kStops, g.stops[k])) return false;
    return true;
}

// "line:amount" words, each payline once, each amount above 0.
bool readPays(std::string_view value, GameRecord& g)
{
    for (const std::string_view pay : split(value, '/')) {
        const std::size_t colon = pay.find(':');
        int line = 0;
        if (colon == std::string_view::npos || !within(pay.substr(0, colon), 1, kPaylines, line)) return false;
        // linepay index 0 holds payline 1.
        std::int32_t& paid = g.linepay[static_cast<std::size_t>(line - 1)];
        // linepay starts zeroed, so a nonzero slot means that payline was already read:
        // "3:15/3:20" fails at its second word; an amount must be at least 1.
        if (paid != 0 || !atLeast(pay.substr(colon + 1), 1, paid)) return false;
    }
    return true;
}

// With four suits the ace digits are '1' to '4'.
bool cardAce(char c) { return c >= '1' && c < '1' + kSuits; }
bool cardBet(char c) { return c == 'R' || c == 'B' || cardAce(c); }

// The bet, the ace drawn and '+' or '-' for each card.
bool readCards(std::string_view value, GameRecord& g)
{
    for (const std::string_view card : split(value, '/')) {
        // A card is exactly three characters, for example "R1+": bet red, ace 1 drawn, won.
        if (card.size() != 3 || !cardBet(card[0]) || !cardAce(card[1]) || (card[2] != '+' && card[2] != '-'))
            return false;
        if (g.cards.size() >= 1000) return false;
        g.cards.push_back({card[0], static_cast<std::int8_t>(card[1] - '0'), card[2] == '+'});
    }
    return true;
}

bool readFeature(std::string_view value, GameRecord& g)
{
    // The word alone marks a feature, so "feature=0" reads back as a feature that won nothing,
    // matching gameText, which writes the word whenever feature is set.
    g.feature = true;
    return atLeast(value, 0, g.featurewin);
}

// The words of a game's text, each with its reader and whether every game
// has it; the limits are the game's own tables.
struct Field {
    std::string_view name;
    bool required;
    bool (*read)(std::string_view value, GameRecord& g);
};

// Words may come in any order; parseGame tracks each by its index in this table, so names must
// stay unique.
constexpr Field kFields[] = {
    {"t", true, [](std::string_view v, GameRecord& g) { return atLeast(v, 0, g.settledAt); }},
    {"stops", true, readStops},
    {"lines", true, [](std::string_view v, GameRecord& g) { return within(v, 1, kMostLines, g.lines); }},
    {"bet", true, [](std::string_view v, GameRecord& g) { return within(v, 1, kMostBet, g.betperline); }},
    {"pays", false, readPays},
    {"scatter", true, [](std::string_view v, GameRecord& g) { return atLeast(v, 0, g.scatterwin); }},
    {"feature", false, readFeature},
    {"cards", false, readCards},
    {"before", true, [](std::string_view v, GameRecord& g) { return atLeast(v, kAnyCredit, g.creditBefore); }},
    {"after", true, [](std::string_view v, GameRecord& g) { return atLeast(v, kAnyCredit, g.creditAfter); }},
};

} // namespace

std::int64_t GameRecord::gameWin() const
{
    // Counts the scatter win and every line pay; featurewin and the gamble are not part of it.
    std::int64_t win = scatterwin;
    for (const std::int32_t pay : linepay) win += pay;
    return win;
}

void History::add(const GameRecord& game)
{
    // Games are kept newest first and trimmed from the back, credits oldest first and trimmed from
    // the front: the eleventh game pushes out the oldest game, and the 501st credit drops the
    // first one.
    games.push_front(game);
    while (games.size() > kGames) games.pop_back();
    credits.push_back(game.creditAfter);
    while (credits.size() > kCredits) credits.pop_front();
}

void History::amendNewest(const GameRecord& game)
{
    // With no games yet there is nothing to amend, so the game is added; otherwise the newest game
    // and its credit point are replaced and no point is added.
    if (games.empty()) return add(game);
    games.front() = game;
    if (!credits.empty()) credits.back() = game.creditAfter;
}

std::string gameText(const GameRecord& g)
{
    std::string t = "t=" + std::to_string(g.settledAt) + " stops=";
    for (std::size_t k = 0; k < g.stops.size(); ++k) t += (k ? "." : "") + std::to_string(g.stops[k]);
    t += " lines=" + std::to_string(g.lines) + " bet=" + std::to_string(g.betperline);
    std::string pays;
    for (std::size_t l = 0; l < g.linepay.size(); ++l)
        if (g.linepay[l] > 0) pays += (pays.empty() ? "" : "/") + std::to_string(l + 1) + ":" + std::to_string(g.linepay[l]);
    if (!pays.empty()) t += " pays=" + pays;
    t += " scatter=" + std::to_string(g.scatterwin);
    if (g.feature) t += " feature=" + std::to_string(g.featurewin);
    if (!g.cards.empty()) {
        t += " cards=";
        for (std::size_t i = 0; i < g.cards.size(); ++i) {
            if (i) t += "/";
            t += g.cards[i].bet;
            // The ace number, 1..kSuits, is written as a single digit.
            t += static_cast<char>('0' + g.cards[i].card);
            t += g.cards[i].won ? '+' : '-';
        }
    }
    t += " before=" + std::to_string(g.creditBefore) + " after=" + std::to_string(g.creditAfter);
    return t;
}

std::optional<GameRecord> parseGame(std::string_view text)
{
    // Empty text, or text over 1000 characters, is refused before splitting.
    if (text.empty() || text.size() > 1000) return std::nullopt;
    GameRecord g;
    std::array<bool, std::size(kFields)> seen{};
    for (const std::string_view word : split(text, ' ')) {
        const std::size_t eq = word.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const auto field = std::ranges::find(kFields, word.substr(0, eq), &Field::name);
        if (field == std::end(kFields)) return std::nullopt;
        bool& once = seen[static_cast<std::size_t>(field - std::begin(kFields))];
        // A word seen twice refuses the whole text, as does any reader that fails.
        if (once || !field->read(word.substr(eq + 1), g)) return std::nullopt;
        once = true;
    }
    // After all the words, every required name must have appeared; "pays", "feature" and "cards"
    // may be absent.
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (kFields[i].required && !seen[i]) return std::nullopt;
    return g;
}

std::string creditsText(const std::deque<std::int64_t>& credits)
{
    std::string t;
    for (const std::int64_t c : credits) t += (t.empty() ? "" : " ") + std::to_string(c);
    return t;
}

std::deque<std::int64_t> parseCredits(std::string_view text)
{
    std::deque<std::int64_t> credits;
    // Empty text is an empty list at once.
    if (text.empty()) return credits;
    for (const std::string_view word : split(text, ' ')) {
        const auto v = number<std::int64_t>(word);
        // One bad word discards the whole list rather than keeping part of it.
        if (!v) return {};
        credits.push_back(*v);
    }
    while (credits.size() > History::kCredits) credits.pop_front();
    return credits;
}

} // namespace machine

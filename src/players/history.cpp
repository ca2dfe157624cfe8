// The recent games and their text form in the store.
#include "players/history.h"

#include <charconv>
#include <limits>

namespace machine {

namespace {

constexpr int kMaxStop = 22;

// A whole decimal number, optionally negative, nothing else.
template <class T>
std::optional<T> number(std::string_view text)
{
    T value{};
    if (text.empty() || text.size() > 20) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at `separator`; empty pieces are kept, so that "a//b" is refused.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}

bool betCode(char c) { return c == 'R' || c == 'B' || (c >= '1' && c <= '4'); }

} // namespace

std::int64_t GameRecord::gameWin() const
{
    std::int64_t win = scatterwin;
    for (const std::int32_t pay : linepay) win += pay;
    return win;
}

void History::add(const GameRecord& game)
{
    games.push_front(game);
    while (games.size() > kGames) games.pop_back();
    credits.push_back(game.creditAfter);
    while (credits.size() > kCredits) credits.pop_front();
}

void History::amendNewest(const GameRecord& game)
{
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
            t += static_cast<char>('0' + g.cards[i].card);
            t += g.cards[i].won ? '+' : '-';
        }
    }
    t += " before=" + std::to_string(g.creditBefore) + " after=" + std::to_string(g.creditAfter);
    return t;
}

std::optional<GameRecord> parseGame(std::string_view text)
{
    if (text.empty() || text.size() > 1000) return std::nullopt;
    GameRecord g;
    bool seen[10] = {};
    const char* const names[10] = {"t", "stops", "lines", "bet", "pays", "scatter", "feature", "cards", "before", "after"};
    for (const std::string_view word : split(text, ' ')) {
        const std::size_t eq = word.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view name = word.substr(0, eq);
        const std::string_view value = word.substr(eq + 1);
        int which = -1;
        for (int i = 0; i < 10; ++i)
            if (name == names[i]) which = i;
        if (which < 0 || seen[which]) return std::nullopt;
        seen[which] = true;
        switch (which) {
        case 0: {
            const auto v = number<std::int64_t>(value);
            if (!v || *v < 0) return std::nullopt;
            g.settledAt = *v;
            break;
        }
        case 1: {
            const auto parts = split(value, '.');
            if (parts.size() != g.stops.size()) return std::nullopt;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                const auto v = number<int>(parts[k]);
                if (!v || *v < 1 || *v > kMaxStop) return std::nullopt;
                g.stops[k] = static_cast<std::int16_t>(*v);
            }
            break;
        }
        case 2:
        case 3: {
            const auto v = number<int>(value);
            if (!v || *v < 1 || *v > 20) return std::nullopt;
            (which == 2 ? g.lines : g.betperline) = static_cast<std::int16_t>(*v);
            break;
        }
        case 4:
            for (const std::string_view pay : split(value, '/')) {
                const std::size_t colon = pay.find(':');
                if (colon == std::string_view::npos) return std::nullopt;
                const auto line = number<int>(pay.substr(0, colon));
                const auto amount = number<std::int32_t>(pay.substr(colon + 1));
                if (!line || *line < 1 || *line > 20 || !amount || *amount <= 0) return std::nullopt;
                if (g.linepay[static_cast<std::size_t>(*line - 1)] != 0) return std::nullopt;
                g.linepay[static_cast<std::size_t>(*line - 1)] = *amount;
            }
            break;
        case 5:
        case 6: {
            const auto v = number<std::int32_t>(value);
            if (!v || *v < 0) return std::nullopt;
            if (which == 5) g.scatterwin = *v;
            else g.feature = true, g.featurewin = *v;
            break;
        }
        case 7:
            for (const std::string_view card : split(value, '/')) {
                if (card.size() != 3 || !betCode(card[0]) || card[1] < '1' || card[1] > '4' ||
                    (card[2] != '+' && card[2] != '-'))
                    return std::nullopt;
                if (g.cards.size() >= 1000) return std::nullopt;
                g.cards.push_back({card[0], static_cast<std::int8_t>(card[1] - '0'), card[2] == '+'});
            }
            break;
        default: {
            const auto v = number<std::int64_t>(value);
            if (!v) return std::nullopt;
            (which == 8 ? g.creditBefore : g.creditAfter) = *v;
            break;
        }
        }
    }
    // Every game has its time, reels, bet, scatter pay and credits.
    for (const int required : {0, 1, 2, 3, 5, 8, 9})
        if (!seen[required]) return std::nullopt;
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
    if (text.empty()) return credits;
    for (const std::string_view word : split(text, ' ')) {
        const auto v = number<std::int64_t>(word);
        if (!v) return {};
        credits.push_back(*v);
    }
    while (credits.size() > History::kCredits) credits.pop_front();
    return credits;
}

} // namespace machine

// The player's recent games, kept with the record: the last ten games with
// their reels, bet, wins, feature and gamble, and the credit after each of the
// last 500, for the history window and its chart.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reels/paylines.h"
#include "reels/symbols.h"

namespace machine {

inline constexpr int kSuits = 4; // the aces: hearts, clubs, diamonds, spades

struct GambleCard {
    char bet = 'R';       // 'R' red, 'B' black, '1'.. a suit (hearts, clubs, diamonds, spades)
    std::int8_t card = 0; // the ace drawn, 1..kSuits in the same order
    bool won = false;
    friend bool operator==(const GambleCard&, const GambleCard&) = default;
};

struct GameRecord {
    std::int64_t settledAt = 0; // seconds since 1970, UTC
    std::array<std::int16_t, kReels> stops{};
    std::int16_t lines = 0;
    std::int16_t betperline = 0;
    std::array<std::int32_t, kPaylines> linepay{}; // paylines 1.. at 0..
    std::int32_t scatterwin = 0;
    bool feature = false;
    std::int32_t featurewin = 0; // what the fifteen free games won
    std::vector<GambleCard> cards;
    std::int64_t creditBefore = 0;
    std::int64_t creditAfter = 0;

    std::int32_t totalBet() const { return std::int32_t{lines} * betperline; }
    std::int64_t gameWin() const;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

struct History {
    static constexpr std::size_t kGames = 10;
    static constexpr std::size_t kCredits = 500;

    std::deque<GameRecord> games;     // newest first
    std::deque<std::int64_t> credits; // the credit after each settled game, oldest first

    // A game decided: it becomes the newest, its credit the last point.
    void add(const GameRecord& game);
    // The newest game changed after its decision (a gamble card).
    void amendNewest(const GameRecord& game);

    friend bool operator==(const History&, const History&) = default;
};

// The record's text form, one line of "name=value" words:
//   t=1765500000 stops=20.5.9.12.18 lines=20 bet=1 pays=3:15/7:30 scatter=20
//   feature=106 cards=R1+/32- before=1000 after=1106
// ("pays", "feature" and "cards" only when there are some). Reading is strict:
// anything else gives no record.
std::string gameText(const GameRecord& game);
std::optional<GameRecord> parseGame(std::string_view text);

// The credits, oldest first, separated by blanks; text that is not such a
// list gives none.
std::string creditsText(const std::deque<std::int64_t>& credits);
std::deque<std::int64_t> parseCredits(std::string_view text);

} // namespace machine

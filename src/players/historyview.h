// What the history window shows, made when it opens: the player's last ten
// games newest first, each with the symbols of its 5 x 3 window and the
// paylines that paid; the meters and whether they balance; this run's time
// and net result; and the credit after each of the last 500 games.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "players/history.h"
#include "players/meters.h"
#include "reels/symbols.h"

namespace machine {

struct HistoryGame {
    GameRecord game;
    // symbols[reel][row], reels and rows from 0; marked: the seahorse beside it.
    std::array<std::array<Symbol, kRows>, kReels> symbols{};
    std::array<std::array<bool, kRows>, kReels> marked{};
    std::vector<int> paidLines; // ascending
    // What the game brought: its own win, its feature's and what the gamble
    // made of them, less the bet.
    std::int64_t net() const { return game.creditAfter - game.creditBefore; }
};

struct HistoryView {
    std::string player;
    std::vector<HistoryGame> games; // newest first
    Meters meters;
    std::int64_t credit = 0;
    // The credit the meters do not account for; 0 when they balance.
    std::int64_t unexplained = 0;
    std::int64_t runSeconds = 0;
    std::int64_t runNet = 0; // won less bet and lost on the gamble since this run took the player
    std::vector<std::int64_t> credits; // oldest first
};

// The net result the meters count between two readings: wins, less bets,
// plus what the gamble added, less what it lost.
std::int64_t playedNet(const Meters& from, const Meters& to);

HistoryView historyView(const std::string& player, std::int64_t credit, const Meters& meters, const History& history,
                        std::int64_t runSeconds, std::int64_t runNet);

} // namespace machine

// Finding reel stops for a scenario: the first combination, in a fixed order,
// whose paid game has the property asked for.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "reels/reeltable.h"

namespace test {

using Stops = std::array<int, 5>;

// Stops that trigger the feature: the wild on reel 1 (stop 20) and a marked
// cowrie on reel 5 (stop 18).
inline constexpr Stops kFeatureTrigger{20, 5, 9, 12, 18};

struct PaidResult {
    machine::ReelTable table;
    machine::LineWins wins;
};

inline PaidResult playStops(const Stops& stops, int lines, int betperline)
{
    PaidResult r;
    machine::Array1<int, 5> st;
    for (int k = 1; k <= 5; ++k) st[k] = stops[static_cast<std::size_t>(k - 1)];
    machine::fillGame(r.table, st, 0);
    machine::evaluatePaid(r.table, lines, betperline, r.wins);
    return r;
}

inline std::optional<Stops> findStops(const std::function<bool(const PaidResult&)>& wanted, int lines = 20,
                                      int betperline = 1)
{
    // A fixed walk through the combinations that mixes all five reels early.
    for (int n = 0; n < 22 * 22 * 22 * 22 * 22; ++n) {
        const unsigned h = static_cast<unsigned>(n) * 2654435761u;
        Stops st{};
        unsigned v = h % (22u * 22 * 22 * 22 * 22);
        for (int k = 0; k < 5; ++k) {
            st[static_cast<std::size_t>(k)] = static_cast<int>(v % 22) + 1;
            v /= 22;
        }
        if (wanted(playStops(st, lines, betperline))) return st;
    }
    return std::nullopt;
}

// What a feature triggered on these stops pays in all: the triggering game's
// win and its fifteen free games'.
inline int featureWinnings(const Stops& trigger, int lines, int betperline)
{
    int won = playStops(trigger, lines, betperline).wins.gamewin;
    machine::Array1<int, 5> st;
    for (int k = 1; k <= 5; ++k) st[k] = trigger[static_cast<std::size_t>(k - 1)];
    for (int n = 1; n <= 15; ++n) {
        machine::ReelTable t;
        machine::LineWins w;
        machine::fillGame(t, st, n);
        machine::evaluateFree(t, lines, betperline, w);
        won += w.gamewin;
    }
    return won;
}

// The platform's draws for these stops (a stop is a draw plus one).
inline void queueStops(std::deque<int>& draws, const Stops& stops)
{
    for (int s : stops) draws.push_back(s - 1);
}

} // namespace test

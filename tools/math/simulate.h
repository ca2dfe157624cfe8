// Long runs of paid games as the machine plays them, payout control included.
//
// Game slot k takes draws 5k..5k+4 of the seeded stream (reel 1 first, each
// random(22) + 1), so a sequential reader of the same stream (a scripted
// platform calling Random::below) sees exactly the draws the machine would
// take. A withheld feature's game is replayed with the next slot. The slots'
// outcomes are computed in parallel batches ahead of time, from the stops'
// payline masks (reels/stopmasks.h); the payout control, which depends on the
// running totals, walks them in order on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/random.h"
#include "reels/payoutcontrol.h"
#include "par.h"

namespace vorelmath {

struct SimulateOptions {
    std::uint64_t games = 0;
    int level = 100;      // payout control level: 100, 150 or 180
    int lines = 20;
    int betperline = 1;
    std::uint64_t seed = 1;
    int threads = 2;
    int samples = 400;    // points of the running return kept for the plot
    // Called now and then with the games played so far.
    std::function<void(std::uint64_t)> progress;
};

// A game slot's outcome at one credit per line.
struct SlotOutcome {
    std::int32_t paid = 0;    // lines and scatters
    std::int32_t feature = 0; // the fifteen free games, when triggered
    bool trigger = false;
};

// The machine's payout control decides here too.
using machine::withholdsFeature;

Stops slotStops(const machine::RandomStream& stream, std::uint64_t slot);
SlotOutcome slotOutcome(const machine::RandomStream& stream, std::uint64_t slot, int lines);

struct RunningPoint {
    std::uint64_t games;
    double ret; // total won / total wagered so far
};

struct SimulateResult {
    std::uint64_t games = 0;
    std::uint64_t slots = 0; // game slots used: games plus replays
    std::int64_t wagered = 0;
    std::int64_t won = 0;
    std::uint64_t granted = 0;
    std::uint64_t withheld = 0;
    std::uint64_t hits = 0; // counted games that won anything
    std::uint64_t longestLosingStreak = 0;
    std::int64_t largestWin = 0;
    double sumWin2 = 0; // for the confidence interval
    std::array<std::uint64_t, kBuckets> buckets{};
    std::vector<RunningPoint> running;

    double ret() const { return wagered ? static_cast<double>(won) / static_cast<double>(wagered) : 0.0; }
    // Half-width of the 95 % confidence interval of ret(), from the spread of
    // the single games' wins (normal approximation).
    double halfWidth95(int totalBet) const;
};

SimulateResult simulate(const SimulateOptions& options);

} // namespace vorelmath

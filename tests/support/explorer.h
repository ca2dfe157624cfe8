// The random-play explorer: seeded random input sequences on the scripted
// platform — every face pressed, released or forced, the space bar, every
// menu entry, the secondary windows and the options window's controls,
// bursts of input that land during spins, reveals and the free games, waits,
// closes, and kills at any platform call followed by a restart from the
// store — with reel draws biased so that wins, gambles and features are
// frequent.
//
// It keeps its own ledger of each player's money from its inputs and the
// draws (credit put in, bets, wins from the plain evaluator, gamble outcomes
// from the drawn cards) and checks after every event that the machine agrees:
// the credit never below zero, one game at a time, the credit plus the money
// held equal to the ledger, and the store holding what a close or a kill must
// leave in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct ExploreReport {
    int sequences = 0;
    std::int64_t events = 0;
    int violations = 0;
    // What the inputs made the machine do.
    std::int64_t games = 0, features = 0, cards = 0, credits = 0, closes = 0, kills = 0;
    // For each failing sequence: its seed, what went wrong and the inputs
    // that led there, readable as a replay.
    std::vector<std::string> failures;
};

// One sequence of `events` inputs from `seed`.
ExploreReport exploreSequence(std::uint64_t seed, int events);

// Sequences seeds first, first + 1, ... of `eventsPerSequence` inputs each,
// until `totalEvents` inputs have been made.
ExploreReport explore(std::uint64_t firstSeed, std::int64_t totalEvents, int eventsPerSequence);

} // namespace test

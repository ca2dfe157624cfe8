// Exact figures over the whole game cycle: every combination of the five
// reels' stops, each lines setting at one credit per line, no payout control.
// Two ways to the same integers: a fast one from the stops' payline masks
// (reels/stopmasks.h) and a plain one that fills and evaluates every game as
// the machine does.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "reels/paylines.h"
#include "reels/reeldata.h"
#include "reels/symbols.h"

namespace vorelmath {

inline constexpr int kReels = machine::kReels;
inline constexpr int kStops = machine::kStops;
inline constexpr int kLines = machine::kPaylines;

using Stops = std::array<int, kReels>; // stops of reels 1..5 at index 0..4, each 1..22

// The lines settings the machine offers, from its own table.
inline constexpr auto kLineSettings = machine::reeldata::kLineSettings;

// Wins per game in multiples of the total bet: 0, (0,1], (1,2], (2,5],
// (5,10], (10,50], (50,100], above 100.
inline constexpr int kBuckets = 8;
inline constexpr std::array<int, kBuckets - 2> kBucketEdges = {1, 2, 5, 10, 50, 100};
inline constexpr std::array<const char*, kBuckets> kBucketLabels = {"0",        "(0,1]",   "(1,2]",    "(2,5]",
                                                                    "(5,10]",   "(10,50]", "(50,100]", ">100"};

int bucketOf(std::int64_t win, std::int64_t totalBet);

// Exact sums over the games counted, for one lines setting, in credits.
struct Tally {
    std::uint64_t games = 0;
    std::uint64_t hits = 0;     // paid games whose own win is above 0
    std::uint64_t triggers = 0; // paid games that trigger the feature
    std::uint64_t lineWin = 0;
    std::uint64_t scatterWin = 0;
    std::uint64_t featureWin = 0;
    std::uint64_t sumWin = 0;  // paid win plus feature win, per game
    std::uint64_t sumWin2 = 0; // its square
    std::uint64_t maxWin = 0;
    std::array<std::uint64_t, kBuckets> buckets{};

    void add(std::int64_t paid, std::int64_t lineWin, std::int64_t feature, bool trigger, int lines);
    void merge(const Tally& o);
    friend bool operator==(const Tally&, const Tally&) = default;
};

// The figures a person reads, worked out from a tally.
struct Figures {
    int lines = 0;
    double baseRtp = 0, lineRtp = 0, scatterRtp = 0, featureRtp = 0, totalRtp = 0;
    double hitFrequency = 0, triggerFrequency = 0, meanFeatureWin = 0, sd = 0;
    std::uint64_t maxWin = 0;
    std::array<double, kBuckets> buckets{};
};

Figures figuresOf(const Tally& t, int lines);

// The stops each reel runs through; the whole cycle by default.
struct StopSet {
    std::array<std::vector<int>, 5> stops;
    static StopSet all();
    std::uint64_t combinations() const;
};

using ParTallies = std::array<Tally, kLineSettings.size()>;
using LineSettings = std::array<int, kLineSettings.size()>;

// Tallies for each of `settings` (ascending, 1..20).
ParTallies parFast(const StopSet& set, int threads, const LineSettings& settings = kLineSettings);
ParTallies parPlain(const StopSet& set, int threads, const LineSettings& settings = kLineSettings);

} // namespace vorelmath

// The weights that the fill of a reel adds to the line sums, counted in
// eighths: a reel's own weight for a symbol on a payline, and the weight of the
// feature symbol standing on that reel in a free game.
#pragma once

#include <array>
#include <cstdint>

#include "reels/symbols.h"

namespace machine {

// Reels 1..5 at index 0..4: 8, 7, 6, 10 and 20.
inline constexpr std::array<std::int32_t, kReels> kReelWeightEighths = {64, 56, 48, 80, 160};

// The feature symbol on reels 1..5: 108, 107.5, 107.25, 111.75 and 122.125.
inline constexpr std::array<std::int32_t, kReels> kFeatureWeightEighths = {864, 860, 858, 894, 977};

// Free game n (1..15) stands the feature symbol on window cell n.
constexpr int featureReel(int freespin) { return (freespin - 1) / 3 + 1; }

} // namespace machine

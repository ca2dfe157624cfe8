// The payout control: whether a triggered feature is granted or the game is
// played again. The machine and the long-run simulation both decide with this.
#pragma once

#include <array>
#include <cstdint>

namespace machine {

// The payout levels a player chooses from, in per cent: "Realistic",
// "Loose" and "Dream Machine !!".
inline constexpr auto kPayoutLevels = std::to_array({100, 150, 180});

// With the triggering game counted in `won` and `wagered` (credits), the
// feature is withheld while (won + 800 * betperline) / wagered * 100 stands
// above `level` (100, 150 or 180 per cent). Nothing wagered withholds it.
constexpr bool withholdsFeature(std::int64_t won, std::int64_t wagered, int betperline, int level)
{
    if (wagered <= 0) return true;
    const double ratio = (static_cast<double>(won) + 800.0 * betperline) / static_cast<double>(wagered) * 100.0;
    return ratio > level;
}

} // namespace machine

// The game's outcome read payline by payline from the symbols in view. Every
// paying run includes reel 3, so a payline's pay depends only on reel 3's
// symbol and on which other reels hold it (or the wild, or the feature
// symbol). The pay of each such pattern is taken once from the machine's own
// evaluations; the tools then add up paylines without filling tables.
#pragma once

#include <array>
#include <cstdint>

#include "core/array1.h"

namespace vorelmath {

inline constexpr int kReels = 5;
inline constexpr int kStops = 22;
inline constexpr int kLines = 20;
inline constexpr std::uint8_t kWildCode = 11;
inline constexpr std::uint8_t kScatterCode = 12;

using Stops = std::array<int, kReels>; // stops of reels 1..5 at index 0..4, each 1..22

class LineMath {
public:
    static const LineMath& get();

    // Symbol code (1..10 paying, 11 wild, 12 scatter) on `line`'s (0..19) cell of reel r (0..4) at `stop`.
    std::uint8_t code(int r, int stop, int line) const { return code_[r][stop - 1][line]; }
    int scatters(int r, int stop) const { return scatters_[r][stop - 1]; }
    // The paid game triggers the feature: the wild on reel 1 and a mark on reel 5.
    bool triggers(const Stops& s) const { return wild_[s[0] - 1] && mark_[s[4] - 1]; }

    // The codes of paylines 0..19 on reel r (0..4) at `stop`, padded to 32 with 0.
    const std::uint8_t* codes(int r, int stop) const { return code_[r][stop - 1]; }

    // Pay per credit of a payline's pay pattern: reel 3's symbol code times 16
    // plus which of reels 1, 2, 4, 5 hold it (bits 1, 2, 4, 8; the wild on
    // reel 1 holds every symbol).
    std::int32_t patternPay(std::uint8_t pattern) const { return paid16_[pattern]; }
    // Pay per credit of `line` over all fifteen free games of the feature
    // played at `s`. The three free games with the feature symbol on one reel
    // put it on each payline exactly once, and a payline without it pays
    // nothing, so each payline is one look-up per reel.
    std::int32_t featureLine(const Stops& s, int line) const { return featureLineOf(rows(s), line); }

private:
    LineMath();

    struct Rows {
        const std::uint8_t* c[kReels];
    };
    Rows rows(const Stops& s) const
    {
        return {{code_[0][s[0] - 1], code_[1][s[1] - 1], code_[2][s[2] - 1], code_[3][s[3] - 1], code_[4][s[4] - 1]}};
    }
    // Bits of reels 1, 2, 4, 5 that hold symbol `a` on the payline (reel 1's wild too), and reel 3's bit.
    static unsigned holders(const Rows& r, int line, unsigned a)
    {
        const unsigned c1 = r.c[0][line];
        return 4u | ((c1 == a || c1 == kWildCode) ? 1u : 0u) | (r.c[1][line] == a ? 2u : 0u) |
               (r.c[3][line] == a ? 8u : 0u) | (r.c[4][line] == a ? 16u : 0u);
    }
    std::int32_t featureLineOf(const Rows& r, int line) const
    {
        // The feature symbol on reels 1, 2, 4 or 5: every paying run includes
        // reel 3, so only reel 3's symbol can pay.
        const unsigned a = r.c[2][line];
        const unsigned m = holders(r, line, a);
        std::int32_t pay = free_[0][a][m | 1u] + free_[1][a][m | 2u] + free_[3][a][m | 8u] + free_[4][a][m | 16u];
        // On reel 3: a run from reel 1 pays reel 2's symbol, a run to reel 5
        // pays reel 4's; one payline can pay both.
        const unsigned b = r.c[1][line], d = r.c[3][line];
        pay += free_[2][b][holders(r, line, b)];
        pay += (d != b) ? free_[2][d][holders(r, line, d)] : 0;
        return pay;
    }

    // Codes per reel and stop for paylines 0..19, padded.
    alignas(32) std::uint8_t code_[kReels][kStops][32];
    std::uint8_t scatters_[kReels][kStops];
    bool wild_[kStops];
    bool mark_[kStops];
    std::int32_t paid16_[13 * 16]; // by pay pattern; codes other than 1..10 pay nothing
    // [feature symbol's reel - 1][symbol code 0..12][holders, bit r - 1 for reel r]
    std::int32_t free_[kReels][13][32];
};

} // namespace vorelmath

// The paid game and the feature's free games evaluated straight from the five
// stops, for playing games in bulk (the tools, the benchmarks). Every paying
// run contains reel 3, so on each payline only reel 3's symbol can pay; per
// stop of reel 3 and stop of each other reel, the paylines on which that
// reel holds reel 3's symbol are kept as a bit mask, worked out at compile
// time from the strips, the paylines and the pays of reeldata.h. Runs from
// each edge are then a few ANDs, and their pay one multiplication. The
// results are those of the line-sum fill and its evaluations (reeltable.h),
// which the machine itself keeps: it builds its table as before.
#pragma once

#include <array>
#include <cstdint>

#include "base/array1.h"
#include "reels/paylines.h"
#include "reels/reeldata.h"
#include "reels/reeltable.h"
#include "reels/symbols.h"

namespace machine::stopmasks {

inline constexpr int kLines = kPaylines;

// A set of paylines, one bit each, grouped by the row they take on reel 3:
// the paylines through reel 3's row r are bits 16 (r - 1) + 0, 1, ... in
// ascending order. Every paying run contains reel 3, so the paylines of one
// such group can only pay one symbol, and a popcount per 16-bit lane counts
// a symbol's runs.
using Mask = std::uint64_t;
// A set of paylines in their own order: bit i for payline i + 1.
using LineBits = std::uint32_t;

// Tables by stop, indexed by the stop itself (1..22; entry 0 is unused).
struct Tables {
    // Where each payline 0..19 stands in a Mask, and which payline each bit is.
    std::uint8_t bitOf[kLines];
    std::int8_t lineAt[64];
    // Paylines 1..lines for lines 0..20.
    Mask played[kLines + 1];
    LineBits playedLines[kLines + 1];
    // [reel 3's stop][0..3 for reels 1, 2, 4, 5][that reel's stop]: the
    // paylines on which reel 3 shows a paying symbol and the reel's cell holds
    // it (on reel 1 the wild holds every one).
    Mask withReel3[kStops + 1][4][kStops + 1];
    // The paylines on which reel 3 shows a paying symbol.
    Mask paying3[kStops + 1];
    // [reel 3's stop][run of 3, 4, 5]: the pays per credit of the symbols in
    // reel 3's rows 3, 2 and 1 in 16-bit lanes 0, 1 and 2, for rowPay.
    std::uint64_t rowPays[kStops + 1][3];
    // For a run through reel 3's cell in a free game: [reel 1's stop][reel
    // 2's stop] the paylines on which reel 2 shows a paying symbol and reel 1
    // holds it; [reel 5's stop][reel 4's stop] the same for reels 4 and 5;
    // [reel 2's stop][reel 4's stop] where reels 2 and 4 show the same one.
    LineBits reel1WithReel2[kStops + 1][kStops + 1];
    LineBits reel5WithReel4[kStops + 1][kStops + 1];
    LineBits reel2WithReel4[kStops + 1][kStops + 1];
    // [reel 0..4][stop][payline 0..19]: the symbol code on the payline's cell.
    std::uint8_t symbol[kReels][kStops + 1][kLines];
    std::uint8_t scatters[kReels][kStops + 1];
    std::uint8_t scattercell[kReels][kStops + 1]; // window cell of the scatter, 0 for none
    bool wild[kStops + 1];                        // reel 1 shows the wild
    bool mark[kStops + 1];                        // reel 5 shows a marked cell
    // Scatter pays by the number in view, in multiples of the total bet.
    std::int32_t scatterMultiplier[kReels + 1];
    // Line pays per credit of symbol code 0..12 for runs of 3, 4, 5 (0 for
    // the codes that do not pay on lines).
    std::int32_t pay[Scatter + 1][3];
};

constexpr Tables makeTables()
{
    Tables t{};
    auto symbolAt = [](int reel, int stop, int line) {
        return reeldata::kStrips[stop + reeldata::kPaylineRows[line][reel - 1] - 2][reel - 1];
    };
    auto paying = [](Symbol s) { return s >= Jellyfish && s <= Jack; };
    for (auto& l : t.lineAt) l = -1;
    int inRow[kRows] = {};
    for (int line = 0; line < kLines; ++line) {
        const int row = reeldata::kPaylineRows[line][2];
        const int bit = 16 * (row - 1) + inRow[row - 1]++;
        t.bitOf[line] = static_cast<std::uint8_t>(bit);
        t.lineAt[bit] = static_cast<std::int8_t>(line);
    }
    for (int lines = 1; lines <= kLines; ++lines) {
        t.played[lines] = t.played[lines - 1] | Mask{1} << t.bitOf[lines - 1];
        t.playedLines[lines] = t.playedLines[lines - 1] | LineBits{1} << (lines - 1);
    }
    for (int s = Jellyfish; s <= Jack; ++s)
        for (int run = 0; run < 3; ++run) t.pay[s][run] = reeldata::kLinePays[s - 1][run];
    for (int reel = 1; reel <= kReels; ++reel)
        for (int stop = 1; stop <= kStops; ++stop) {
            for (int line = 0; line < kLines; ++line)
                t.symbol[reel - 1][stop][line] = static_cast<std::uint8_t>(symbolAt(reel, stop, line));
            for (int row = 1; row <= kRows; ++row) {
                const int cell = stop + row - 1;
                const Symbol s = reeldata::kStrips[cell - 1][reel - 1];
                if (s == Scatter) {
                    ++t.scatters[reel - 1][stop];
                    t.scattercell[reel - 1][stop] = static_cast<std::uint8_t>(reeldata::cellOf(reel, row));
                }
                if (s == Wild) t.wild[stop] = true;
                if (reeldata::isMarkedCell(reel, cell)) t.mark[stop] = true;
                if (reel == 3)
                    for (int run = 0; run < 3; ++run)
                        t.rowPays[stop][run] |= static_cast<std::uint64_t>(t.pay[s][run]) << (16 * (kRows - row));
            }
        }
    constexpr int others[4] = {1, 2, 4, 5};
    for (int s3 = 1; s3 <= kStops; ++s3)
        for (int line = 0; line < kLines; ++line) {
            const Symbol a = symbolAt(3, s3, line);
            if (!paying(a)) continue;
            const Mask bit = Mask{1} << t.bitOf[line];
            t.paying3[s3] |= bit;
            for (int k = 0; k < 4; ++k)
                for (int stop = 1; stop <= kStops; ++stop) {
                    const Symbol c = symbolAt(others[k], stop, line);
                    if (c == a || c == Wild) t.withReel3[s3][k][stop] |= bit;
                }
        }
    for (int x = 1; x <= kStops; ++x)
        for (int y = 1; y <= kStops; ++y)
            for (int line = 0; line < kLines; ++line) {
                const LineBits bit = LineBits{1} << line;
                const Symbol b = symbolAt(2, y, line), d = symbolAt(4, y, line);
                const Symbol c1 = symbolAt(1, x, line), c2 = symbolAt(2, x, line), c5 = symbolAt(5, x, line);
                if (paying(b) && (c1 == b || c1 == Wild)) t.reel1WithReel2[x][y] |= bit;
                if (paying(d) && c5 == d) t.reel5WithReel4[x][y] |= bit;
                if (paying(d) && c2 == d) t.reel2WithReel4[x][y] |= bit;
            }
    constexpr std::int32_t multipliers[kReels + 1] = {0, 0, 1, 3, 5, 10};
    for (int n = 0; n <= kReels; ++n) t.scatterMultiplier[n] = multipliers[n];
    return t;
}

inline constexpr Tables kTables = makeTables();

// The winning runs of a game, one mask per win kind: three from reel 1
// (kind 3), three ending on reel 5 (kind 7), four from reel 1 (4), four
// ending on reel 5 (8), five (5). A payline is in at most one of them.
struct Runs {
    Mask threeLeft = 0, threeRight = 0, fourLeft = 0, fourRight = 0, five = 0;

    Mask three() const { return threeLeft | threeRight; }
    Mask four() const { return fourLeft | fourRight; }
    Mask any() const { return threeLeft | threeRight | fourLeft | fourRight | five; }
};

// The stops of reels 1..5 as one argument: index 1..5.
using Stops = Array1<int, kReels>;

// The runs by the masks of the paylines on which reels 1, 2, 4 and 5 hold
// reel 3's symbol (each within the paylines on which reel 3 shows a paying
// symbol and that are played).
[[gnu::always_inline]] inline Runs runsOf(Mask h1, Mask h2, Mask h4, Mask h5)
{
    const Mask left = h1 & h2;  // reels 1, 2, 3
    const Mask right = h4 & h5; // reels 3, 4, 5
    return {left & ~h4, right & ~h2, left & h4 & ~h5, right & h2 & ~h1, left & h4 & h5};
}

[[gnu::always_inline]] inline Runs paidRuns(const Stops& st, int lines)
{
    const auto& with = kTables.withReel3[st[3]];
    const Mask played = kTables.played[lines];
    return runsOf(with[0][st[1]] & played, with[1][st[2]], with[2][st[4]], with[3][st[5]] & played);
}

// The pay per credit of the paylines in m, each a run of reel 3's symbol on
// it: the paylines are counted per row of reel 3 (a popcount per 16-bit
// lane) and one multiplication weighs the three counts by the rows' pays
// (`rowPays`, in the opposite lane order), so that their sum lands in bits
// 32..47. That sum is at most 20 lines times 1000 and the partial products
// below it at most 13 times 1000 per lane, so no lane carries into the next.
[[gnu::always_inline]] inline std::int32_t rowPay(Mask m, std::uint64_t pays)
{
    m = m - ((m >> 1) & 0x5555555555555555ULL);
    m = (m & 0x3333333333333333ULL) + ((m >> 2) & 0x3333333333333333ULL);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<std::int32_t>(((m * pays) >> 32) & 0xFFFF);
}

// The line pays per credit of the runs. Runs of four and five are rare.
[[gnu::always_inline]] inline std::int32_t runsPay(const Runs& r, int s3)
{
    const std::uint64_t* pays = kTables.rowPays[s3];
    std::int32_t pay = rowPay(r.three(), pays[0]);
    if (__builtin_expect((r.four() | r.five) != 0, 0)) pay += rowPay(r.four(), pays[1]) + rowPay(r.five, pays[2]);
    return pay;
}

[[gnu::always_inline]] inline int scattersAt(const Stops& st)
{
    return kTables.scatters[0][st[1]] + kTables.scatters[1][st[2]] + kTables.scatters[2][st[3]] +
           kTables.scatters[3][st[4]] + kTables.scatters[4][st[5]];
}

// The wild on reel 1 and a marked cell on reel 5: the feature is triggered.
[[gnu::always_inline]] inline bool triggersAt(const Stops& st) { return kTables.wild[st[1]] && kTables.mark[st[5]]; }

// A paid game in credits per credit bet per line: its lines and scatters.
struct PaidPay {
    std::int32_t lines = 0;   // the line pays of the paylines played
    std::int32_t scatter = 0; // the scatter pay, already times the lines played
    bool trigger = false;

    std::int32_t total() const { return lines + scatter; }
};

[[gnu::always_inline]] inline PaidPay paidPay(const Stops& st, int lines)
{
    return {runsPay(paidRuns(st, lines), st[3]), kTables.scatterMultiplier[scattersAt(st)] * lines, triggersAt(st)};
}

// What the fifteen free games of a feature on these stops pay in all, per
// credit bet per line, with paylines 1..lines.
std::int32_t featurePay(const Stops& st, int lines);

// What fillGame(t, stops, 0) sets besides the line sums: `scatters`,
// `scattercell`, `featurecell` (0), and the wild and the mark in
// `featurecount` and `featureonreel1`, which, as in the fill, are set on the
// wild and raised on the mark but not cleared first.
void fillWindow(ReelTable& t, const Stops& st);

// The paid-game evaluation from the stops: the same LineWins as
// evaluatePaid after fillGame, linekind of the lines that do not win left
// alone as there.
void evaluatePaidAt(const Stops& st, int lines, int betperline, LineWins& w);

} // namespace machine::stopmasks

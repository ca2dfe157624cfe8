// The fill of the reels into the line-sum table and the two evaluations of it.
// What a fill adds is worked out at compile time: for each reel and row, the
// reel's weight on the paylines through that row (one row of twenty sums, added
// whole to the row of the symbol in that cell), and for each stop the symbols
// its three cells show.
#include "reels/reeltable.h"

#include <array>
#include <cassert>
#include <cstdint>

#include "reels/linesumrow.h"
#include "reels/paytable.h"
#include "reels/reeldata.h"
#include "reels/reelweights.h"
#include "reels/symbols.h"

namespace machine {
namespace {

using linesumrow::kLines;
using linesumrow::Row;

// A weight on the paylines through one row of one reel, 0 on the others.
constexpr Row linesThrough(int reel, int row, std::int32_t weight)
{
    Row r{};
    for (int line = 1; line <= kLines; ++line)
        if (reeldata::kPaylineRows[line - 1][reel - 1] == row) r[static_cast<std::size_t>(line - 1)] = weight;
    return r;
}

struct Weights {
    Row reel[kReels][kRows];
    Row feature[kCells]; // the feature symbol on window cell n (index n - 1)
};

constexpr Weights makeWeights()
{
    Weights w{};
    for (int reel = 1; reel <= kReels; ++reel)
        for (int row = 1; row <= kRows; ++row) {
            w.reel[reel - 1][row - 1] = linesThrough(reel, row, kReelWeightEighths[static_cast<std::size_t>(reel - 1)]);
            w.feature[reeldata::cellOf(reel, row) - 1] =
                linesThrough(reel, row, kFeatureWeightEighths[static_cast<std::size_t>(reel - 1)]);
        }
    return w;
}

alignas(16) constexpr Weights kWeights = makeWeights();

// What one reel at one stop shows.
struct StopCells {
    std::array<Symbol, kRows> symbol{};
    bool plain = true;  // three paying symbols: no scatter, no wild
    bool wild = false;
    bool mark = false;
    std::uint8_t scatters = 0;
    std::uint8_t scattercell = 0;
};

constexpr std::array<std::array<StopCells, kStops>, kReels> makeStopCells()
{
    std::array<std::array<StopCells, kStops>, kReels> cells{};
    for (int reel = 1; reel <= kReels; ++reel)
        for (int stop = 1; stop <= kStops; ++stop) {
            StopCells& c = cells[reel - 1][stop - 1];
            for (int row = 1; row <= kRows; ++row) {
                const int cell = stop + row - 1;
                const Symbol s = reeldata::kStrips[cell - 1][reel - 1];
                c.symbol[static_cast<std::size_t>(row - 1)] = s;
                if (s == Scatter) {
                    c.plain = false;
                    ++c.scatters;
                    c.scattercell = static_cast<std::uint8_t>(reeldata::cellOf(reel, row));
                }
                if (s == Wild) c.plain = false, c.wild = true;
                if (reeldata::isMarkedCell(reel, cell)) c.mark = true;
            }
        }
    return cells;
}

constexpr auto kStopCells = makeStopCells();

// Line sums (in weight units) that win, and their kinds: 3, 4, 5 are runs of
// three, four and five from reel 1; 7 and 8 runs of three and four ending on
// reel 5. The sums are what the weights of the runs' reels add up to.
constexpr int kMaxPaidSum = 51 * kEighths;
constexpr int kMaxFreeSum = 1225; // 153.125: the feature symbol on reel 5 and all four other reels

constexpr std::int32_t eighths(double weightUnits) { return static_cast<std::int32_t>(weightUnits * kEighths); }

struct WinningSum {
    double sum;
    std::uint8_t kind;
};

constexpr std::array<std::uint8_t, kMaxPaidSum + 1> makePaidKinds()
{
    constexpr WinningSum wins[] = {{36, 7}, {44, 7}, {43, 8}, {21, 3}, {41, 3}, {31, 4}, {51, 5}};
    std::array<std::uint8_t, kMaxPaidSum + 1> kinds{};
    for (const auto& w : wins) kinds[static_cast<std::size_t>(eighths(w.sum))] = w.kind;
    return kinds;
}

using FreeKinds = std::array<std::array<std::uint8_t, kMaxFreeSum + 1>, kReels>;

constexpr FreeKinds makeFreeKinds()
{
    constexpr WinningSum reel1[] = {{121, 3}, {141, 3}, {131, 4}, {151, 5}};
    constexpr WinningSum reel2[] = {{121.5, 3}, {141.5, 3}, {131.5, 4}, {143.5, 8}, {151.5, 5}};
    constexpr WinningSum reel3[] = {{122.25, 3}, {142.25, 3}, {137.25, 7}, {145.25, 7},
                                    {132.25, 4}, {144.25, 8}, {152.25, 5}};
    constexpr WinningSum reel4[] = {{137.75, 7}, {145.75, 7}, {132.75, 4}, {144.75, 8}, {152.75, 5}};
    constexpr WinningSum reel5[] = {{138.125, 7}, {146.125, 7}, {145.125, 8}, {153.125, 5}};
    FreeKinds kinds{};
    auto enter = [&kinds](int reel, const auto& wins) {
        for (const auto& w : wins) kinds[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(eighths(w.sum))] = w.kind;
    };
    enter(1, reel1);
    enter(2, reel2);
    enter(3, reel3);
    enter(4, reel4);
    enter(5, reel5);
    return kinds;
}

constexpr auto kPaidKinds = makePaidKinds();
constexpr FreeKinds kFreeKinds = makeFreeKinds();

// The least winning sum of each table: smaller sums are never looked up. Nor
// are the paid sums 22..30, which reel 5 and one other reel often make and
// which never win.
constexpr std::int32_t kLeastPaidWin = eighths(21);
constexpr std::int16_t kPaidSkipFrom = eighths(22), kPaidSkipTo = eighths(30);
constexpr std::array<std::int32_t, kReels> kLeastFreeWin = {eighths(121), eighths(121.5), eighths(122.25),
                                                            eighths(132.75), eighths(138.125)};

// The order in which the free evaluation tries the symbols.
constexpr std::array<Symbol, kPayingSymbols> kFreeOrder = {Angelfish, Cowrie, Crab, King,   Queen,
                                                           Starfish,  Nine,   Jack, Anchor, Jellyfish};

constexpr int runOfKind(int kind) { return kind == 7 ? 3 : kind == 8 ? 4 : kind; }

Row& rowOf(ReelTable& t, Symbol s) { return t.linesum.items[static_cast<std::size_t>(s - 1)].items; }
const Row& rowOf(const ReelTable& t, Symbol s) { return t.linesum.items[static_cast<std::size_t>(s - 1)].items; }

// Pays the winning sums among the `candidates` lanes of one symbol's row.
template <std::size_t N>
void payRow(std::uint32_t candidates, const Row& row, Symbol s, const std::array<std::uint8_t, N>& kinds,
            int betperline, LineWins& w)
{
    while (candidates) {
        const int i = __builtin_ctz(candidates);
        candidates &= candidates - 1;
        const auto v = static_cast<std::size_t>(row[static_cast<std::size_t>(i)]);
        if (v >= N) continue;
        const int kind = kinds[v];
        if (!kind) continue;
        const std::int32_t pay = reeldata::kLinePays[s - 1][runOfKind(kind) - 3] * betperline;
        w.gamewin += pay;
        w.linepay[i + 1] += pay;
        w.winline[i + 1] = static_cast<std::int16_t>(i + 1);
        w.linekind[i + 1] = static_cast<std::int16_t>(kind);
    }
}

std::uint32_t maskOfLines(int lines) { return (lines >= kLines) ? (1u << kLines) - 1 : (1u << lines) - 1; }

// The fill of one reel (see fillReel), inlined into fillReel and fillGame so
// that their wide clones add rows with wide registers.
[[gnu::always_inline]] inline void fillOne(ReelTable& t, int reel, int stop, int freespin)
{
    if (freespin > 0 && featureReel(freespin) == reel) {
        // The feature symbol stands for every paying symbol on its cell; the
        // reel's other cells, its scatter, wild and mark are covered.
        const Row& weight = kWeights.feature[freespin - 1];
        for (auto& row : t.linesum) linesumrow::add(row.items, weight);
        t.featurecell[reel] = static_cast<std::int16_t>(freespin);
        if (reel == 5) ++t.featurecount; // in place of reel 5's mark
        return;
    }
    const StopCells& c = kStopCells[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop - 1)];
    const Row* weights = kWeights.reel[reel - 1];
    if (c.plain) {
        linesumrow::add(rowOf(t, c.symbol[0]), weights[0]);
        linesumrow::add(rowOf(t, c.symbol[1]), weights[1]);
        linesumrow::add(rowOf(t, c.symbol[2]), weights[2]);
    } else {
        for (int row = 0; row < kRows; ++row) {
            const Symbol s = c.symbol[static_cast<std::size_t>(row)];
            if (s == Wild) {
                for (auto& r : t.linesum) linesumrow::add(r.items, weights[row]);
            } else if (s != Scatter) {
                linesumrow::add(rowOf(t, s), weights[row]);
            }
        }
        t.scatters = static_cast<std::int16_t>(t.scatters + c.scatters);
        if (c.scatters) t.scattercell[reel] = c.scattercell;
        if (c.wild) t.featurecount = 1, t.featureonreel1 = 1;
    }
    if (c.mark) ++t.featurecount;
}

[[gnu::always_inline]] inline void clear(ReelTable& t)
{
    for (auto& row : t.linesum) row.fill(0);
    t.scatters = 0;
    t.scattercell.fill(0);
    t.featurecell.fill(0);
}

} // namespace

void clearTable(ReelTable& t) { clear(t); }

VOREL_WIDE_CLONES void fillReel(ReelTable& t, int reel, int stop, int freespin)
{
    assert(reel >= 1 && reel <= kReels && stop >= 1 && stop <= kStops && freespin >= 0 && freespin <= kCells);
    fillOne(t, reel, stop, freespin);
}

VOREL_WIDE_CLONES void fillGame(ReelTable& t, const Array1<int, kReels>& stops, int freespin)
{
    assert(freespin >= 0 && freespin <= kCells);
    clear(t);
    for (int reel = 1; reel <= kReels; ++reel) {
        assert(stops[reel] >= 1 && stops[reel] <= kStops);
        fillOne(t, reel, stops[reel], freespin);
    }
}

void evaluatePaid(const ReelTable& t, int lines, int betperline, LineWins& w)
{
    assert(lines >= 1 && lines <= kLines);
    w.winline.fill(0);
    w.linepay.fill(0);
    w.gamewin = scatterMultiplier(t.scatters) * betperline * lines;
    const std::uint32_t lineMask = maskOfLines(lines);
    for (int s = 1; s <= kPayingSymbols; ++s) {
        const Row& row = rowOf(t, static_cast<Symbol>(s));
        const std::uint32_t lanes = linesumrow::candidates(row, kLeastPaidWin, kPaidSkipFrom, kPaidSkipTo) & lineMask;
        if (lanes) payRow(lanes, row, static_cast<Symbol>(s), kPaidKinds, betperline, w);
    }
}

void evaluateFree(const ReelTable& t, int lines, int betperline, LineWins& w)
{
    assert(lines >= 1 && lines <= kLines);
    w.winline.fill(0);
    w.linepay.fill(0);
    w.gamewin = 0;
    int reel = 1;
    while (reel <= kReels && t.featurecell[reel] == 0) ++reel;
    if (reel > kReels) return; // no feature symbol in the table
    const std::uint32_t lineMask = maskOfLines(lines);
    const auto r = static_cast<std::size_t>(reel - 1);
    const auto least = static_cast<std::int16_t>(kLeastFreeWin[r]);
    for (const Symbol s : kFreeOrder) {
        const Row& row = rowOf(t, s);
        const std::uint32_t lanes = linesumrow::candidates(row, least, INT16_MAX, INT16_MAX - 1) & lineMask;
        if (lanes) payRow(lanes, row, s, kFreeKinds[r], betperline, w);
    }
}

} // namespace machine

// The feature's fifteen free games from the stops, the window's scatters and
// feature marks, and the paid evaluation into LineWins.
#include "reels/stopmasks.h"

#include <cassert>

namespace machine::stopmasks {

namespace {

[[maybe_unused]] bool validStops(const Stops& st)
{
    for (int stop : st)
        if (stop < 1 || stop > kStops) return false;
    return true;
}

// Pays per credit of the paylines in m, each a run of `run` (3..5) of the
// symbol that `symbols` (one code per payline) gives.
std::int32_t linesPay(LineBits m, const std::uint8_t* symbols, int run)
{
    std::int32_t sum = 0;
    while (m) {
        const int i = __builtin_ctz(m);
        m &= m - 1;
        sum += kTables.pay[symbols[i]][run - 3];
    }
    return sum;
}

} // namespace

std::int32_t featurePay(const Stops& st, int lines)
{
    assert(validStops(st) && lines >= 1 && lines <= kLines);
    // The three free games with the feature symbol on one reel stand it once
    // on every payline, in the payline's row; it holds every paying symbol and
    // a run pays only through it. So over the fifteen games each payline is
    // evaluated once with the feature symbol on each reel in turn.
    const int s3 = st[3];
    const Mask played = kTables.played[lines];
    const Mask all = kTables.paying3[s3] & played; // the feature symbol holds reel 3's symbol everywhere
    const auto& with = kTables.withReel3[s3];
    const Mask h1 = with[0][st[1]] & played;
    const Mask h2 = with[1][st[2]] & played;
    const Mask h4 = with[2][st[4]] & played;
    const Mask h5 = with[3][st[5]] & played;
    // The feature symbol on reel 1, 2, 4 or 5 (in place of that reel's
    // mask): runs of reel 3's symbol as in a paid game, but a run that leaves
    // the feature symbol's reel out does not pay: a three ending on reel 5
    // with it on reel 1, a three from reel 1 with it on reel 5. The other
    // runs that leave it out are empty by construction.
    Runs on1 = runsOf(all, h2, h4, h5);
    on1.threeRight = 0;
    Runs on5 = runsOf(h1, h2, h4, all);
    on5.threeLeft = 0;
    std::int32_t win = runsPay(on1, s3) + runsPay(runsOf(h1, all, h4, h5), s3) +
                       runsPay(runsOf(h1, h2, all, h5), s3) + runsPay(on5, s3);

    // The feature symbol on reel 3: a run from reel 1 pays reel 2's symbol, a
    // run ending on reel 5 pays reel 4's; where the two are the same symbol
    // the runs join into one of four or five.
    const LineBits playedLines = kTables.playedLines[lines];
    const LineBits left = kTables.reel1WithReel2[st[1]][st[2]] & playedLines;
    const LineBits right = kTables.reel5WithReel4[st[5]][st[4]] & playedLines;
    const LineBits same = kTables.reel2WithReel4[st[2]][st[4]] & playedLines;
    const std::uint8_t* symbols2 = kTables.symbol[1][st[2]];
    const std::uint8_t* symbols4 = kTables.symbol[3][st[4]];
    win += linesPay(same & left & right, symbols2, 5);
    win += linesPay(same & (left ^ right), symbols2, 4);
    win += linesPay(left & ~same, symbols2, 3);
    win += linesPay(right & ~same, symbols4, 3);
    return win;
}

void fillWindow(ReelTable& t, const Stops& st)
{
    assert(validStops(st));
    t.scatters = static_cast<std::int16_t>(scattersAt(st));
    t.featurecell.fill(0);
    t.scattercell[1] = kTables.scattercell[0][st[1]];
    t.scattercell[2] = kTables.scattercell[1][st[2]];
    t.scattercell[3] = kTables.scattercell[2][st[3]];
    t.scattercell[4] = kTables.scattercell[3][st[4]];
    t.scattercell[5] = kTables.scattercell[4][st[5]];
    // Without branches: the wild shows in three games in twenty-two, a mark
    // in eight. The wild sets both fields to 1; the mark adds 1.
    const int keep = kTables.wild[st[1]] ? 0 : -1;
    t.featurecount = static_cast<std::int16_t>(((t.featurecount & keep) | (1 & ~keep)) + kTables.mark[st[5]]);
    t.featureonreel1 = static_cast<std::int16_t>((t.featureonreel1 & keep) | (1 & ~keep));
}

void evaluatePaidAt(const Stops& st, int lines, int betperline, LineWins& w)
{
    assert(validStops(st) && lines >= 1 && lines <= kLines);
    const Runs r = paidRuns(st, lines);
    w.winline.fill(0);
    w.linepay.fill(0);
    w.gamewin = (kTables.scatterMultiplier[scattersAt(st)] * lines + runsPay(r, st[3])) * betperline;
    // The kinds: 3 for a three, one more for a four, two more for a five,
    // and four more for a run ending on reel 5 (7 and 8).
    const Mask right = r.threeRight | r.fourRight;
    const Mask four = r.four();
    auto kindAt = [&](int i) {
        return 3 + static_cast<int>((four >> i) & 1) + 2 * static_cast<int>((r.five >> i) & 1) +
               4 * static_cast<int>((right >> i) & 1);
    };
    // A run pays reel 3's symbol: 3 for a three, 4 for a four, 5 for a five.
    auto payAt = [&](int i, int line) {
        const int run = 3 + static_cast<int>((four >> i) & 1) + 2 * static_cast<int>((r.five >> i) & 1);
        return kTables.pay[kTables.symbol[2][st[3]][line - 1]][run - 3] * betperline;
    };
    Mask won = r.any();
    // Most games win on no payline or on one, in a proportion no branch
    // predicts; the first winning payline is entered without a branch (a
    // game without a win rewrites payline 1 as it stands), the others in a loop.
    {
        const int all = -static_cast<int>(won != 0); // all bits set when some payline won
        const int i = __builtin_ctzll(won | Mask{1} << 63); // bit 63 is no payline
        const int line = ((kTables.lineAt[i] + 1) & all) | (1 & ~all);
        w.winline[line] = static_cast<std::int16_t>(line & all);
        w.linekind[line] = static_cast<std::int16_t>((kindAt(i) & all) | (w.linekind[line] & ~all));
        w.linepay[line] = payAt(i, line) & all;
        won &= won - 1;
    }
    while (won) {
        const int i = __builtin_ctzll(won);
        won &= won - 1;
        const int line = kTables.lineAt[i] + 1;
        w.winline[line] = static_cast<std::int16_t>(line);
        w.linekind[line] = static_cast<std::int16_t>(kindAt(i));
        w.linepay[line] = payAt(i, line);
    }
}

} // namespace machine::stopmasks

// The per-payline pay patterns, taken from the machine's evaluations of
// one-payline tables, and the window's symbols per payline.
#include "linemath.h"

#include "reels/paylines.h"
#include "reels/reeltable.h"
#include "reels/reelweights.h"
#include "reels/symbols.h"

namespace vorelmath {

namespace m = machine;

namespace {

// The machine's pay of payline 1 when symbol `s` reads `sum` eighths there and
// nothing else pays; freespin > 0 puts the feature symbol on cell `freespin`.
std::int32_t onePaylinePay(int s, std::int32_t sum, int freespin)
{
    m::ReelTable t;
    t.linesum[s][1] = sum;
    m::LineWins w;
    if (freespin > 0) {
        t.featurecell[m::featureReel(freespin)] = static_cast<std::int16_t>(freespin);
        m::evaluateFree(t, 1, 1, w);
    } else {
        m::evaluatePaid(t, 1, 1, w);
    }
    return w.gamewin;
}

// The reel weights of the reels in `mask` (bit r - 1 for reel r), in eighths.
std::int32_t sumOf(unsigned mask)
{
    std::int32_t sum = 0;
    for (int r = 0; r < kReels; ++r)
        if (mask & (1u << r)) sum += m::kReelWeightEighths[static_cast<std::size_t>(r)];
    return sum;
}

} // namespace

const LineMath& LineMath::get()
{
    static const LineMath instance;
    return instance;
}

LineMath::LineMath() : code_{}, scatters_{}, wild_{}, mark_{}, paid16_{}, free_{}
{
    for (int r = 0; r < kReels; ++r)
        for (int stop = 1; stop <= kStops; ++stop) {
            for (int line = 0; line < kLines; ++line)
                code_[r][stop - 1][line] =
                    static_cast<std::uint8_t>(m::windowSymbol(r + 1, stop, m::paylineRow(line + 1, r + 1)));
            for (int row = 1; row <= m::kRows; ++row)
                scatters_[r][stop - 1] += m::windowSymbol(r + 1, stop, row) == m::Scatter;
        }
    // The fills say when the wild and the marks are in view.
    for (int stop = 1; stop <= kStops; ++stop) {
        m::ReelTable t;
        m::clearTable(t);
        m::fillReel(t, 1, stop, 0);
        wild_[stop - 1] = t.featurecount == 1;
        t.featurecount = 0;
        m::fillReel(t, 5, stop, 0);
        mark_[stop - 1] = t.featurecount == 1;
    }
    for (int s = 1; s <= m::kPayingSymbols; ++s)
        for (unsigned holders = 0; holders < 16; ++holders) {
            const unsigned mask = 4u | (holders & 3u) | ((holders & 12u) << 1);
            paid16_[s * 16 + static_cast<int>(holders)] = onePaylinePay(s, sumOf(mask), 0);
        }
    for (int s = 1; s <= m::kPayingSymbols; ++s)
        for (unsigned mask = 0; mask < 32; ++mask)
            for (int fr = 1; fr <= kReels; ++fr) {
                std::int32_t fsum = 0;
                for (int r = 0; r < kReels; ++r)
                    if (mask & (1u << r))
                        fsum += (r + 1 == fr) ? m::kFeatureWeightEighths[static_cast<std::size_t>(r)]
                                              : m::kReelWeightEighths[static_cast<std::size_t>(r)];
                free_[fr - 1][s][mask] = onePaylinePay(s, fsum, 3 * fr); // cell 3 fr lies on reel fr
            }
}

} // namespace vorelmath

// The per-payline pay patterns, taken from the machine's evaluations of
// one-payline tables, and the window's symbols per payline.
#include "linemath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "reels/paylines.h"
#include "reels/paytable.h"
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

LineMath::LineMath() : code_{}, scatters_{}, wild_{}, mark_{}, multiplier_{}, paid16_{}, free_{}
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
    for (int n = 0; n <= kReels; ++n) multiplier_[n] = m::scatterMultiplier(n);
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

void LineMath::paidIndices(const Rows& r, std::uint8_t (&index)[32]) const
{
#if defined(__SSE2__)
    // Sixteen paylines at a time (codes are padded to 32 bytes per row).
    const __m128i wild = _mm_set1_epi8(static_cast<char>(kWildCode));
    auto bit = [](__m128i a, __m128i b, int value) {
        return _mm_and_si128(_mm_cmpeq_epi8(a, b), _mm_set1_epi8(static_cast<char>(value)));
    };
    for (int h = 0; h < 32; h += 16) {
        auto load = [h](const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p + h)); };
        const __m128i a = load(r.c[2]), c1 = load(r.c[0]);
        __m128i m = _mm_or_si128(bit(c1, a, 1), bit(c1, wild, 1));
        m = _mm_or_si128(m, bit(load(r.c[1]), a, 2));
        m = _mm_or_si128(m, bit(load(r.c[3]), a, 4));
        m = _mm_or_si128(m, bit(load(r.c[4]), a, 8));
        // Codes are below 16, so a 16-bit shift moves each byte's nibble up alone.
        m = _mm_or_si128(m, _mm_slli_epi16(a, 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(index + h), m);
    }
#else
    for (int l = 0; l < 32; ++l) {
        const std::uint8_t a = r.c[2][l];
        const std::uint8_t c1 = r.c[0][l];
        index[l] = static_cast<std::uint8_t>((a << 4) | ((c1 == a || c1 == kWildCode) ? 1 : 0) |
                                             (r.c[1][l] == a ? 2 : 0) | (r.c[3][l] == a ? 4 : 0) |
                                             (r.c[4][l] == a ? 8 : 0));
    }
#endif
}

std::int64_t LineMath::paidLines(const Stops& s, int lines) const
{
    std::uint8_t index[32];
    paidIndices(rows(s), index);
    std::int64_t sum = 0;
    for (int line = 0; line < lines; ++line) sum += paid16_[index[line]];
    return sum;
}

std::int64_t LineMath::featureLines(const Stops& s, int lines) const
{
    const Rows r = rows(s);
    std::int64_t sum = 0;
    for (int line = 0; line < lines; ++line) sum += featureLineOf(r, line);
    return sum;
}

int LineMath::scatterMultiplierAt(const Stops& s) const
{
    int n = 0;
    for (int r = 0; r < kReels; ++r) n += scatters_[r][s[static_cast<std::size_t>(r)] - 1];
    return multiplier_[n];
}

GameWins gameWins(const LineMath& m, const Stops& s, int lines)
{
    GameWins g;
    g.paid = static_cast<std::int64_t>(m.scatterMultiplierAt(s)) * lines + m.paidLines(s, lines);
    g.trigger = m.triggers(s);
    if (g.trigger) g.feature = m.featureLines(s, lines);
    return g;
}

} // namespace vorelmath

// Whole-row operations on the line-sum table: one symbol's twenty line sums
// handled at once, with SSE2 where the compiler targets it (every x86-64) and
// plain loops elsewhere. The fill adds whole rows and the evaluations read
// whole rows, so the loads always match the stores that wrote them.
#pragma once

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace machine::linesumrow {

inline constexpr int kLines = 20;
using Row = std::array<std::int32_t, kLines>;

// row += add, lane by lane.
inline void add(Row& row, const Row& add)
{
#if defined(__SSE2__)
    auto* p = reinterpret_cast<__m128i*>(row.data());
    const auto* q = reinterpret_cast<const __m128i*>(add.data());
    for (int k = 0; k < kLines / 4; ++k)
        _mm_storeu_si128(p + k, _mm_add_epi32(_mm_loadu_si128(p + k), _mm_loadu_si128(q + k)));
#else
    for (int i = 0; i < kLines; ++i) row[i] += add[i];
#endif
}

// The lanes worth looking up: bit i (0-based payline) set where row[i] >= least
// and row[i] lies outside [skipFrom, skipTo], a band of sums known not to win
// (skipFrom > skipTo skips nothing). Bounds must lie within 16 bits; sums above
// them count as above.
inline std::uint32_t candidates(const Row& row, std::int16_t least, std::int16_t skipFrom, std::int16_t skipTo)
{
#if defined(__SSE2__)
    const auto* p = reinterpret_cast<const __m128i*>(row.data());
    const __m128i zero = _mm_setzero_si128();
    // Twenty sums as 16-bit lanes (saturated) in three registers.
    const __m128i a = _mm_packs_epi32(_mm_loadu_si128(p), _mm_loadu_si128(p + 1));
    const __m128i b = _mm_packs_epi32(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3));
    const __m128i c = _mm_packs_epi32(_mm_loadu_si128(p + 4), zero);
    const __m128i lo = _mm_set1_epi16(static_cast<std::int16_t>(least - 1));
    const __m128i from = _mm_set1_epi16(static_cast<std::int16_t>(skipFrom - 1));
    const __m128i to = _mm_set1_epi16(skipTo);
    auto pick = [&](__m128i x) {
        const __m128i skipped = _mm_andnot_si128(_mm_cmpgt_epi16(x, to), _mm_cmpgt_epi16(x, from));
        return _mm_andnot_si128(skipped, _mm_cmpgt_epi16(x, lo));
    };
    const auto first = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(pick(a), pick(b))));
    const auto last = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(pick(c), zero)));
    return first | (last << 16);
#else
    std::uint32_t mask = 0;
    for (int i = 0; i < kLines; ++i) {
        const std::int32_t v = row[static_cast<std::size_t>(i)];
        mask |= static_cast<std::uint32_t>(v >= least && (v < skipFrom || v > skipTo)) << i;
    }
    return mask;
#endif
}

} // namespace machine::linesumrow

// Whole-row operations on the line-sum table: one symbol's twenty line sums
// handled at once, with SSE2 where the compiler targets it (every x86-64) and
// plain loops elsewhere. The fill adds whole rows and the evaluations read
// whole rows, so the loads always match the stores that wrote them.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "reels/paylines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Functions marked so are compiled twice on x86-64, for AVX2 and for the
// baseline, and the loader picks the one the processor runs.
#if defined(__x86_64__) && defined(__GNUC__)
#define VOREL_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VOREL_WIDE_CLONES
#endif

namespace machine::linesumrow {

inline constexpr int kLines = kPaylines;
using Row = std::array<std::int32_t, kLines>;

// row += add, lane by lane. Written with the compiler's generic vectors, so a
// function compiled for wider registers (see VOREL_WIDE_CLONES) adds a row in
// three stores instead of five.
[[gnu::always_inline]] inline void add(Row& row, const Row& add)
{
#if defined(__GNUC__)
    using V8 = std::int32_t __attribute__((vector_size(32)));
    using V4 = std::int32_t __attribute__((vector_size(16)));
    V8 a, b, x, y;
    V4 c, z;
    std::memcpy(&a, row.data(), 32);
    std::memcpy(&b, row.data() + 8, 32);
    std::memcpy(&c, row.data() + 16, 16);
    std::memcpy(&x, add.data(), 32);
    std::memcpy(&y, add.data() + 8, 32);
    std::memcpy(&z, add.data() + 16, 16);
    a += x;
    b += y;
    c += z;
    std::memcpy(row.data(), &a, 32);
    std::memcpy(row.data() + 8, &b, 32);
    std::memcpy(row.data() + 16, &c, 16);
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

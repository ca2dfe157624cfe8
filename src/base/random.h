// The machine's random numbers: seeded streams of unbiased integer draws.
//
// Draw k of the stream with seed `seed` is a pure function of (seed, k, n), so
// a stream can be computed out of order and in parallel (RandomStream::draw)
// and read back in order (Random::below: call k returns draw k). The game
// seeds one Random from the device once per run; the tests and tools seed
// theirs with a fixed 64-bit number and get the same draws every time.
//
// Each draw is uniform in [0, n) without modulo bias: a 64-bit hash of the
// seed and the draw's index is scaled by n (Lemire's multiply-and-shift), and
// the rare values that would favour some results are drawn again from the same
// draw's own sub-stream.
#pragma once

#include <cassert>
#include <cstdint>

namespace machine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : seed_(seed), key_(mix(seed ^ kSeedSalt)) {}

    std::uint64_t seed() const { return seed_; }

    // Draw `index` (0, 1, 2, ...) of the stream, uniform in [0, n); n >= 1.
    std::uint64_t draw(std::uint64_t index, std::uint64_t n) const
    {
        assert(n >= 1);
        const unsigned __int128 m = static_cast<unsigned __int128>(raw(key_, index)) * n;
        const auto low = static_cast<std::uint64_t>(m);
        if (low < n) return redraw(index, n, m); // possibly in the biased zone
        return static_cast<std::uint64_t>(m >> 64);
    }

    // The SplitMix64 finaliser: a bijective 64-bit mix.
    static constexpr std::uint64_t mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

private:
    static constexpr std::uint64_t kGamma = 0x9e3779b97f4a7c15ULL;
    static constexpr std::uint64_t kSeedSalt = 0x5eed5eed0f0e1a1bULL;

    static std::uint64_t raw(std::uint64_t key, std::uint64_t index) { return mix(key + (index + 1) * kGamma); }
    std::uint64_t redraw(std::uint64_t index, std::uint64_t n, unsigned __int128 m) const;

    std::uint64_t seed_;
    std::uint64_t key_;
};

// Sequential reader of a stream: the k-th call of below() returns draw k.
class Random {
public:
    explicit Random(std::uint64_t seed) : stream_(seed) {}

    // A seed from std::random_device, for the one generator of a game's run.
    static std::uint64_t deviceSeed();

    // Uniform in [0, n); n >= 1.
    std::uint64_t below(std::uint64_t n) { return stream_.draw(next_++, n); }

    std::uint64_t seed() const { return stream_.seed(); }
    std::uint64_t position() const { return next_; } // draws taken so far
    void seek(std::uint64_t position) { next_ = position; }

private:
    RandomStream stream_;
    std::uint64_t next_ = 0;
};

} // namespace machine

// The rejection path of the unbiased draw and the device seed.
#include "base/random.h"

#include <random>

namespace machine {

std::uint64_t RandomStream::redraw(std::uint64_t index, std::uint64_t n, unsigned __int128 m) const
{
    // Values whose low half falls below 2^64 mod n would give some results one
    // chance more than others; those are drawn again from sub-stream 1, 2, ...
    // of this draw, each keyed apart from the main stream and from each other.
    const std::uint64_t threshold = (0 - n) % n;
    std::uint64_t attempt = 0;
    while (static_cast<std::uint64_t>(m) < threshold) {
        ++attempt;
        const std::uint64_t subkey = mix(key_ ^ mix(attempt * kGamma + kSeedSalt));
        m = static_cast<unsigned __int128>(raw(subkey, index)) * n;
    }
    return static_cast<std::uint64_t>(m >> 64);
}

std::uint64_t Random::deviceSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace machine

// Shared synthesis helpers: noise and mixing.
#include "buffer.h"

#include <algorithm>

namespace synth {

// Xorshift scrambling of the state, then a multiply; the state itself is never multiplied.
double Noise::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
    // The top 53 bits fit a double exactly; scaled to [0, 2) and shifted down by one, they give
    // [-1, 1).
    return double(r >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

void Buffer::mix(const Buffer& other, double gain) {
    // Only the overlap is mixed.
    const std::size_t n = std::min(size(), other.size());
    for (std::size_t i = 0; i < n; ++i) data_[i] += gain * other[i];
}

} // namespace synth

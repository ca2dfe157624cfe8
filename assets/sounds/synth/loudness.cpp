// Integrated loudness.
#include "loudness.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A biquad in direct form I: the b coefficients act on the current and last two inputs and the a
// coefficients on the last two outputs, with the leading denominator coefficient taken as 1. The
// four history fields carry state from sample to sample, so each channel needs its own fresh
// Section.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The output is computed from the old history before the history shifts by one sample.
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x;
        y2 = y1; y1 = y;
        return y;
    }
};

// The head's high shelf (+4 dB above about 1.7 kHz) and the low cut below
// about 38 Hz, designed for the recording's own rate.
Section shelf(double rate) {
    // k is the tangent of the pre-warped corner, so the filter's corner stays in place at any
    // rate. Every coefficient is divided by a0 so that the denominator's first term is 1.
    const double k = std::tan(kPi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Section lowCut(double rate) {
    const double k = std::tan(kPi * 38.13547087602444 / rate), q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    // The numerator 1, -2, 1 puts a double zero at DC, so a constant input is removed entirely.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

} // namespace

double integratedLoudness(const std::vector<Buffer>& channels) {
    const int rate = channels.front().rate();
    // At 44100 Hz a block is 17640 samples and a hop is 4410, so each block shares three quarters
    // of its samples with the next.
    const std::size_t block = std::size_t(0.4 * rate), hop = block / 4;
    const std::size_t n = std::max(channels.front().size(), block);
    // Each channel's K-weighted square, summed; mono counts for both speakers.
    std::vector<double> power(n, 0.0);
    for (const Buffer& b : channels) {
        Section s1 = shelf(rate), s2 = lowCut(rate);
        for (std::size_t i = 0; i < n; ++i) {
            // Samples past the buffer's end count as silence, which pads a short recording out to
            // one full block.
            const double y = s2(s1(i < b.size() ? b[i] : 0.0));
            power[i] += y * y * (channels.size() == 1 ? 2.0 : 1.0);
        }
    }
    std::vector<double> blocks;
    // Only whole blocks are measured; a partial block left at the end is dropped.
    for (std::size_t at = 0; at + block <= n; at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + block; ++i) sum += power[i];
        blocks.push_back(sum / double(block));
    }
    const auto lufs = [](double z) { return -0.691 + 10.0 * std::log10(z); };
    // Returns the mean power of the blocks strictly above `gate` LUFS, or 0 if there are none. The
    // z > 0 test keeps log10 away from zero.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double z : blocks)
            if (z > 0 && lufs(z) > gate) sum += z, ++count;
        return count ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    // A recording with no block above the absolute gate has no loudness, so this returns negative
    // infinity.
    if (ungated == 0) return -HUGE_VAL;
    // The relative gate is set from the mean of the block powers, not from the mean of their LUFS
    // values.
    const double gated = gatedMean(lufs(ungated) - 10.0);
    return lufs(gated);
}

} // namespace synth

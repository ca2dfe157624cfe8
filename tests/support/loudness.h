// The tests' own ears: how loud a sound is heard (integrated loudness after
// K-weighting, in LUFS) and how its energy splits across frequency. Written
// for the tests from the measurement's definition, independent of anything
// the game or its synthesiser computes.
#pragma once

#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

namespace listen {

// One biquad section, direct form II transposed.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double operator()(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// K-weighting at any rate: a high shelf of about +4 dB above 1.7 kHz (the
// head), then a second-order high-pass at 38 Hz.
inline Biquad headShelf(double rate)
{
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double d = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / d, 2 * (k * k - vh) / d, (vh - vb * k / q + k * k) / d, 2 * (k * k - 1) / d,
            (1 - k / q + k * k) / d};
}

inline Biquad rumbleCut(double rate)
{
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate), q = 0.5003270373238773;
    const double d = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / d, (1 - k / q + k * k) / d};
}

// Integrated loudness of the channels as they reach the speakers (a mono
// recording is given twice): 400 ms blocks every 100 ms, blocks quieter than
// -70 LUFS left out, then those more than 10 LU below the mean of the rest.
// A sound shorter than a block is heard within one block of silence.
inline double integratedLufs(const std::vector<std::vector<double>>& channels, int rate)
{
    const std::size_t block = static_cast<std::size_t>(rate) * 4 / 10, hop = block / 4;
    std::size_t n = block;
    for (const auto& c : channels) n = std::max(n, c.size());
    std::vector<double> energy(n, 0.0);
    for (const auto& c : channels) {
        Biquad shelf = headShelf(rate), cut = rumbleCut(rate);
        for (std::size_t i = 0; i < n; ++i) {
            const double y = cut(shelf(i < c.size() ? c[i] : 0.0));
            energy[i] += y * y;
        }
    }
    std::vector<double> z;
    for (std::size_t at = 0; at + block <= n; at += hop) {
        double s = 0;
        for (std::size_t i = at; i < at + block; ++i) s += energy[i];
        z.push_back(s / static_cast<double>(block));
    }
    auto level = [](double p) { return -0.691 + 10 * std::log10(p); };
    auto meanAbove = [&](double gate) {
        double s = 0;
        std::size_t count = 0;
        for (double p : z)
            if (p > 0 && level(p) > gate) s += p, ++count;
        return count == 0 ? 0.0 : s / static_cast<double>(count);
    };
    const double first = meanAbove(-70);
    if (first <= 0) return -INFINITY;
    return level(meanAbove(level(first) - 10));
}

// The share of a sound's energy below `hz`, from its discrete Fourier
// transform (Parseval: the bins below `hz`, both signs, against the whole).
inline double shareBelow(const std::vector<double>& x, int rate, double hz)
{
    const std::size_t n = x.size();
    double total = 0;
    for (double v : x) total += v * v;
    if (total == 0 || n == 0) return 0;
    double low = 0;
    const auto bins = static_cast<std::size_t>(hz * static_cast<double>(n) / rate);
    for (std::size_t k = 0; k <= bins && k < n / 2; ++k) {
        // Goertzel's recurrence for bin k.
        const double w = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        const double c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (double v : x) {
            const double s0 = v + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2; // |X_k|^2
        low += (k == 0 ? 1.0 : 2.0) * power;
    }
    return low / static_cast<double>(n) / total;
}

} // namespace listen

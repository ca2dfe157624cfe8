// A mono signal being synthesised: samples as doubles at one sample rate,
// plus the small helpers every instrument shares (table sine, pitch, noise).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr double kPi = 3.14159265358979323846;

namespace detail {
inline constexpr int kSineSize = 4096;
struct SineTable {
    double v[kSineSize + 1];
    SineTable() {
        for (int i = 0; i <= kSineSize; ++i) v[i] = std::sin(2.0 * kPi * i / kSineSize);
    }
};
inline const SineTable kSineTable;
} // namespace detail

// Sine of a phase measured in cycles, read from a table with linear
// interpolation: exact enough for 16-bit output and far cheaper than std::sin.
inline double sine(double cycles) {
    const double x = (cycles - std::floor(cycles)) * detail::kSineSize;
    const int i = int(x);
    const double f = x - i;
    return detail::kSineTable.v[i] + f * (detail::kSineTable.v[i + 1] - detail::kSineTable.v[i]);
}

// The sum over k = 1..n of weight[k-1] * sin(k * phase): a tone's harmonics,
// built up by the Chebyshev recurrence from one sine and one cosine.
inline double harmonics(double cycles, const double* weight, int n) {
    const double twoCos = 2.0 * sine(cycles + 0.25);
    double previous = 0, current = sine(cycles), sum = 0;
    for (int k = 0; k < n; ++k) {
        sum += weight[k] * current;
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

// Frequency in hertz of a MIDI note number (69 = A4 = 440 Hz); fractional
// numbers are allowed for detuning.
inline double hz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

// Deterministic white noise (xorshift64*): the same sequence on every build.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double next(); // uniform in [-1, 1)
    double uniform(double lo, double hi) { return lo + (next() + 1.0) * 0.5 * (hi - lo); }

private:
    std::uint64_t state_;
};

// A phase accumulator: returns the phase (in cycles) of the current sample and
// steps on by freq/rate.
struct Phase {
    double value = 0.0;
    double step(double freq, double dt) {
        const double now = value;
        value += freq * dt;
        if (value >= 1.0) value -= 1.0; // no voice reaches the sample rate
        else if (value < 0.0) value += 1.0;
        return now;
    }
};

// An exponential fall from `from` with time constant `tau` seconds, one
// sample per call: a multiplication instead of std::exp.
class Decay {
public:
    Decay(double from, double tau, double dt) : value_(from), factor_(std::exp(-dt / tau)) {}
    double next() {
        const double now = value_;
        value_ *= factor_;
        return now;
    }

private:
    double value_, factor_;
};

class Buffer {
public:
    // A circular buffer wraps whatever is written past its end round to its
    // start: a loop rendered this way joins its end to its start seamlessly.
    Buffer(int rate, std::size_t samples, bool circular = false)
        : rate_(rate), data_(samples, 0.0), circular_(circular) {}

    int rate() const { return rate_; }
    double dt() const { return 1.0 / rate_; }
    std::size_t size() const { return data_.size(); }
    double seconds() const { return double(data_.size()) / rate_; }
    bool circular() const { return circular_; }
    double& operator[](std::size_t i) { return data_[i]; }
    double operator[](std::size_t i) const { return data_[i]; }
    std::vector<double>& samples() { return data_; }
    const std::vector<double>& samples() const { return data_; }

    // Adds sample(t) for local times t in [0, length) seconds, starting at
    // `start` seconds into the buffer. sample is called once per sample, in
    // order, so it may keep state (phases, filters).
    template <class F>
    void render(double start, double length, F&& sample) {
        const long n = long(data_.size());
        long first = long(std::ceil(start * rate_));
        long last = long(std::ceil((start + length) * rate_));
        if (!circular_) {
            // Samples before the buffer are still computed so that stateful
            // voices start correctly; those after the end are dropped.
            if (last > n) last = n;
        } else if (last - first > n) {
            last = first + n;
        }
        for (long i = first; i < last; ++i) {
            const double v = sample(double(i) / rate_ - start);
            if (circular_) data_[std::size_t(((i % n) + n) % n)] += v;
            else if (i >= 0) data_[std::size_t(i)] += v;
        }
    }

    // Mixes another buffer of the same rate in at `gain`.
    void mix(const Buffer& other, double gain);

private:
    int rate_;
    std::vector<double> data_;
    bool circular_;
};

} // namespace synth

// Filters and room effects.
#include "filters.h"

#include <cmath>

namespace synth {

Biquad Biquad::lowpass(double rate, double freq, double q) {
    // w is the cutoff in radians per sample and a sets the resonance from q; the constructor then
    // divides every coefficient by a0 = 1 + a.
    const double w = 2.0 * kPi * freq / rate, c = std::cos(w), a = std::sin(w) / (2.0 * q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highpass(double rate, double freq, double q) {
    const double w = 2.0 * kPi * freq / rate, c = std::cos(w), a = std::sin(w) / (2.0 * q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandpass(double rate, double freq, double q) {
    const double w = 2.0 * kPi * freq / rate, c = std::cos(w), a = std::sin(w) / (2.0 * q);
    // With b0 = a and b2 = -a, the gain at freq comes out at exactly one.
    return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Reverb::Reverb(int rate, double decay, double damping) : damping_(damping) {
    // Mutually prime delays, so the echoes never pile up on one another.
    for (double ms : {29.7, 37.1, 41.1, 43.7}) {
        Line l;
        // Lengths are truncated to whole samples: at 48000 Hz, 29.7 ms gives 1425.6, so 1425.
        l.d.assign(std::size_t(ms * 1e-3 * rate), 0.0);
        // The gain per trip round the loop is set so that the trips made in `decay` seconds add up
        // to -60 dB. For a 2 s decay, the 29.7 ms line keeps 10^(-0.04455), about 0.90.
        l.gain = std::pow(10.0, -3.0 * ms * 1e-3 / decay);
        combs_.push_back(std::move(l));
    }
    for (double ms : {5.0, 1.7}) {
        Line l;
        l.d.assign(std::size_t(ms * 1e-3 * rate), 0.0);
        l.gain = 0.7;
        passes_.push_back(std::move(l));
    }
}

double Reverb::operator()(double x) {
    double sum = 0;
    for (Line& l : combs_) {
        const double out = l.d[l.at];
        // A one-pole low-pass inside the loop: the higher the damping, the sooner treble dies.
        l.low = out * (1 - damping_) + l.low * damping_;
        l.d[l.at] = x + l.gain * l.low;
        l.at = (l.at + 1) % l.d.size();
        sum += out;
    }
    // The combs are averaged before the two allpasses smear the echoes further.
    double y = sum * 0.25;
    for (Line& l : passes_) {
        const double held = l.d[l.at];
        const double in = y + l.gain * held;
        l.d[l.at] = in;
        l.at = (l.at + 1) % l.d.size();
        y = held - l.gain * in;
    }
    return y;
}

namespace {

// Runs `effect` over the buffer; on a circular buffer the first lap only warms
// the effect up with the end of the loop, and the second lap is kept.
template <class F>
std::vector<double> run(const Buffer& b, F&& effect) {
    const std::size_t n = b.size();
    std::vector<double> out(n);
    // The warm-up lap's outputs are discarded; only the effect's internal state carries into the
    // kept lap.
    if (b.circular())
        for (std::size_t i = 0; i < n; ++i) effect(b[i]);
    for (std::size_t i = 0; i < n; ++i) out[i] = effect(b[i]);
    return out;
}

} // namespace

void addReverb(Buffer& b, double decay, double wet, double damping) {
    Reverb room(b.rate(), decay, damping);
    const std::vector<double> w = run(b, room);
    // The dry signal stays as it is; only the wet part is added.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += wet * w[i];
}

void addEcho(Buffer& b, double delay, double feedback, double wet) {
    std::vector<double> line(std::size_t(delay * b.rate()), 0.0);
    std::size_t at = 0;
    const std::vector<double> w = run(b, [&](double x) {
        const double out = line[at];
        // Each repeat is fed back at feedback times its level, so the nth repeat is feedback^(n-1)
        // as loud as the first.
        line[at] = x + feedback * out;
        at = (at + 1) % line.size();
        return out;
    });
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += wet * w[i];
}

} // namespace synth

// Tuned instruments: additive voices with their own envelopes.
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

int harmonicsBelow(const Buffer& b, double freq, int most) {
    // Counts the harmonics under 0.45 of the rate: at 48000 Hz, a 440 Hz note allows int(21600 /
    // 440) = 49 before the clamp to most. Too high a freq gives zero.
    return std::clamp(int(0.45 * b.rate() / freq), 0, most);
}

namespace {

// Raised-cosine ramp from 0 to 1 over `width` seconds.
double ramp(double t, double width) {
    if (t <= 0) return 0;
    if (t >= width) return 1;
    // sine(0.25 + u / 2) equals cos(pi u), so this climbs smoothly from 0 at t = 0 to 1 at width.
    return 0.5 - 0.5 * sine(0.5 * t / width + 0.25);
}

// Struck partials: each a ratio of the fundamental, a level and a decay time.
struct Partial {
    double ratio, level, decay;
};

template <std::size_t N>
void struck(Buffer& b, double start, double freq, double amp, const std::array<Partial, N>& ps, double attack) {
    for (const Partial& p : ps) {
        const double f = freq * p.ratio;
        // Partials that would pass 0.45 of the rate are skipped rather than aliased.
        if (f > 0.45 * b.rate()) continue;
        // Multiplying by fall each sample gives exp(-t / decay). Rendering seven decays lets the
        // partial fade below 0.1% before it is cut.
        const double fall = std::exp(-b.dt() / p.decay);
        double level = amp * p.level;
        Phase ph;
        b.render(start, p.decay * 7.0, [&](double t) {
            const double v = level * ramp(t, attack) * sine(ph.step(f, b.dt()));
            level *= fall;
            return v;
        });
    }
}

} // namespace

void brass(Buffer& b, double start, double length, double midi, double amp, double vibratoPhase) {
    const double f0 = hz(midi), dt = b.dt();
    // The 1% margin keeps the top harmonic under the limit while vibrato lifts the pitch.
    const int n = harmonicsBelow(b, f0 * 1.01, 14);
    const double attack = 0.035, release = 0.1;
    Phase ph;
    // Each Decay starts at its first argument and falls with its time constant: sag takes the gain
    // from 1.0 toward 0.85, and scoop starts the pitch 1.2% flat.
    Decay accent(0.35, 0.07, dt), sag(0.15, 0.6, dt), scoop(0.012, 0.025, dt);
    std::array<double, 14> weight{};
    double scale = 0;
    int tick = 0;
    b.render(start, length + release, [&](double t) {
        // Breath: a fast swell with a little accent, sagging on long notes.
        double e = ramp(t, attack) * (0.8 + (t > attack ? accent.next() : 0.35));
        e *= 0.85 + sag.next();
        if (t > length) e *= 1.0 - ramp(t - length, release);
        // Lips settle onto the note from slightly flat; vibrato comes in late.
        const double vib = 0.0045 * ramp(t - 0.18, 0.3) * sine(5.2 * t + vibratoPhase);
        const double p = ph.step(f0 * (1.0 - scoop.next() + vib), dt);
        // The louder the note, the brighter: the harmonics fall off less.
        if (tick++ % 8 == 0) {
            // r is the ratio between neighbouring harmonics: about 0.23 when silent and about 0.74
            // at e = 1, with e capped at 1.1.
            const double r = std::exp(-(1.45 - 1.15 * std::min(e, 1.1)));
            double a = 1, norm = 0;
            for (int k = 0; k < n; ++k, a *= r) {
                weight[std::size_t(k)] = a;
                norm += a * a;
            }
            // Dividing by the root of the sum of squares keeps the loudness steady as the
            // brightness changes.
            scale = 1.0 / std::sqrt(norm);
        }
        return amp * e * scale * harmonics(p, weight.data(), n);
    });
}

void brassSection(Buffer& b, double start, double length, double midi, double amp) {
    // Two players 0.14 semitone apart, each at 0.55 of amp; the second enters 6 ms late with
    // another vibrato phase.
    brass(b, start, length, midi - 0.07, amp * 0.55, 0.0);
    brass(b, start + 0.006, length, midi + 0.07, amp * 0.55, 0.37);
}

void mallet(Buffer& b, double start, double midi, double amp, double decay) {
    const std::array<Partial, 3> ps{{{1.0, 1.0, decay}, {3.93, 0.3, decay * 0.18}, {9.2, 0.1, decay * 0.06}}};
    struck(b, start, hz(midi), amp, ps, 0.0015);
}

void bell(Buffer& b, double start, double midi, double amp, double decay) {
    // Bar-like modes plus a slightly detuned twin of the fundamental, whose
    // slow beating gives the shimmer of a real bell.
    const std::array<Partial, 6> ps{{{1.0, 0.7, decay},
                                     {1.0028, 0.35, decay * 0.9},
                                     {2.0, 0.22, decay * 0.6},
                                     {2.76, 0.45, decay * 0.42},
                                     {5.40, 0.22, decay * 0.22},
                                     {8.93, 0.12, decay * 0.11}}};
    struck(b, start, hz(midi), amp, ps, 0.001);
}

void vibes(Buffer& b, double start, double length, double midi, double amp) {
    const double f = hz(midi);
    // Decay times here are fixed; only the damper after length shortens a note.
    const std::array<Partial, 3> ps{{{1.0, 1.0, 1.6}, {4.0, 0.22, 0.35}, {10.0, 0.05, 0.08}}};
    for (const Partial& p : ps) {
        if (f * p.ratio > 0.45 * b.rate()) continue;
        Phase ph;
        Decay ring(1.0, p.decay, b.dt());
        const double damp = 0.18;
        b.render(start, length + damp, [&](double t) {
            double e = ramp(t, 0.002) * ring.next();
            if (t > length) e *= 1.0 - ramp(t - length, damp);
            // The tremolo dips the level to 0.7 and back five times a second.
            const double tremolo = 1.0 - 0.3 * (0.5 - 0.5 * std::cos(2 * kPi * 5.0 * t));
            return amp * p.level * e * tremolo * sine(ph.step(f * p.ratio, b.dt()));
        });
    }
}

void harp(Buffer& b, double start, double midi, double amp, double decay) {
    const std::array<Partial, 6> ps{{{1, 1.0, decay},
                                     {2, 0.45, decay * 0.6},
                                     {3, 0.25, decay * 0.4},
                                     {4, 0.12, decay * 0.3},
                                     {5, 0.07, decay * 0.22},
                                     {6, 0.04, decay * 0.16}}};
    struck(b, start, hz(midi), amp, ps, 0.002);
}

void pad(Buffer& b, double start, double length, double midi, double amp, double attack, double release) {
    // Three slightly detuned voices drifting against one another.
    const double f0 = hz(midi);
    const int n = harmonicsBelow(b, f0 * 1.01, 7);
    std::array<double, 7> weight{};
    // Harmonic k + 1 weighs 1 / (k + 1)^1.7: the second 0.31, the third 0.15.
    for (int k = 0; k < n; ++k) weight[std::size_t(k)] = 1.0 / std::pow(k + 1, 1.7);
    std::array<Phase, 3> ph;
    std::array<double, 3> freq{};
    int tick = 0;
    b.render(start, length + release, [&](double t) {
        double e = ramp(t, attack);
        if (t > length) e *= 1.0 - ramp(t - length, release);
        // Every 16 samples the voices are retuned to 0.4% flat, true and 0.4% sharp, each drifting
        // by up to 0.15% at its own phase.
        if (tick++ % 16 == 0)
            for (int v = 0; v < 3; ++v)
                freq[std::size_t(v)] = f0 * (1.0 + (v - 1) * 0.004 + 0.0015 * sine(0.27 * t + v * 0.31));
        double sum = 0;
        for (std::size_t v = 0; v < 3; ++v) sum += harmonics(ph[v].step(freq[v], b.dt()), weight.data(), n);
        return amp * 0.45 * e * sum;
    });
}

void bass(Buffer& b, double start, double length, double midi, double amp) {
    const double f = hz(midi);
    const double release = 0.08;
    Phase ph;
    Decay thump(0.4, 0.25, b.dt()), edge(1.0, 0.12, b.dt());
    b.render(start, length + release, [&](double t) {
        // thump adds 0.4 at the onset and falls with a 0.25 s constant, leaving a steady 0.6.
        double e = ramp(t, 0.006) * (0.6 + thump.next());
        if (t > length) e *= 1.0 - ramp(t - length, release);
        const double p = ph.step(f, b.dt());
        const double bright = edge.next();
        // As edge falls from 1, the second harmonic drops from 0.45 to 0.2 and the third from 0.12
        // to nothing.
        return amp * e * (sine(p) + (0.2 + 0.25 * bright) * sine(2 * p) + 0.12 * bright * sine(3 * p));
    });
}

void flute(Buffer& b, double start, double length, double midi, double amp, std::uint64_t seed) {
    const double f = hz(midi);
    const double release = 0.12;
    Phase ph;
    Noise noise(seed);
    double breath = 0;
    b.render(start, length + release, [&](double t) {
        double e = ramp(t, 0.06);
        if (t > length) e *= 1.0 - ramp(t - length, release);
        const double vib = 1.0 + 0.005 * ramp(t - 0.15, 0.35) * sine(4.8 * t);
        const double p = ph.step(f * vib, b.dt());
        // A one-pole low-pass on the noise gives a soft breath rather than a hiss.
        breath = 0.9 * breath + 0.1 * noise.next();
        return amp * e * (sine(p) + 0.18 * sine(2 * p) + 0.06 * sine(3 * p) + 0.35 * breath);
    });
}

} // namespace synth

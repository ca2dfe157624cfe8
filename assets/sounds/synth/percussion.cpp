// Percussion and water: drums, cymbals, bubbles.
#include "filters.h"
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Five sine modes at fixed ratios to the fundamental. Each mode has its own level and its own
// share of `decay`, and a filtered noise thump is added on top.
void timpani(Buffer& b, double start, double midi, double amp, double decay) {
    // Membrane modes, the head's pitch sagging just after the stroke.
    const double f0 = hz(midi);
    constexpr double ratios[] = {1.0, 1.5, 1.99, 2.44, 2.97};
    constexpr double levels[] = {1.0, 0.5, 0.35, 0.2, 0.1};
    constexpr double decays[] = {1.0, 0.65, 0.45, 0.3, 0.2};
    for (int m = 0; m < 5; ++m) {
        const double f = f0 * ratios[m];
        // Modes above 45 % of the rate are skipped; at 8000 Hz, for example, that means anything
        // above 3600 Hz.
        if (f > 0.45 * b.rate()) continue;
        Phase ph;
        // A per-sample multiplier that makes the level fall by a factor of e in decay × decays[m]
        // seconds. Rendering lasts seven of these spans, by which point the level is below 0.1 %
        // of its start.
        const double fall = std::exp(-b.dt() / (decay * decays[m]));
        double level = amp * levels[m];
        Decay glide(0.03, 0.04, b.dt());
        b.render(start, decay * decays[m] * 7, [&](double t) {
            // A 2 ms linear ramp starts each mode from silence, and the mode's frequency is scaled
            // by 1 plus the glide's current value.
            const double v = level * std::min(1.0, t / 0.002) * sine(ph.step(f * (1 + glide.next()), b.dt()));
            level *= fall;
            return v;
        });
    }
    // The felt hitting the skin.
    Noise noise(std::uint64_t(start * 1000) + 7);
    Biquad thump = Biquad::lowpass(b.rate(), 400);
    b.render(start, 0.1, [&](double t) { return amp * 0.5 * std::exp(-t / 0.012) * thump(noise.next()); });
}

void snare(Buffer& b, double start, double amp, std::uint64_t seed) {
    Noise noise(seed);
    // The band's centre is capped at 40 % of the rate, so 2200 Hz is kept only at rates above 5500
    // Hz.
    Biquad band = Biquad::bandpass(b.rate(), std::min(2200.0, 0.4 * b.rate()), 0.6);
    Phase ph;
    b.render(start, 0.5, [&](double t) {
        const double rattle = band(noise.next()) * std::exp(-t / 0.07);
        const double shell = 0.5 * sine(ph.step(190, b.dt())) * std::exp(-t / 0.035);
        // The 190 Hz shell tone dies twice as fast as the rattle (35 ms against 70 ms), and both
        // rise over 1.5 ms.
        return amp * std::min(1.0, t / 0.0015) * (1.6 * rattle + shell);
    });
}

void cymbal(Buffer& b, double start, double amp, double decay, std::uint64_t seed) {
    // A bright hiss dying fast over a darker wash that rings on.
    Noise noise(seed);
    // The caps keep both filter frequencies well below half the rate when the recording uses a low
    // rate.
    Biquad sizzle = Biquad::highpass(b.rate(), std::min(6000.0, 0.35 * b.rate()));
    Biquad wash = Biquad::bandpass(b.rate(), std::min(4200.0, 0.3 * b.rate()), 0.8);
    Decay bright(1.0, 0.3 * decay, b.dt()), dark(0.8, decay, b.dt());
    b.render(start, decay * 8, [&](double t) {
        // One noise sample feeds both filters, so the hiss and the wash come from the same source.
        const double x = noise.next();
        const double e = std::min(1.0, t / 0.002);
        return amp * e * (sizzle(x) * bright.next() + wash(x) * dark.next());
    });
}

void cymbalSwell(Buffer& b, double start, double length, double amp, std::uint64_t seed) {
    Noise noise(seed);
    Biquad sizzle = Biquad::highpass(b.rate(), std::min(5000.0, 0.35 * b.rate()));
    b.render(start, length, [&](double t) {
        // A cubic rise: halfway through, the level is only an eighth of `amp`.
        const double rise = std::pow(t / length, 3.0);
        // The last 15 ms ramp linearly to zero, so the swell cuts off without a click. A swell
        // shorter than 15 ms never reaches full level.
        const double cut = std::min(1.0, (length - t) / 0.015);
        return amp * rise * cut * sizzle(noise.next());
    });
}

void bubble(Buffer& b, double start, double freq, double amp, double length) {
    // A bubble rings at a pitch that climbs as it rises and shrinks.
    Phase ph;
    b.render(start, length, [&](double t) {
        // The pitch climbs linearly to 2.2 × freq by the end.
        const double f = freq * (1.0 + 1.2 * t / length);
        // A 2 ms attack, then an exponential fall times a linear ramp, which reaches exactly zero
        // at `length`.
        const double e = std::min(1.0, t / 0.002) * std::exp(-4.0 * t / length) * (1.0 - t / length);
        return amp * e * sine(ph.step(f, b.dt()));
    });
}

} // namespace synth

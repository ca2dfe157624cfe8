// The short effects: button click, refusal buzz, reel stop, the wild's chime
// and a coin landing.
#include "filters.h"
#include "instruments.h"
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

namespace {

// One ringing mode of a struck object.
void ring(Buffer& b, double start, double freq, double amp, double decay) {
    if (freq > 0.45 * b.rate()) return;
    Phase ph;
    b.render(start, decay * 9, [&](double t) {
        return amp * std::min(1.0, t / 0.0004) * std::exp(-t / decay) * sine(ph.step(freq, b.dt()));
    });
}

// A short burst of band-limited noise: the impact itself.
void knock(Buffer& b, double start, double freq, double q, double amp, double decay, std::uint64_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::bandpass(b.rate(), std::min(freq, 0.4 * b.rate()), q);
    b.render(start, decay * 9, [&](double t) { return amp * std::exp(-t / decay) * band(noise.next()); });
}

} // namespace

Channels buttonClick(const machine::SoundFormat& f) {
    // A plastic key: a tiny tick, the key's body, and its bottoming out.
    Buffer b = blank(f);
    knock(b, 0.0, 3000, 1.0, 1.0, 0.0008, 117);
    ring(b, 0.0, 1850, 0.6, 0.005);
    ring(b, 0.0, 640, 0.35, 0.009);
    knock(b, 0.011, 2400, 1.2, 0.3, 0.0006, 118);
    ring(b, 0.011, 1500, 0.2, 0.004);
    // Soften it: nothing sharp above a few kilohertz.
    Biquad soft = Biquad::lowpass(b.rate(), 4500);
    for (double& v : b.samples()) v = soft(v);
    return {b};
}

Channels refusalBuzz(const machine::SoundFormat& f) {
    // A soft "uh-uh" under water: two low, rounded bloops, the second a
    // fourth lower, each sagging a little in pitch like a bubble let go.
    // Nothing bright: a warm tone of three harmonics behind a low-pass.
    Buffer b = blank(f);
    struct Bloop {
        double start, length, midi;
    };
    for (const Bloop& p : {Bloop{0.01, 0.15, 64}, Bloop{0.20, 0.22, 59}}) {
        const double f0 = hz(p.midi);
        Phase ph;
        b.render(p.start, p.length, [&](double t) {
            const double env = std::min(1.0, t / 0.012) * std::min(1.0, (p.length - t) / 0.06) * std::exp(-t / 0.25);
            const double x = ph.step(f0 * (1.0 - 0.05 * t / p.length), b.dt());
            return env * (sine(x) + 0.3 * sine(2 * x) + 0.08 * sine(3 * x));
        });
    }
    Biquad warm = Biquad::lowpass(b.rate(), 1200);
    for (double& v : b.samples()) v = warm(v);
    return {b};
}

Channels reelStop(const machine::SoundFormat& f) {
    // A wooden reel knocking against its stop: the impact (a short burst of
    // noise around 1 kHz), the body's ringing modes between 300 Hz and
    // 3 kHz, where small speakers play, and a smaller knock as the reel
    // settles back. The two channels hear it a little differently.
    Channels out;
    for (int side = 0; side < 2; ++side) {
        Buffer b = blank(f);
        const double lag = side * 0.00025;
        for (const double at : {0.0, 0.05}) {
            const double size = at == 0.0 ? 1.0 : 0.35;
            const double pan = (side == 0) == (at == 0.0) ? 1.0 : 0.8;
            knock(b, at + lag, 1100, 1.0, 1.2 * size * pan, 0.004, 114 + std::uint64_t(side) * 2 + (at > 0));
            ring(b, at + lag, 340, 0.55 * size, 0.03);
            ring(b, at + lag, 610, 0.35 * size * pan, 0.022);
            ring(b, at + lag, 1230, 0.18 * size * pan, 0.016);
            ring(b, at + lag, 2110, 0.10 * size * pan, 0.01);
        }
        Biquad clean = Biquad::highpass(b.rate(), 180);
        for (double& v : b.samples()) v = clean(v);
        out.push_back(std::move(b));
    }
    return out;
}

Channels wildChime(const machine::SoundFormat& f) {
    // Four bells climbing an E major chord, quick as a glint, left ringing.
    Buffer b = blank(f);
    const double notes[] = {83, 88, 92, 95};
    for (int i = 0; i < 4; ++i) bell(b, 0.055 * i, notes[i], 0.8 + 0.1 * i, 0.32);
    bell(b, 0.22, 100, 0.35, 0.2); // a glint on top, an octave up
    return {b};
}

Channels coinLands(const machine::SoundFormat& f) {
    // A coin's modes ring at each bounce, then it chatters to rest.
    Buffer b = blank(f);
    const double modes[] = {2870, 4630, 6790, 8720};
    const double levels[] = {1.0, 0.7, 0.45, 0.3};
    const double decays[] = {0.06, 0.045, 0.03, 0.02};
    struct Hit {
        double at, size;
    };
    const Hit hits[] = {{0.0, 1.0}, {0.052, 0.55}, {0.088, 0.35}, {0.112, 0.2}, {0.128, 0.16},
                        {0.140, 0.12}, {0.149, 0.09}, {0.155, 0.07}, {0.159, 0.05}};
    for (int h = 0; h < 9; ++h) {
        const Hit& hit = hits[h];
        const double shift = 1.0 + 0.004 * (h % 3); // the coin tilts: modes move a little
        knock(b, hit.at, 6000, 0.8, 0.8 * hit.size, 0.0007, 119 + std::uint64_t(h));
        for (int m = 0; m < 4; ++m)
            ring(b, hit.at, modes[m] * shift, 0.25 * levels[m] * hit.size, decays[m] * (h == 0 ? 1.0 : 0.6));
    }
    return {b};
}

} // namespace synth

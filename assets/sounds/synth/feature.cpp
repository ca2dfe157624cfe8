// The free-spin feature's sounds: the shimmering rise when it triggers and
// the underwater tune that loops while the seahorse walks.
#include "filters.h"
#include "instruments.h"
#include "recipes.h"
#include "score.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Low-passes the buffer with a cutoff moving from `from` to `to` hertz
// (exponentially) over [start, start + length] seconds.
void sweepLowpass(Buffer& b, double start, double length, double from, double to) {
    Biquad lp = Biquad::lowpass(b.rate(), from, 0.9);
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i % 32 == 0) {
            const double x = std::clamp((double(i) / b.rate() - start) / length, 0.0, 1.0);
            lp.retune(Biquad::lowpass(b.rate(), from * std::pow(to / from, x), 0.9));
        }
        b[i] = lp(b[i]);
    }
}

} // namespace

Channels featureTrigger(const machine::SoundFormat& f) {
    Buffer b = blank(f);
    const double peak = 1.95; // the moment the rise breaks the surface

    // A soft harp chord and a burst of bubbles: something has stirred.
    for (double n : {41.0, 48.0, 53.0, 57.0, 60.0}) harp(b, 0.0, n, 0.3, 1.2);
    bell(b, 0.0, 77, 0.15, 1.0);
    for (int i = 0; i < 10; ++i) bubble(b, 0.03 * i + 0.01 * (i % 3), 500 + 70 * ((i * 7) % 10), 0.12, 0.05);

    // A warm F lydian chord swelling up from the deep.
    Buffer deep = blank(f);
    for (double n : {41.0, 53.0, 60.0, 64.0, 69.0, 71.0, 76.0}) pad(deep, 0.0, peak + 0.3, n, 0.09, 1.4, 1.2);
    sweepLowpass(deep, 0.0, peak, 250, 5000);
    b.mix(deep, 1.0);

    // Water rushing upwards: noise through a band rising with it.
    Noise hiss(121);
    Biquad band = Biquad::bandpass(b.rate(), 300, 1.5);
    b.render(0.0, peak + 0.8, [&, i = 0](double t) mutable {
        if (i++ % 32 == 0) band.retune(Biquad::bandpass(b.rate(), 300 * std::pow(15.0, std::min(t / peak, 1.0)), 1.5));
        const double swell = t < peak ? std::pow(t / peak, 2.0) : std::exp(-(t - peak) / 0.15) * (1.0 - (t - peak) / 0.8);
        return 0.5 * swell * band(hiss.next());
    });

    // A harp glissando up three octaves of F lydian, quickening.
    const double lydian[] = {0, 2, 4, 6, 7, 9, 11};
    for (int i = 0; i < 22; ++i) {
        const double x = i / 21.0;
        const double at = 0.25 + (peak - 0.25) * (1.0 - (1.0 - x) * (1.0 - x * 0.4));
        harp(b, at, 53 + 12 * (i / 7) + lydian[i % 7], 0.3 + 0.3 * x, 0.7);
    }

    // Bubbles rising faster and higher as the sound climbs.
    Noise dice(1210);
    for (int i = 0; i < 45; ++i) {
        const double at = dice.uniform(0.0, peak + 0.6);
        const double height = std::min(at / peak, 1.0);
        bubble(b, at, 450 + 1100 * height * dice.uniform(0.6, 1.0), 0.12 + 0.12 * dice.uniform(0, 1), dice.uniform(0.03, 0.08));
    }

    // Breaking the surface: a bright chord of bells, then twinkles dying away.
    for (double n : {89.0, 93.0, 96.0, 100.0}) bell(b, peak, n, 0.18, 1.1);
    const double twinkle[] = {96, 100, 101, 103, 105, 108, 100, 103};
    for (int i = 0; i < 8; ++i) bell(b, peak + 0.1 + 0.09 * i, twinkle[i], 0.12 * (1.0 - i / 10.0), 0.3);
    addReverb(b, 2.0, 0.3);
    return {b};
}

Channels featureTune(const machine::SoundFormat& f) {
    // Eight bars of 4/4 filling the loop exactly; everything is written into
    // a circular buffer, so tails, echoes and reverb from the last bar carry
    // on into the first and the end joins the start without a seam.
    Buffer b = blank(f, true);
    const double bar = f.seconds / 8, q = bar / 4;

    const double chords[8][4] = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 64}, {48, 55, 59, 64},
                                 {46, 53, 57, 62}, {45, 52, 55, 60}, {43, 50, 53, 58}, {48, 53, 55, 58}};
    const double roots[] = {41, 40, 38, 36, 34, 33, 31, 36};
    for (int k = 0; k < 8; ++k) {
        const double at = k * bar;
        for (double n : chords[k]) pad(b, at, bar, n, 0.1, 0.5, 0.7);
        bass(b, at, 1.5 * q, roots[k], 0.45);
        bass(b, at + 2 * q, 0.9 * q, roots[k] + 7, 0.35);
        bass(b, at + 3.5 * q, 0.45 * q, roots[k] + 12, 0.25);
        // Vibraphone ripples through the chord, up and back.
        const int order[] = {0, 1, 2, 3, 2, 3, 1, 2};
        for (int e = 0; e < 8; ++e) vibes(b, at + e * q / 2, q / 2, chords[k][order[e]] + 12, e % 2 ? 0.12 : 0.16);
        // Drops of water on the off-beats.
        bubble(b, at + 1.5 * q, 1250, 0.08, 0.03);
        bubble(b, at + 3.5 * q, 1480, 0.06, 0.03);
    }

    // A slow, breathy melody on top.
    play({{0, 1.5, 81}, {1.5, .5, 79}, {2, 2, 76}, {4, 1, 74}, {5, 1, 76}, {6, 2, 79},
          {8, 1.5, 77}, {9.5, .5, 76}, {10, 2, 81}, {12, 3, 79}, {15, 1, 76},
          {16, 1.5, 77}, {17.5, .5, 81}, {18, 2, 86}, {20, 1, 84}, {21, 1, 81}, {22, 2, 76},
          {24, 1.5, 77}, {25.5, .5, 79}, {26, 2, 82}, {28, 3, 79}},
         0.0, q, [&, seed = std::uint64_t(116)](double s, double l, double m) mutable {
             flute(b, s, l * 0.92, m, 0.22, seed++);
         });

    // Bubbles drifting up now and then.
    Noise dice(1160);
    for (int i = 0; i < 30; ++i)
        bubble(b, dice.uniform(0, f.seconds), dice.uniform(450, 1100), dice.uniform(0.03, 0.07), dice.uniform(0.04, 0.09));

    addEcho(b, 0.75 * q, 0.35, 0.25);
    addReverb(b, 2.0, 0.22);
    return {b};
}

} // namespace synth

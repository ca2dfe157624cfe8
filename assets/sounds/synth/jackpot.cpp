// The largest win's fanfare: a drum roll and a rising bell glissando, the
// brass call in C, the same call a tone higher in D, a cadence, and a long
// final chord under a rain of bells.
#include "filters.h"
#include "instruments.h"
#include "recipes.h"
#include "score.h"

namespace synth {

namespace {

// The brass call starting on `key` (60 = C): three pick-ups and up the chord,
// in octaves, a third below, and with the chord held underneath.
void call(Buffer& b, double at, double q, double key) {
    const double t3 = 1.0 / 3, k = key - 60;
    play({{0, .3, 67 + k}, {t3, .3, 67 + k}, {2 * t3, .3, 67 + k}, {1, 1, 72 + k}, {2, .5, 76 + k}, {2.5, .5, 79 + k},
          {3, 1, 84 + k}},
         at, q, [&](double s, double l, double m) {
             brassSection(b, s, l * 0.95, m, 0.5);
             brass(b, s, l * 0.95, m - 12, 0.25, 0.2);
         });
    play({{0, .3, 64 + k}, {t3, .3, 64 + k}, {2 * t3, .3, 64 + k}, {1, 1, 67 + k}, {2, .5, 72 + k}, {2.5, .5, 76 + k},
          {3, 1, 79 + k}},
         at, q, [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.3); });
    play({{1, 3, 48 + k}, {1, 3, 55 + k}, {1, 3, 64 + k}}, at, q,
         [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.2); });
    bass(b, at + q, 0.9 * q, 36 + k, 0.5);
    bass(b, at + 2 * q, 0.9 * q, 43 + k, 0.45);
    bass(b, at + 3 * q, 0.9 * q, 36 + k, 0.5);
    timpani(b, at + q, 48 + k, 0.6);
    timpani(b, at + 3 * q, 43 + k, 0.5);
}

} // namespace

Channels fanfare10(const machine::SoundFormat& f) {
    Buffer b = blank(f);
    const double q = 0.28, t0 = 1.0;

    // Gathering: a timpani roll swelling, a cymbal rising, bells climbing
    // two octaves of C major.
    for (int i = 0; i < 20; ++i) timpani(b, i * 0.05, i % 2 ? 43 : 36, 0.08 + 0.025 * i, 0.4);
    cymbalSwell(b, 0.1, t0 - 0.1, 0.25, 1111);
    const double scale[] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95, 96};
    for (int i = 0; i < 15; ++i) bell(b, 0.3 + i * 0.045, scale[i], 0.06 + 0.006 * i, 0.3);

    // The call in C, then in D.
    cymbal(b, t0, 0.2, 1.0, 1112);
    call(b, t0, q, 60);
    cymbal(b, t0 + 4 * q, 0.15, 0.8, 1113);
    call(b, t0 + 4 * q, q, 62);

    // Cadence: G, A7, D.
    play({{8, .5, 83}, {8.5, .5, 86}, {9, .5, 85}, {9.5, .5, 88}}, t0, q, [&](double s, double l, double m) {
        brassSection(b, s, l * 0.95, m, 0.5);
        brass(b, s, l * 0.95, m - 12, 0.25, 0.3);
    });
    play({{8, 1, 67}, {8, 1, 71}, {8, 1, 74}, {9, 1, 67}, {9, 1, 69}, {9, 1, 73}, {9, 1, 76}}, t0, q,
         [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.2); });
    bass(b, t0 + 8 * q, 0.9 * q, 43, 0.5);
    bass(b, t0 + 9 * q, 0.9 * q, 45, 0.5);
    for (int i = 0; i < 8; ++i) timpani(b, t0 + (9 + 0.125 * i) * q, 45, 0.15 + 0.08 * i, 0.35);

    // Arrival: D major, everything at once, held and left to ring.
    const double end = t0 + 10 * q, hold = 2.6;
    brassSection(b, end, hold, 86, 0.55);
    brass(b, end, hold, 74, 0.3, 0.4);
    for (double n : {50.0, 57.0, 62.0, 66.0, 69.0, 74.0, 78.0, 81.0}) brassSection(b, end, hold, n, 0.18);
    bass(b, end, hold + 0.5, 26, 0.5);
    bass(b, end, hold + 0.5, 38, 0.4);
    timpani(b, end, 38, 1.0, 1.3);
    cymbal(b, end, 0.28, 1.6, 1114);
    for (double n : {62.0, 66.0, 69.0, 74.0}) pad(b, end, hold + 0.6, n, 0.12, 0.8, 1.2);

    // Coins of light: bells from the D major pentatonic falling like rain.
    Noise dice(1115);
    const double rain[] = {86, 88, 90, 93, 95, 98, 100, 102, 105};
    double at = end + 0.05;
    for (int i = 0; at < f.seconds - 0.6; ++i) {
        const double m = rain[int(dice.uniform(0, 8.999))];
        const double fade = 1.0 - (at - end) / (f.seconds - end);
        bell(b, at, m, 0.1 * fade + 0.02, 0.35);
        at += dice.uniform(0.06, 0.16) + 0.01 * i;
    }
    addReverb(b, 2.2, 0.25);
    return {b};
}

} // namespace synth

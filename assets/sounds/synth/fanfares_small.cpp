// Fanfares for the five smaller win bands: from a three-note ding to the
// first brass call. Each one adds something to the one before.
#include "filters.h"
#include "instruments.h"
#include "recipes.h"
#include "score.h"

namespace synth {

Channels fanfare1(const machine::SoundFormat& f) {
    // A bright little ding-ding-ding up a C major chord.
    Buffer b = blank(f);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        mallet(b, 0.06 * i, notes[i], 0.5, 0.16 + 0.05 * i);
        bell(b, 0.06 * i, notes[i], 0.18, 0.12 + 0.04 * i);
    }
    return {b};
}

Channels fanfare2(const machine::SoundFormat& f) {
    // A friendly harp-and-mallet arpeggio settling on a ringing C major
    // chord: also the machine's hello at start-up.
    Buffer b = blank(f);
    const double up[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        harp(b, 0.085 * i, up[i], 0.45, 0.5);
        mallet(b, 0.085 * i, up[i] + 12, 0.25, 0.2);
    }
    const double at = 0.36;
    for (double n : {72.0, 76.0, 79.0, 84.0}) harp(b, at, n, 0.3, 0.55);
    bass(b, at, 0.5, 48, 0.5);
    bell(b, at, 84, 0.3, 0.45);
    bell(b, at + 0.09, 88, 0.2, 0.4);
    bell(b, at + 0.18, 91, 0.15, 0.35);
    return {b};
}

Channels fanfare3(const machine::SoundFormat& f) {
    // A skipping vibraphone tune over bass and a soft chord, landing on a
    // bell-topped C major.
    Buffer b = blank(f);
    const double q = 0.11; // one quaver
    play({{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 1, 84}, {4, 1, 81}, {5, 1, 79}, {6, 1, 77}, {7, 1, 74}, {8, 8, 84}},
         0.0, q, [&](double s, double l, double m) {
             vibes(b, s, l, m, 0.45);
             mallet(b, s, m, 0.2, 0.25);
         });
    play({{0, 3.5, 48}, {4, 1.5, 41}, {6, 1.5, 43}, {8, 8, 36}}, 0.0, q,
         [&](double s, double l, double m) { bass(b, s, l, m, 0.55); });
    play({{0, 4, 64}, {0, 4, 67}, {4, 2, 65}, {4, 2, 69}, {6, 2, 62}, {6, 2, 67}, {8, 9, 64}, {8, 9, 67}, {8, 9, 72}},
         0.0, q, [&](double s, double l, double m) { pad(b, s, l, m, 0.12, 0.05, 0.5); });
    bell(b, 8 * q, 96, 0.2, 1.0);
    bell(b, 8 * q + 0.12, 91, 0.14, 1.0);
    return {b};
}

Channels fanfare4(const machine::SoundFormat& f) {
    // A run up two octaves of the pentatonic scale into a brass chord, with
    // bells sparkling on top: the sound of money collected.
    Buffer b = blank(f);
    const double run[] = {72, 74, 76, 79, 81, 84, 86, 88, 91};
    for (int i = 0; i < 9; ++i) {
        mallet(b, 0.042 * i, run[i], 0.35, 0.22);
        bell(b, 0.042 * i, run[i] + 12, 0.08, 0.15);
    }
    const double at = 0.4;
    for (double n : {60.0, 64.0, 67.0, 72.0}) brassSection(b, at, 1.35, n, 0.32);
    bass(b, at, 1.4, 36, 0.6);
    bell(b, at, 96, 0.25, 0.5);
    bell(b, at + 0.1, 91, 0.18, 0.45);
    bell(b, at + 0.2, 100, 0.14, 0.4);
    return {b};
}

Channels fanfare5(const machine::SoundFormat& f) {
    // The machine's brass call: three quick pick-ups, then up the chord to a
    // held top C over the full chord, timpani underneath.
    Buffer b = blank(f);
    const double q = 0.3;
    play({{0, 0.28, 67}, {1.0 / 3, 0.28, 67}, {2.0 / 3, 0.28, 67}, {1, 0.9, 72}, {2, 0.45, 76}, {2.5, 0.45, 79}, {3, 4.6, 84}},
         0.0, q, [&](double s, double l, double m) {
             brassSection(b, s, l, m, 0.55);
             mallet(b, s, m, 0.15, 0.2);
         });
    play({{3, 4.6, 64}, {3, 4.6, 67}, {3, 4.6, 72}}, 0.0, q, [&](double s, double l, double m) { brassSection(b, s, l, m, 0.3); });
    play({{1, 1.8, 48}, {3, 4.8, 36}}, 0.0, q, [&](double s, double l, double m) { bass(b, s, l, m, 0.55); });
    timpani(b, q, 43, 0.5, 0.5);
    timpani(b, 3 * q, 48, 0.7, 0.7);
    bell(b, 3 * q, 96, 0.18, 0.6);
    return {b};
}

} // namespace synth

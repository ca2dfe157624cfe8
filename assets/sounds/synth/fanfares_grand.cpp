// Fanfares for the five larger win bands: a waltzing tune with echo, then
// brass, timpani and cymbals in a hall, up to the jackpot-sized finale.
#include "filters.h"
#include "instruments.h"
#include "recipes.h"
#include "score.h"

namespace synth {

// The tune runs in four three-beat bars. The hand-placed accompaniment below counts in the same
// beats of q seconds, so bar k starts at 3 * k * q.
Channels fanfare6(const machine::SoundFormat& f) {
    // An oom-pah-pah waltz round C - Am - F - G, echoing, to a brass chord.
    Buffer b = blank(f);
    const double q = 0.23;
    play({{0, .5, 72}, {.5, .5, 76}, {1, 1, 79}, {2, .5, 76}, {2.5, .5, 79},
          {3, 1, 81}, {4, .5, 84}, {4.5, .5, 81}, {5, 1, 76},
          {6, .5, 77}, {6.5, .5, 81}, {7, 1, 84}, {8, 1, 81},
          {9, .5, 86}, {9.5, .5, 83}, {10, .5, 79}, {10.5, .5, 83}, {11, 1, 86}, {12, 1.8, 84}},
         0.0, q, [&](double s, double l, double m) {
             // Each note sounds for 92% of its written length, leaving a small gap before the
             // next, and a mallet an octave up marks its onset.
             brass(b, s, l * 0.92, m, 0.5);
             mallet(b, s, m + 12, 0.12, 0.2);
         });
    const double roots[] = {48, 45, 41, 43};
    const double chords[4][3] = {{64, 67, 72}, {64, 69, 72}, {65, 69, 72}, {62, 67, 71}};
    // The root falls on each bar's first beat and the three chord tones on beats two and three:
    // for bar 2, the bass comes at 6q and the chords at 7q and 8q.
    for (int bar = 0; bar < 4; ++bar) {
        bass(b, 3 * bar * q, 0.9 * q, roots[bar], 0.6);
        for (int beat = 1; beat < 3; ++beat)
            for (double n : chords[bar]) mallet(b, (3 * bar + beat) * q, n, 0.14, 0.18);
    }
    // Beat 12 is where the tune's held last note starts, so the final chord lands with it: 12 *
    // 0.23 = 2.76 s.
    const double end = 12 * q;
    bass(b, end, 1.8 * q, 36, 0.6);
    // Passing n * 0.1 as the vibrato phase gives each chord note its own vibrato timing.
    for (double n : {60.0, 64.0, 67.0}) brass(b, end, 1.8 * q, n, 0.25, n * 0.1);
    timpani(b, end, 36, 0.5, 0.6);
    bell(b, end, 96, 0.15, 0.7);
    // The echo is added last, so it repeats the whole mix, chord tail included.
    addEcho(b, 0.18, 0.3, 0.28);
    return {b};
}

Channels fanfare7(const machine::SoundFormat& f) {
    // A brass call in D major in two parts, with timpani and a bell
    // arpeggio over the final chord.
    Buffer b = blank(f);
    const double q = 0.32;
    const auto lead = [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.5); };
    const double t3 = 1.0 / 3;
    // The three pick-ups sit at thirds of the first beat, leading into the long note on beat 1.
    play({{0, .3, 74}, {t3, .3, 74}, {2 * t3, .3, 74}, {1, 1, 81}, {2, .5, 79}, {2.5, .5, 83}, {3, .5, 81},
          {3.5, .5, 85}, {4, 7, 86}}, 0.0, q, lead);
    play({{0, .3, 69}, {t3, .3, 69}, {2 * t3, .3, 69}, {1, 1, 78}, {2, .5, 74}, {2.5, .5, 79}, {3, .5, 76},
          {3.5, .5, 79}, {4, 7, 81}}, 0.0, q, [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.35); });
    // The held chord joins both brass parts on beat 4 and lasts seven beats.
    play({{4, 7, 62}, {4, 7, 66}, {4, 7, 69}}, 0.0, q, [&](double s, double l, double m) { brassSection(b, s, l, m, 0.25); });
    play({{0, .9, 50}, {1, .9, 50}, {2, .9, 43}, {3, .9, 45}, {4, 7.5, 38}}, 0.0, q,
         [&](double s, double l, double m) { bass(b, s, l, m, 0.6); });
    timpani(b, 0, 50, 0.5);
    timpani(b, q, 45, 0.55);
    timpani(b, 3 * q, 45, 0.4);
    // A four-stroke roll an eighth of a beat apart, from 3.5q to 3.875q, with its fourth argument
    // rising 0.25, 0.33, 0.41, 0.49 into the stroke on beat 4.
    for (int i = 0; i < 4; ++i) timpani(b, (3.5 + 0.125 * i) * q, 45, 0.25 + 0.08 * i, 0.4);
    timpani(b, 4 * q, 50, 0.8, 1.0);
    const double sparkle[] = {86, 90, 93, 98};
    // Bells a quarter beat apart over the arrival chord.
    for (int i = 0; i < 4; ++i) bell(b, (4 + 0.25 * i) * q, sparkle[i], 0.16, 0.6);
    addReverb(b, 1.2, 0.15);
    return {b};
}

Channels fanfare8(const machine::SoundFormat& f) {
    // C, A flat, B flat, C: a heroic climb, bells running in semiquavers,
    // timpani on each chord, a cymbal on the arrival.
    Buffer b = blank(f);
    const double q = 0.33;
    play({{0, .5, 76}, {.5, .5, 79}, {1, 1, 84}, {2, .5, 80}, {2.5, .5, 84}, {3, 1, 87},
          {4, .5, 82}, {4.5, .5, 86}, {5, 1, 89}, {6, 6, 91}},
         0.0, q, [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.5); });
    const double chords[4][4] = {{60, 64, 67, 72}, {56, 60, 63, 68}, {58, 62, 65, 70}, {60, 64, 67, 72}};
    const double roots[] = {36, 32, 34, 36};
    for (int bar = 0; bar < 4; ++bar) {
        // Bars are two beats long. The first three chords are cut to 1.9 beats so the next one
        // re-strikes, and the last is held for six.
        const double at = 2 * bar * q, len = bar == 3 ? 6 * q : 1.9 * q;
        for (double n : chords[bar]) brassSection(b, at, len, n, 0.2);
        bass(b, at, len, roots[bar], 0.45);
        bass(b, at, len, roots[bar] + 12, 0.3);
        timpani(b, at, roots[bar] + 12, bar == 3 ? 0.8 : 0.5, bar == 3 ? 1.0 : 0.6);
        // The final chord gets no bell run; the cymbal and the falling bells take its place.
        if (bar == 3) break;
        for (int i = 0; i < 8; ++i) {
            const int step[] = {0, 1, 2, 3, 3, 2, 1, 2};
            // Eight semiquavers, q/4 apart, fill the bar's two beats, picking chord tones by
            // step's indices two octaves up.
            bell(b, at + i * q / 4, chords[bar][step[i]] + 24, 0.1, 0.25);
        }
    }
    // A roll on beats 5.5 to 5.875 leads into the arrival on beat 6.
    for (int i = 0; i < 4; ++i) timpani(b, (5.5 + 0.125 * i) * q, 43, 0.2 + 0.07 * i, 0.35);
    cymbal(b, 6 * q, 0.15, 0.9, 108);
    const double fall[] = {108, 103, 100, 96, 91, 88, 84};
    for (int i = 0; i < 7; ++i) bell(b, (6 + 0.3 * i) * q, fall[i], 0.12, 0.5);
    addReverb(b, 1.5, 0.2);
    return {b};
}

Channels fanfare9(const machine::SoundFormat& f) {
    // A snare roll leads into a full F major fanfare: melody in thirds,
    // trombones answering below, timpani, and a crash on the last chord.
    Buffer b = blank(f);
    // t0 leaves room for the snare roll: its eleven strokes, 0.04 s apart, end at 0.40 s, just
    // before the tune starts at 0.45 s.
    const double q = 0.3, t0 = 0.45, t3 = 1.0 / 3;
    // Each stroke's second argument climbs from 0.12 to 0.52, and each stroke has its own seed.
    for (int i = 0; i < 11; ++i) snare(b, i * 0.04, 0.12 + 0.04 * i, 900 + std::uint64_t(i));
    const auto lead = [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.5); };
    play({{0, .3, 72}, {t3, .3, 72}, {2 * t3, .3, 72}, {1, 1, 77}, {2, .5, 81}, {2.5, .5, 84}, {3, 1, 86},
          {4, .5, 82}, {4.5, .5, 79}, {5, 8, 84}}, t0, q, lead);
    play({{0, .3, 69}, {t3, .3, 69}, {2 * t3, .3, 69}, {1, 1, 72}, {2, .5, 77}, {2.5, .5, 81}, {3, 1, 82},
          {4, .5, 79}, {4.5, .5, 76}, {5, 8, 81}}, t0, q, [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.35); });
    // The lower line walks under the tune for five beats, then holds a four-note F chord with it
    // from beat 5.
    play({{0, 1, 53}, {1, 1, 57}, {2, 1, 60}, {3, 1, 58}, {4, 1, 55}, {5, 8, 53}, {5, 8, 60}, {5, 8, 65}, {5, 8, 69}},
         t0, q, [&](double s, double l, double m) { brassSection(b, s, l * 0.95, m, 0.28); });
    play({{0, .9, 41}, {1, .9, 41}, {2, .9, 45}, {3, .9, 46}, {4, .9, 48}, {5, 8.5, 29}, {5, 8.5, 41}}, t0, q,
         [&](double s, double l, double m) { bass(b, s, l, m, 0.45); });
    timpani(b, t0, 41, 0.6);
    timpani(b, t0 + q, 48, 0.5);
    timpani(b, t0 + 3 * q, 46, 0.5);
    // Eight strokes an eighth of a beat apart, from beat 4, build into the crash on beat 5.
    for (int i = 0; i < 8; ++i) timpani(b, t0 + (4 + 0.125 * i) * q, 41, 0.15 + 0.07 * i, 0.35);
    timpani(b, t0 + 5 * q, 41, 0.9, 1.1);
    snare(b, t0 + q, 0.35, 950);
    cymbal(b, t0 + 5 * q, 0.22, 1.1, 109);
    const double fall[] = {101, 96, 93, 89, 84, 81, 77};
    for (int i = 0; i < 7; ++i) bell(b, t0 + (5 + 0.25 * i) * q, fall[i], 0.12, 0.55);
    addReverb(b, 1.7, 0.22);
    return {b};
}

} // namespace synth

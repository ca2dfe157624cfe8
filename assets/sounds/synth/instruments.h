// The synthesiser's instruments. Each adds one note (or one hit) into a
// buffer; pitches are MIDI note numbers, times are seconds, `amp` is a linear
// level (1 is a full-strength note of that instrument). Partials above 45 %
// of the sample rate are left out, so nothing aliases at low rates.
#pragma once

#include "buffer.h"

#include <cstdint>

namespace synth {

// Tuned voices.
void brass(Buffer& b, double start, double length, double midi, double amp, double vibratoPhase = 0);
void brassSection(Buffer& b, double start, double length, double midi, double amp); // two players, slightly apart
void mallet(Buffer& b, double start, double midi, double amp, double decay = 0.35);
void bell(Buffer& b, double start, double midi, double amp, double decay = 0.9);
void vibes(Buffer& b, double start, double length, double midi, double amp);
void harp(Buffer& b, double start, double midi, double amp, double decay = 0.8);
void pad(Buffer& b, double start, double length, double midi, double amp, double attack = 0.4, double release = 0.6);
void bass(Buffer& b, double start, double length, double midi, double amp);
void flute(Buffer& b, double start, double length, double midi, double amp, std::uint64_t seed);

// Percussion.
void timpani(Buffer& b, double start, double midi, double amp, double decay = 0.9);
void snare(Buffer& b, double start, double amp, std::uint64_t seed);
void cymbal(Buffer& b, double start, double amp, double decay, std::uint64_t seed);
void cymbalSwell(Buffer& b, double start, double length, double amp, std::uint64_t seed); // rises into `start + length`
void bubble(Buffer& b, double start, double freq, double amp, double length = 0.06);

// The number of harmonics of `freq` below 45 % of the rate, at most `most`.
int harmonicsBelow(const Buffer& b, double freq, int most);

} // namespace synth

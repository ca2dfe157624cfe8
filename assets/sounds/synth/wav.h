// Turning synthesised buffers into the machine's recordings: levelling,
// fades, and the RIFF/WAVE file itself.
#pragma once

#include "buffer.h"
#include "base/sounds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct Finish {
    double lufs = -23.0;  // integrated loudness as heard (see loudness.h)
    bool loop = false;    // a loop keeps its ends as they are, to join seamlessly
    double fadeIn = 0.004;
    double fadeOut = 0.012;
    double limitDb = 0.0; // how far the loudest moments are held down (not for loops)
};

// The loudest sample any recording may reach, relative to full scale: room
// for the dither and for the few tenths of a decibel a reconstructed wave
// may overshoot its samples.
inline constexpr double kCeilingDb = -1.0;

// Removes any DC, holds the loudest moments down by up to `limitDb` (so the
// body of the sound is louder against its drum hits), fades the ends (unless
// a loop) and scales every channel together to the loudness `lufs`: each
// sound's level is set by how loud it is heard, not by its loudest sample.
// Where that would take a peak past the ceiling, the peaks are held down
// further until it fits; a loop that does not fit is an error.
void finish(std::vector<Buffer>& channels, const Finish& how);

// The complete file: a 16-byte PCM fmt chunk and the data chunk, samples
// interleaved, 8-bit unsigned or 16-bit signed little-endian. Each sample is
// rounded to the file's steps with triangular (TPDF) dither of one step
// either side, so that quiet tails fade into a steady hiss far below hearing
// instead of breaking up into distortion.
std::vector<std::uint8_t> encodeWav(const machine::SoundFormat& format, const std::vector<Buffer>& channels);

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace synth

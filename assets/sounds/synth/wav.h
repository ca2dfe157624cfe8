// Turning synthesised buffers into the machine's recordings: levelling,
// fades, and the RIFF/WAVE file itself.
#pragma once

#include "buffer.h"
#include "core/sounds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct Finish {
    double peakDb = -3.0; // loudest sample, relative to full scale
    bool loop = false;    // a loop keeps its ends as they are, to join seamlessly
    double fadeIn = 0.004;
    double fadeOut = 0.012;
    double limitDb = 0.0; // how far the loudest moments are held down (not for loops)
};

// Removes any DC, holds the loudest moments down by up to `limitDb` (so the
// body of the sound is louder against its drum hits), fades the ends (unless
// a loop) and scales every channel together so that the loudest sample sits
// at `peakDb`.
void finish(std::vector<Buffer>& channels, const Finish& how);

// The complete file: a 16-byte PCM fmt chunk and the data chunk, samples
// interleaved, 8-bit unsigned or 16-bit signed little-endian.
std::vector<std::uint8_t> encodeWav(const machine::SoundFormat& format, const std::vector<Buffer>& channels);

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace synth

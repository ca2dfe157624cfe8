// How loud a recording is heard: integrated loudness in LUFS after the
// two-stage K-weighting, 400 ms blocks overlapping by three quarters, the
// absolute gate at -70 LUFS and the relative gate 10 LU below the ungated
// mean. A mono recording plays on both speakers and is measured so; a
// recording shorter than one block is measured inside one block of silence.
#pragma once

#include "buffer.h"

#include <vector>

namespace synth {

double integratedLoudness(const std::vector<Buffer>& channels);

} // namespace synth

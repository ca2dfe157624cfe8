// The recipe of each of the machine's seventeen sounds. Each renders a blank
// recording of the given format (one buffer per channel) before levelling.
#pragma once

#include "buffer.h"
#include "base/sounds.h"

#include <vector>

namespace synth {

using Channels = std::vector<Buffer>;

// An empty buffer of exactly the recording's length.
inline Buffer blank(const machine::SoundFormat& f, bool circular = false) {
    return Buffer(f.rate, std::size_t(std::lround(f.seconds * f.rate)), circular);
}

// Effects.
Channels buttonClick(const machine::SoundFormat& f);
Channels refusalBuzz(const machine::SoundFormat& f);
Channels reelStop(const machine::SoundFormat& f);
Channels wildChime(const machine::SoundFormat& f);
Channels coinLands(const machine::SoundFormat& f);

// Win fanfares, from the smallest win (1) to the largest (10).
Channels fanfare1(const machine::SoundFormat& f);
Channels fanfare2(const machine::SoundFormat& f);
Channels fanfare3(const machine::SoundFormat& f);
Channels fanfare4(const machine::SoundFormat& f);
Channels fanfare5(const machine::SoundFormat& f);
Channels fanfare6(const machine::SoundFormat& f);
Channels fanfare7(const machine::SoundFormat& f);
Channels fanfare8(const machine::SoundFormat& f);
Channels fanfare9(const machine::SoundFormat& f);
Channels fanfare10(const machine::SoundFormat& f);

// The free-spin feature: its trigger and its looping tune.
Channels featureTrigger(const machine::SoundFormat& f);
Channels featureTune(const machine::SoundFormat& f);

} // namespace synth

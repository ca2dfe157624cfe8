// The sound rule.
#include "core/sounds.h"

#include "core/machinestate.h"
#include "core/platform.h"

namespace machine {

// Each sound's load result from the platform is stored at the sound's enum value, in the order
// kSoundLoadOrder gives.
void SoundBoard::load()
{
    for (SoundId id : kSoundLoadOrder) loaded_[static_cast<std::size_t>(id)] = platform_.loadSound(id);
}

void SoundBoard::play(SoundId id)
{
    // Nothing plays unless the switch passed in as s.soundonoff is kTrue and loaded(id) holds;
    // false asks for a single play, where playLooped passes true.
    if (soundonoff_ == kTrue && loaded(id)) platform_.playSound(id, false);
}

void SoundBoard::playLooped(SoundId id)
{
    if (soundonoff_ == kTrue && loaded(id)) platform_.playSound(id, true);
}

void SoundBoard::stop()
{
    platform_.stopSound();
}

} // namespace machine

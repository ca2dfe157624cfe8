// The sound rule.
#include "base/sounds.h"

#include "machine/machinestate.h"
#include "base/platform.h"

namespace machine {

// Asks the platform for each sound in kSoundLoadOrder and keeps each result in loaded_, indexed by
// the sound's id, so a sound that failed to load is skipped later.
void SoundBoard::load()
{
    for (SoundId id : kSoundLoadOrder) loaded_[static_cast<std::size_t>(id)] = platform_.loadSound(id);
}

void SoundBoard::play(SoundId id)
{
    // Silent while the sound switch is not kTrue or this sound did not load; otherwise the volume
    // is brought up to date before the sound starts.
    if (soundonoff_ != kTrue || !loaded(id)) return;
    applyVolume();
    platform_.playSound(id, false);
}

void SoundBoard::playLooped(SoundId id)
{
    if (soundonoff_ != kTrue || !loaded(id)) return;
    applyVolume();
    platform_.playSound(id, true);
}

void SoundBoard::applyVolume()
{
    // told_ holds the last volume given to the platform, so the platform hears only changes.
    if (volume_ == told_) return;
    told_ = volume_;
    platform_.setSoundVolume(told_);
}

void SoundBoard::stop()
{
    platform_.stopSound();
}

} // namespace machine

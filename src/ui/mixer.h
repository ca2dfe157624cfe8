// The game's one voice, mixed by the game itself: the seventeen recordings
// held as samples at the output's rate, played one at a time. A new sound
// fades the one playing out over a few milliseconds instead of cutting it; a
// sound plays to its last sample, and its hundredth play is its first. The
// window's thread asks (play, stop, volume); the audio thread renders. Asking
// never waits on the audio thread for longer than a few copies, and nothing
// the audio device does can reach the asker.
#pragma once

#include <QByteArray>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "base/sounds.h"

namespace ui {

class Mixer {
public:
    static constexpr int kRate = 48000;     // frames per second of the output
    static constexpr int kChannels = 2;     // interleaved stereo
    static constexpr int kFadeFrames = 384; // 8 ms: how a replaced or stopped sound fades out

    // A recording at the output's rate, stereo, samples in [-1, 1].
    struct Clip {
        std::vector<float> samples; // interleaved left, right
        std::size_t frames() const { return samples.size() / kChannels; }
    };

    // Decodes a PCM WAV file (8 or 16 bits, mono or stereo, any rate) to a
    // clip at the output's rate; nothing when it is not one.
    static std::optional<Clip> decode(const QByteArray& wav);

    // Gives a sound its recording; before the first render.
    void setClip(machine::SoundId id, Clip clip);

    // From the window's thread.
    void play(machine::SoundId id, bool looped);
    void stop();
    void setVolume(float volume); // 0 .. 1

    // From the audio thread: the next `frames` frames, interleaved stereo.
    void render(std::int16_t* out, std::size_t frames);

    // Whether anything is still to be heard (a sound or its fade).
    bool sounding() const;

private:
    struct Voice {
        const Clip* clip = nullptr;
        std::size_t at = 0; // next frame
        bool looped = false;
        int fade = -1;      // frames of fade left; -1 while not fading
    };
    struct Command {
        enum Kind : std::uint8_t { Play, Stop } kind = Stop;
        machine::SoundId id = machine::SoundId::RESOURCE_ID_101;
        bool looped = false;
    };

    void apply(const Command& c);
    static float next(Voice& v, int channel);

    std::array<Clip, machine::kSoundCount> clips_;
    // What the window's thread asked for last, not yet rendered: only the
    // latest request counts, as a new sound replaces the one asked before.
    mutable std::mutex asked_;
    std::optional<Command> request_;
    std::atomic<float> volume_{1.0F};
    // The audio thread's own: the voice playing and the one fading out.
    Voice current_;
    Voice fading_;
    std::atomic<bool> sounding_{false};
};

} // namespace ui

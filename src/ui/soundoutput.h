// The machine's one voice: the seventeen recordings compiled into the program
// (:/sounds/RESOURCE_ID_nnn.wav), mixed by the game (ui::Mixer) and written
// to the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
// service) as one long-lived stream from a thread of its own. Nothing the window
// does can starve the sound, and nothing the audio server does (absent,
// stalled, killed, restarted) can hold up the window: the window only hands
// the mixer its requests. The stream comes back when the server does. With
// the sound switched off the audio system is never touched; without an audio
// device the game runs silently.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "base/sounds.h"
#include "ui/mixer.h"

namespace ui {

class AudioStream;

class SoundOutput : public QObject {
    Q_OBJECT
public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // The resource path of a recording.
    static QString resourcePath(machine::SoundId id);

    // Whether the recording is a playable WAV; a sound that is not plays as
    // silence. Only its header is read here: the samples are decoded on the
    // audio thread when the first sound is asked for.
    bool load(machine::SoundId id);
    void play(machine::SoundId id, bool looped);
    void stop();
    // The master volume in percent, heard from the next rendered moment.
    void setVolume(int percent);

private:
    void startStream();
    void note(const char* what, std::string_view name);

    // When VOREL_SOUND_TRACE names a file, each request is written to it with
    // the moment it was made (for tools/soundcheck); nothing else changes.
    struct TraceClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, TraceClose> trace_;

    std::array<bool, machine::kSoundCount> loaded_{};
    Mixer mixer_;
    std::unique_ptr<AudioStream> stream_; // the audio thread, once a sound is asked for
};

} // namespace ui

// The machine's one voice: the seventeen recordings compiled into the program
// (:/sounds/RESOURCE_ID_nnn.wav), played with QtMultimedia. A new sound
// replaces the one playing; one sound may loop until stopped. Without an
// audio device the game runs silently.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "core/sounds.h"

class QSoundEffect;

namespace ui {

class SoundOutput : public QObject {
    Q_OBJECT
public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // The resource path of a recording.
    static QString resourcePath(machine::SoundId id);

    // Whether the recording is a playable WAV; a sound that is not plays as
    // silence.
    bool load(machine::SoundId id);
    void play(machine::SoundId id, bool looped);
    void stop();

private:
    QSoundEffect* effect(machine::SoundId id);
    bool deviceAvailable();

    std::array<bool, machine::kSoundCount> loaded_{};
    std::array<std::unique_ptr<QSoundEffect>, machine::kSoundCount> effects_;
    QSoundEffect* current_ = nullptr;
    int device_ = -1; // -1 not asked yet, 0 none, 1 present
};

} // namespace ui

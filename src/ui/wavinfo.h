// Reads the header of a PCM WAV recording: its format and how long it plays.
#pragma once

#include <QByteArray>
#include <optional>

namespace ui {

struct WavInfo {
    int rate = 0;     // samples per second
    int channels = 0; // 1 mono, 2 stereo
    int bits = 0;     // 8 or 16
    qint64 dataBytes = 0;
    qsizetype dataOffset = 0; // where the samples start in the file

    double seconds() const
    {
        const qint64 frame = static_cast<qint64>(channels) * (bits / 8);
        return (rate > 0 && frame > 0) ? static_cast<double>(dataBytes / frame) / rate : 0.0;
    }
};

// The format of a RIFF/WAVE recording of uncompressed PCM with 8 or 16 bits
// and at least one sample; nothing when `bytes` is not one.
std::optional<WavInfo> parseWav(const QByteArray& bytes);

} // namespace ui

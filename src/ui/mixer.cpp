// The mixer: decoding, the commands from the window's thread, and rendering.
#include "ui/mixer.h"

#include <algorithm>
#include <cmath>

#include "ui/wavinfo.h"

namespace ui {

// Converts the WAV into interleaved float samples for kChannels at kRate, resampled by linear
// interpolation between neighbouring source frames.
std::optional<Mixer::Clip> Mixer::decode(const QByteArray& wav)
{
    const std::optional<WavInfo> info = parseWav(wav);
    if (!info) return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(wav.constData()) + info->dataOffset;
    const int bytesPerSample = info->bits / 8;
    const auto frameBytes = static_cast<std::size_t>(info->channels * bytesPerSample);
    // Only whole frames are used; a partial frame at the end is dropped.
    const std::size_t frames = static_cast<std::size_t>(info->dataBytes) / frameBytes;

    // The samples as they are, then at the output's rate.
    auto sample = [&](std::size_t frame, int channel) -> float {
        // The modulo makes a mono source feed the same sample to every output channel.
        const std::uint8_t* p = data + frame * frameBytes + static_cast<std::size_t>((channel % info->channels) * bytesPerSample);
        // 8-bit samples are unsigned around 128, 16-bit ones signed little-endian; both come out
        // in about −1 to 1.
        if (info->bits == 8) return (static_cast<float>(p[0]) - 128.0F) / 128.0F;
        return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0F;
    };
    Clip clip;
    // Source frames per output frame: a source at half the output rate gives 0.5.
    const double step = static_cast<double>(info->rate) / kRate;
    // The last output frame falls at or before the last source frame: 5 source frames at step 0.5
    // give floor(4 / 0.5) + 1 = 9.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
    clip.samples.resize(outFrames * kChannels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto a = static_cast<std::size_t>(pos);
        // b is clamped so that the final frame blends with itself.
        const std::size_t b = std::min(a + 1, frames - 1);
        const auto t = static_cast<float>(pos - static_cast<double>(a));
        for (int c = 0; c < kChannels; ++c)
            clip.samples[i * kChannels + static_cast<std::size_t>(c)] = sample(a, c) * (1 - t) + sample(b, c) * t;
    }
    return clip;
}

void Mixer::setClip(machine::SoundId id, Clip clip)
{
    clips_[static_cast<std::size_t>(id)] = std::move(clip);
}

void Mixer::play(machine::SoundId id, bool looped)
{
    // Only the latest request waits for render: a play followed by a stop before the next render
    // leaves just the stop.
    const std::lock_guard<std::mutex> lock(asked_);
    request_ = Command{Command::Play, id, looped};
    // Set at once, so the window's thread sees the sound as playing before the audio thread starts
    // it.
    sounding_ = true;
}

void Mixer::stop()
{
    const std::lock_guard<std::mutex> lock(asked_);
    request_ = Command{Command::Stop, {}, false};
}

void Mixer::setVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0F, 1.0F);
}

bool Mixer::sounding() const
{
    return sounding_;
}

// Runs on the rendering thread inside render, under the request lock.
void Mixer::apply(const Command& c)
{
    // The sound playing fades out; a fade already running is dropped for it.
    if (current_.clip) {
        // The sound that was playing replaces any fade already running and starts a full-length
        // fade.
        fading_ = current_;
        fading_.fade = kFadeFrames;
    }
    current_ = {};
    if (c.kind == Command::Play) {
        const Clip& clip = clips_[static_cast<std::size_t>(c.id)];
        // An empty clip plays nothing, though the previous sound still fades out.
        if (clip.frames() > 0) current_ = {&clip, 0, c.looped, -1};
    }
}

float Mixer::next(Voice& v, int channel)
{
    return v.clip->samples[v.at * kChannels + static_cast<std::size_t>(channel)];
}

void Mixer::render(std::int16_t* out, std::size_t frames)
{
    {
        const std::lock_guard<std::mutex> lock(asked_);
        if (request_) apply(*request_);
        request_.reset();
    }
    // The volume is read once for each block.
    const float volume = volume_;
    for (std::size_t f = 0; f < frames; ++f) {
        float mix[kChannels] = {};
        if (current_.clip) {
            for (int c = 0; c < kChannels; ++c) mix[c] += next(current_, c);
            if (++current_.at >= current_.clip->frames()) {
                if (current_.looped) current_.at = 0;
                else current_ = {};
            }
        }
        if (fading_.clip) {
            // The gain falls linearly from 1 towards 0 over kFadeFrames frames.
            const float gain = static_cast<float>(fading_.fade) / kFadeFrames;
            for (int c = 0; c < kChannels; ++c) mix[c] += next(fading_, c) * gain;
            const bool ended = ++fading_.at >= fading_.clip->frames() && !fading_.looped;
            if (fading_.looped && fading_.at >= fading_.clip->frames()) fading_.at = 0;
            // The fade ends when its count runs out or when an unlooped clip reaches its end.
            if (ended || --fading_.fade <= 0) fading_ = {};
        }
        for (int c = 0; c < kChannels; ++c) {
            const float v = std::clamp(mix[c] * volume, -1.0F, 1.0F);
            out[f * kChannels + static_cast<std::size_t>(c)] = static_cast<std::int16_t>(std::lround(v * 32767.0F));
        }
    }
    if (!current_.clip && !fading_.clip) {
        const std::lock_guard<std::mutex> lock(asked_);
        // The flag is cleared only when both voices are silent and no request is waiting, so a
        // play asked for during this render keeps it set.
        if (!request_) sounding_ = false;
    }
}

} // namespace ui

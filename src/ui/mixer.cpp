// The mixer: decoding, the commands from the window's thread, and rendering.
#include "ui/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace ui {

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

std::uint16_t le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool chunkIs(const std::uint8_t* p, std::string_view id)
{
    return std::memcmp(p, id.data(), 4) == 0;
}

} // namespace

std::optional<Mixer::Clip> Mixer::decode(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 12 || !chunkIs(bytes, "RIFF") || !chunkIs(bytes + 8, "WAVE")) return std::nullopt;
    int channels = 0, rate = 0, bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::size_t chunk = le32(bytes + at + 4);
        const std::size_t body = at + 8;
        if (chunkIs(bytes + at, "fmt ")) {
            if (chunk < 16 || body + 16 > size || le16(bytes + body) != 1) return std::nullopt;
            channels = le16(bytes + body + 2);
            rate = static_cast<int>(le32(bytes + body + 4));
            bits = le16(bytes + body + 14);
        } else if (chunkIs(bytes + at, "data")) {
            if (channels == 0) return std::nullopt;
            data = bytes + body;
            dataBytes = std::min(chunk, size - body);
            break;
        }
        at = body + chunk + (chunk & 1);
    }
    if (!data || rate <= 0 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return std::nullopt;
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    const std::size_t frames = dataBytes / frameBytes;
    if (frames == 0) return std::nullopt;

    // The samples as they are, then at the output's rate.
    auto sample = [&](std::size_t frame, int channel) -> float {
        const std::uint8_t* p = data + frame * frameBytes + static_cast<std::size_t>(channel % channels) * (bits / 8);
        if (bits == 8) return (static_cast<float>(p[0]) - 128.0F) / 128.0F;
        return static_cast<float>(static_cast<std::int16_t>(le16(p))) / 32768.0F;
    };
    Clip clip;
    const double step = static_cast<double>(rate) / kRate;
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
    clip.samples.resize(outFrames * kChannels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto a = static_cast<std::size_t>(pos);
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
    const std::lock_guard<std::mutex> lock(asked_);
    commands_.push_back({Command::Play, id, looped});
    sounding_ = true;
}

void Mixer::stop()
{
    const std::lock_guard<std::mutex> lock(asked_);
    commands_.push_back({Command::Stop, {}, false});
}

void Mixer::setVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0F, 1.0F);
}

bool Mixer::sounding() const
{
    return sounding_;
}

void Mixer::apply(const Command& c)
{
    // The sound playing fades out; a fade already running is dropped for it.
    if (current_.clip) {
        fading_ = current_;
        fading_.fade = kFadeFrames;
    }
    current_ = {};
    if (c.kind == Command::Play) {
        const Clip& clip = clips_[static_cast<std::size_t>(c.id)];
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
        for (const Command& c : commands_) apply(c);
        commands_.clear();
    }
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
            const float gain = static_cast<float>(fading_.fade) / kFadeFrames;
            for (int c = 0; c < kChannels; ++c) mix[c] += next(fading_, c) * gain;
            const bool ended = ++fading_.at >= fading_.clip->frames() && !fading_.looped;
            if (fading_.looped && fading_.at >= fading_.clip->frames()) fading_.at = 0;
            if (ended || --fading_.fade <= 0) fading_ = {};
        }
        for (int c = 0; c < kChannels; ++c) {
            const float v = std::clamp(mix[c] * volume, -1.0F, 1.0F);
            out[f * kChannels + static_cast<std::size_t>(c)] = static_cast<std::int16_t>(std::lround(v * 32767.0F));
        }
    }
    if (!current_.clip && !fading_.clip) {
        const std::lock_guard<std::mutex> lock(asked_);
        if (commands_.empty()) sounding_ = false;
    }
}

} // namespace ui

// The game's own mixer, rendered offline with no sound device: every
// recording comes out whole on its first and its two-hundredth play, a new
// sound fades the old one out instead of cutting it, a stop fades too, a
// looped sound runs on without a seam, and the volume scales what is heard.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <vector>

#include "ui/mixer.h"
#include "ui/soundoutput.h"

namespace {

using machine::SoundId;
using ui::Mixer;

// A clip of `frames` frames of one value on both channels.
Mixer::Clip level(float value, std::size_t frames)
{
    Mixer::Clip c;
    c.samples.assign(frames * Mixer::kChannels, value);
    return c;
}

std::vector<std::int16_t> render(Mixer& m, std::size_t frames)
{
    std::vector<std::int16_t> out(frames * Mixer::kChannels);
    m.render(out.data(), frames);
    return out;
}

// The left channel, as values in [-1, 1].
std::vector<float> left(const std::vector<std::int16_t>& out)
{
    std::vector<float> l;
    for (std::size_t i = 0; i < out.size(); i += Mixer::kChannels) l.push_back(out[i] / 32767.0F);
    return l;
}

Mixer::Clip compiled(SoundId id)
{
    QFile file(ui::SoundOutput::resourcePath(id));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto clip = Mixer::decode(file.readAll());
    EXPECT_TRUE(clip.has_value());
    return clip ? *clip : Mixer::Clip{};
}

TEST(Mixer, EverySoundComesOutWholeOnItsFirstAndTwoHundredthPlay)
{
    for (int i = 0; i < machine::kSoundCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        SCOPED_TRACE(std::string(machine::soundName(id)));
        const Mixer::Clip clip = compiled(id);
        ASSERT_GT(clip.frames(), 0U);
        // Its length at the output's rate is its length as recorded.
        EXPECT_NEAR(static_cast<double>(clip.frames()) / Mixer::kRate, machine::soundFormat(id).seconds,
                    0.1 * machine::soundFormat(id).seconds);
        Mixer m;
        m.setClip(id, clip);
        std::vector<std::int16_t> first;
        for (int play = 1; play <= 200; ++play) {
            m.play(id, false);
            if (play > 1 && play < 200) {
                render(m, 960); // a short play, cut by the next one
                continue;
            }
            render(m, Mixer::kFadeFrames); // the previous play fades out
            // In the pieces an audio device asks for, and then some silence.
            std::vector<std::int16_t> heard;
            for (std::size_t done = Mixer::kFadeFrames; done < clip.frames() + 4800; done += 960) {
                const auto piece = render(m, 960);
                heard.insert(heard.end(), piece.begin(), piece.end());
            }
            if (play == 1) {
                first = heard;
            } else if (play == 200) {
                EXPECT_EQ(heard, first) << "the 200th play differs from the first";
            }
            if (play == 1) {
                // Every sample of the clip, to its very last, is heard.
                const std::size_t from = Mixer::kFadeFrames;
                for (std::size_t f = from; f < clip.frames(); ++f)
                    ASSERT_NEAR(heard[(f - from) * 2] / 32767.0, clip.samples[f * 2], 1.0 / 16000) << "frame " << f;
                for (std::size_t f = clip.frames() - from; f < heard.size() / 2; ++f) ASSERT_EQ(heard[f * 2], 0);
            }
        }
        EXPECT_FALSE(m.sounding());
    }
}

TEST(Mixer, ANewSoundFadesTheOldOneOutAndAStopFadesToo)
{
    Mixer m;
    m.setClip(SoundId::RESOURCE_ID_101, level(0.5F, 48000));
    m.setClip(SoundId::RESOURCE_ID_102, level(0.0F, 48000));
    m.play(SoundId::RESOURCE_ID_101, false);
    render(m, 1000);
    m.play(SoundId::RESOURCE_ID_102, false);
    const auto after = left(render(m, 1000));
    // From the old sound's level down to the new one's in a steady ramp of
    // a few milliseconds: no step, no gap.
    EXPECT_NEAR(after[0], 0.5F, 0.01F);
    for (std::size_t f = 1; f < after.size(); ++f) {
        EXPECT_LE(after[f], after[f - 1] + 1e-4F) << f;
        EXPECT_LE(after[f - 1] - after[f], 0.5F / Mixer::kFadeFrames + 0.01F) << "a step at " << f;
    }
    EXPECT_EQ(after[Mixer::kFadeFrames + 1], 0.0F);

    m.play(SoundId::RESOURCE_ID_101, true);
    render(m, 100);
    m.stop();
    const auto stopped = left(render(m, 1000));
    EXPECT_NEAR(stopped[0], 0.5F, 0.01F);
    EXPECT_NEAR(stopped[Mixer::kFadeFrames / 2], 0.25F, 0.02F);
    EXPECT_EQ(stopped[Mixer::kFadeFrames + 1], 0.0F);
}

TEST(Mixer, ALoopedSoundRunsOnWithoutASeamAndTheVolumeScalesIt)
{
    Mixer m;
    Mixer::Clip ramp;
    for (int f = 0; f < 100; ++f) ramp.samples.insert(ramp.samples.end(), 2, static_cast<float>(f) / 200.0F);
    m.setClip(SoundId::RESOURCE_ID_116, ramp);
    m.play(SoundId::RESOURCE_ID_116, true);
    const auto heard = left(render(m, 1000));
    for (std::size_t f = 0; f < heard.size(); ++f) ASSERT_NEAR(heard[f], static_cast<float>(f % 100) / 200.0F, 1e-4F);
    m.setVolume(0.5F);
    const auto quieter = left(render(m, 200));
    for (std::size_t f = 0; f < quieter.size(); ++f)
        ASSERT_NEAR(quieter[f], static_cast<float>((f + 1000) % 100) / 400.0F, 1e-4F);
}

TEST(Mixer, OnlyPlayablePcmDecodes)
{
    EXPECT_FALSE(Mixer::decode(QByteArray("RIFF\0\0\0\0JUNKdata", 16)));
    EXPECT_FALSE(Mixer::decode(QByteArray()));
}

} // namespace

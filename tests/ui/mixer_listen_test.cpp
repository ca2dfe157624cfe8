// Listening to the mixer's output, rendered offline with no sound device, and
// judging it against the sound files as this test reads them itself: each of
// the seventeen sounds comes out whole (as long as its file, with its file's
// energy envelope, nothing missing at its end) on its first and its
// two-hundredth play and whatever pieces the device asks for; a sound that
// replaces another fades the old one out instead of cutting it; and the ten
// win fanfares come out louder with each larger win.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/loudness.h"
#include "ui/mixer.h"
#include "ui/soundoutput.h"

namespace {

using machine::SoundId;
using ui::Mixer;

constexpr double kStep = 1.0 / 32768; // one step of a 16-bit sample

// A sound file as heard: left and right, in [-1, 1), at the file's rate.
struct Heard {
    int rate = 0;
    std::vector<double> left, right;
};

// Reads the game's recording of a sound: a PCM WAV file of 16-bit samples,
// mono (heard on both sides) or stereo.
Heard fileOf(SoundId id)
{
    QFile file(ui::SoundOutput::resourcePath(id));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    const auto u = [&](qsizetype at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
        return v;
    };
    Heard h;
    int channels = 0;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const auto size = static_cast<qsizetype>(u(at + 4, 4));
        if (b.mid(at, 4) == "fmt ") {
            channels = static_cast<int>(u(at + 10, 2));
            h.rate = static_cast<int>(u(at + 12, 4));
            EXPECT_EQ(u(at + 22, 2), 16U);
        } else if (b.mid(at, 4) == "data") {
            for (qsizetype p = at + 8; p + 2 * channels <= at + 8 + size; p += 2 * channels) {
                h.left.push_back(static_cast<std::int16_t>(u(p, 2)) * kStep);
                h.right.push_back(static_cast<std::int16_t>(u(p + 2 * (channels - 1), 2)) * kStep);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return h;
}

Mixer::Clip clipOf(SoundId id)
{
    QFile file(ui::SoundOutput::resourcePath(id));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return Mixer::decode(file.readAll()).value_or(Mixer::Clip{});
}

// `frames` of output, asked for in pieces of `piece` frames.
Heard render(Mixer& m, std::size_t frames, std::size_t piece)
{
    Heard h;
    h.rate = Mixer::kRate;
    std::vector<std::int16_t> out(piece * Mixer::kChannels);
    for (std::size_t done = 0; done < frames; done += piece) {
        m.render(out.data(), piece);
        for (std::size_t f = 0; f < piece; ++f) {
            h.left.push_back(out[f * 2] / 32767.0);
            h.right.push_back(out[f * 2 + 1] / 32767.0);
        }
    }
    return h;
}

// Root-mean-square level of each 10 ms of a signal.
std::vector<double> envelope(const std::vector<double>& x, int rate)
{
    const std::size_t w = static_cast<std::size_t>(rate) / 100;
    std::vector<double> e;
    for (std::size_t at = 0; at < x.size(); at += w) {
        double sum = 0;
        const std::size_t end = std::min(x.size(), at + w);
        for (std::size_t i = at; i < end; ++i) sum += x[i] * x[i];
        e.push_back(std::sqrt(sum / static_cast<double>(w)));
    }
    return e;
}

// The output matches the file: the same envelope, 10 ms by 10 ms, within a
// hundredth of the file's loudest moment and a few steps; and silence after.
// From `from` on: a play that replaced another shares its first 10 ms with
// the other's fade.
void expectWhole(const Heard& out, const Heard& file, std::size_t from)
{
    ASSERT_EQ(file.rate, Mixer::kRate) << "the files are at the output's rate";
    for (const auto& [o, f] : {std::pair(&out.left, &file.left), std::pair(&out.right, &file.right)}) {
        const std::vector<double> heard = envelope(*o, file.rate), meant = envelope(*f, file.rate);
        const double loudest = *std::max_element(meant.begin(), meant.end());
        ASSERT_GE(heard.size(), meant.size());
        for (std::size_t w = from; w < meant.size(); ++w)
            ASSERT_NEAR(heard[w], meant[w], 0.01 * loudest + 3 * kStep) << "at " << w * 10 << " ms of " << meant.size() * 10;
        for (std::size_t i = f->size(); i < o->size(); ++i) ASSERT_EQ((*o)[i], 0.0) << "sound after the end";
    }
}

TEST(MixerHeard, EverySoundComesOutWholeOnItsFirstAndTwoHundredthPlay)
{
    for (int i = 0; i < machine::kSoundCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        SCOPED_TRACE(std::string(machine::soundName(id)));
        const Heard file = fileOf(id);
        Mixer m;
        m.setClip(id, clipOf(id));
        for (int play = 1; play <= 200; ++play) {
            m.play(id, false);
            if (play == 1 || play == 200) {
                // Pieces of odd sizes, as a device may ask: 5.3 ms, 21.3 ms.
                const Heard out = render(m, file.left.size() + 4800, play == 1 ? 256 : 1024);
                expectWhole(out, file, play == 1 ? 0 : 1);
            } else {
                render(m, 960, 960); // cut short by the next play
            }
        }
        render(m, 960, 960);
        EXPECT_FALSE(m.sounding());
    }
}

// A replacement changes what is heard no faster than the old sound itself
// changes there, plus a fade of no less than 4 ms from full scale: at most
// 1/192 of full scale a sample. A cut would drop the old sound at once.
TEST(MixerHeard, ANewSoundFadesTheOldOneOut)
{
    struct Switch {
        SoundId from, to;
    };
    for (const Switch& s : {Switch{SoundId::RESOURCE_ID_111, SoundId::RESOURCE_ID_117},
                            Switch{SoundId::RESOURCE_ID_116, SoundId::RESOURCE_ID_114},
                            Switch{SoundId::RESOURCE_ID_121, SoundId::RESOURCE_ID_113}}) {
        SCOPED_TRACE(std::string(machine::soundName(s.from)) + " to " + std::string(machine::soundName(s.to)));
        const Heard old = fileOf(s.from), next = fileOf(s.to);
        // The switch falls where the old sound is loud against how fast it
        // changes, so that a cut could not hide in its own movement.
        const auto localStep = [&](std::size_t n) {
            double most = 0;
            for (std::size_t i = n - 480; i < n + 480; ++i) most = std::max(most, std::abs(old.left[i + 1] - old.left[i]));
            return most;
        };
        std::size_t at = 0;
        for (std::size_t n = 24000; n + 24000 < old.left.size() && at == 0; n += 7)
            if (std::abs(old.left[n]) > 0.05 && std::abs(old.left[n]) > 4 * localStep(n)) at = n;
        ASSERT_NE(at, 0U);

        Mixer m;
        m.setClip(s.from, clipOf(s.from));
        m.setClip(s.to, clipOf(s.to));
        m.play(s.from, false);
        render(m, at, at);
        m.play(s.to, false);
        const Heard out = render(m, 960, 960);
        // What is left of the old sound: the output less the new one.
        double prev = old.left[at - 1];
        for (std::size_t f = 0; f < 960; ++f) {
            const double rest = out.left[f] - next.left[f];
            ASSERT_LE(std::abs(rest - prev), localStep(at) + 1.0 / 192 + 3 * kStep) << "a step " << f << " frames after the switch";
            prev = rest;
        }
        EXPECT_NEAR(out.left[959] - next.left[959], 0.0, 3 * kStep) << "the old sound never went";
    }
}

// Through the mixer, at the volume a player starts with, each larger win's
// fanfare is louder than the one before; the volume scales them all alike.
TEST(MixerHeard, TheFanfaresComeOutLouderWithTheWin)
{
    const SoundId fanfares[] = {SoundId::RESOURCE_ID_101, SoundId::RESOURCE_ID_102, SoundId::RESOURCE_ID_103,
                                SoundId::RESOURCE_ID_104, SoundId::RESOURCE_ID_105, SoundId::RESOURCE_ID_106,
                                SoundId::RESOURCE_ID_107, SoundId::RESOURCE_ID_108, SoundId::RESOURCE_ID_109,
                                SoundId::RESOURCE_ID_111};
    const auto heard = [](SoundId id, float volume) {
        Mixer m;
        m.setClip(id, clipOf(id));
        m.setVolume(volume);
        m.play(id, false);
        const Heard out = render(m, clipOf(id).frames() + 960, 960);
        return listen::integratedLufs({out.left, out.right}, out.rate);
    };
    double before = -INFINITY;
    for (SoundId id : fanfares) {
        const double lufs = heard(id, 0.8F);
        std::printf("%s through the mixer at 80 %%: %.1f LUFS\n", std::string(machine::soundName(id)).c_str(), lufs);
        EXPECT_GE(lufs, before + 0.5) << machine::soundName(id) << " is not louder than the smaller win's";
        before = lufs;
    }
    EXPECT_NEAR(heard(SoundId::RESOURCE_ID_105, 0.4F), heard(SoundId::RESOURCE_ID_105, 0.8F) - 20 * std::log10(2.0), 0.1);
}

} // namespace

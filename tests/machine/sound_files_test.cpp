// The synthesised recordings: each one is a 16-bit PCM WAV file in exactly
// the format the machine's table lists, about as long as listed, audible,
// never past -1 dBFS, dithered, free of DC and of clicks at its ends; the
// feature tune loops without a seam. As a set: the win fanfares grow louder
// and longer with the win, the click and the refusal stay well below any
// win, the refusal is soft, and the reel stop sits where small speakers play.
#include "base/sounds.h"
#include "support/loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace machine {

// Names the recording in test output.
void PrintTo(const SoundFormat& f, std::ostream* os) { *os << f.name; }

} // namespace machine

namespace {

using machine::kSoundFormats;
using machine::SoundFormat;

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::vector<double>> channel; // samples scaled to [-1, 1)
    std::size_t frames() const { return channel.empty() ? 0 : channel.front().size(); }
};

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
    return v;
}

bool tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* t) {
    return std::equal(t, t + 4, b.begin() + std::ptrdiff_t(at));
}

// Reads a RIFF/WAVE PCM file; returns what is wrong with it, or "" if nothing.
std::string readWav(const std::string& path, Wav& wav) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open " + path;
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || !tag(b, 0, "RIFF") || !tag(b, 8, "WAVE")) return "not RIFF/WAVE";
    if (le(b, 4, 4) + 8 != b.size()) return "RIFF size does not match the file";
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = le(b, at + 4, 4), body = at + 8;
        if (body + size > b.size()) return "chunk runs past the end";
        if (tag(b, at, "fmt ")) {
            if (size < 16) return "short fmt chunk";
            wav.format = int(le(b, body, 2));
            wav.channels = int(le(b, body + 2, 2));
            wav.rate = int(le(b, body + 4, 4));
            wav.bits = int(le(b, body + 14, 2));
            const std::uint32_t align = std::uint32_t(wav.channels * wav.bits / 8);
            if (wav.format != 1) return "not PCM";
            if (wav.bits != 8 && wav.bits != 16) return "unexpected sample size";
            if (le(b, body + 12, 2) != align) return "wrong block align";
            if (le(b, body + 8, 4) != std::uint32_t(wav.rate) * align) return "wrong byte rate";
            haveFormat = true;
        } else if (tag(b, at, "data")) {
            if (!haveFormat) return "data before fmt";
            const std::size_t step = std::size_t(wav.bits / 8);
            if (size % (step * std::size_t(wav.channels)) != 0) return "data is not whole frames";
            wav.channel.assign(std::size_t(wav.channels), {});
            for (std::size_t i = 0; i < size / step; ++i) {
                const std::size_t p = body + i * step;
                const double v = wav.bits == 8 ? (int(b[p]) - 128) / 128.0
                                               : std::int16_t(std::uint16_t(le(b, p, 2))) / 32768.0;
                wav.channel[i % std::size_t(wav.channels)].push_back(v);
            }
            return "";
        }
        at = body + size + (size & 1);
    }
    return "no data chunk";
}

// Loudness as heard: a mono recording plays on both speakers.
double heardLufs(const Wav& wav) {
    std::vector<std::vector<double>> heard = wav.channel;
    if (heard.size() == 1) heard.push_back(heard.front());
    return listen::integratedLufs(heard, wav.rate);
}

std::string fileOf(const SoundFormat& f) { return std::string(VOREL_SOUND_DIR) + "/" + std::string(f.name) + ".wav"; }

class SoundFile : public testing::TestWithParam<SoundFormat> {
protected:
    void SetUp() override { ASSERT_EQ(readWav(fileOf(GetParam()), wav), ""); }
    Wav wav;
};

TEST_P(SoundFile, HasTheListedFormatAndLength) {
    const SoundFormat& f = GetParam();
    EXPECT_EQ(wav.rate, f.rate);
    EXPECT_EQ(wav.channels, f.channels);
    EXPECT_EQ(wav.bits, f.bits);
    EXPECT_NEAR(double(wav.frames()) / wav.rate, f.seconds, 0.1 * f.seconds);
}

TEST_P(SoundFile, IsSixteenBitsAtAFullRate) {
    const SoundFormat& f = GetParam();
    EXPECT_EQ(f.bits, 16);
    EXPECT_TRUE(f.rate == 48000 || f.rate == 44100) << f.rate;
}

TEST_P(SoundFile, IsAudibleUnclippedAndCentred) {
    EXPECT_GT(heardLufs(wav), -40.0) << "too quiet to hear";
    for (const std::vector<double>& c : wav.channel) {
        double peak = 0;
        for (double v : c) peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, std::pow(10.0, -1.0 / 20)) << "past -1 dBFS";
        EXPECT_LT(std::abs(std::accumulate(c.begin(), c.end(), 0.0) / double(c.size())), 0.01) << "DC offset";
    }
}

// Rounded to 16 bits without dither, a fading tail freezes on one value (or
// on zero) for long stretches; dithered, it keeps moving by a step or so.
TEST_P(SoundFile, IsDithered) {
    for (const std::vector<double>& c : wav.channel) {
        std::size_t run = 1, longest = 1;
        for (std::size_t i = 1; i < c.size(); ++i) {
            run = c[i] == c[i - 1] ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, 200u) << "a stretch of " << longest << " samples holds one value";
    }
}

TEST_P(SoundFile, StartsAndEndsInSilenceUnlessLooped) {
    if (GetParam().name == machine::soundName(machine::SoundId::RESOURCE_ID_116)) GTEST_SKIP() << "the loop joins instead";
    for (const std::vector<double>& c : wav.channel) {
        EXPECT_LT(std::abs(c.front()), 0.02);
        EXPECT_LT(std::abs(c.back()), 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, testing::ValuesIn(kSoundFormats),
                         [](const testing::TestParamInfo<SoundFormat>& info) { return std::string(info.param.name); });

TEST(FeatureTune, LoopsWithoutAJump) {
    const SoundFormat& f = machine::soundFormat(machine::SoundId::RESOURCE_ID_116);
    Wav wav;
    ASSERT_EQ(readWav(fileOf(f), wav), "");
    const std::vector<double>& x = wav.channel.front();
    ASSERT_GT(x.size(), 2u);
    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) steps.push_back(std::abs(x[i + 1] - x[i]));
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100), steps.end());
    const double typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(x.front() - x.back()), typical) << "last sample " << x.back() << ", first " << x.front();
}

Wav load(machine::SoundId id) {
    Wav wav;
    EXPECT_EQ(readWav(fileOf(machine::soundFormat(id)), wav), "");
    return wav;
}

double peakDb(const Wav& wav) {
    double peak = 0;
    for (const auto& c : wav.channel)
        for (double v : c) peak = std::max(peak, std::abs(v));
    return 20 * std::log10(peak);
}

using machine::SoundId;

// The win fanfares, smallest win first.
const SoundId kFanfares[] = {SoundId::RESOURCE_ID_101, SoundId::RESOURCE_ID_102, SoundId::RESOURCE_ID_103,
                             SoundId::RESOURCE_ID_104, SoundId::RESOURCE_ID_105, SoundId::RESOURCE_ID_106,
                             SoundId::RESOURCE_ID_107, SoundId::RESOURCE_ID_108, SoundId::RESOURCE_ID_109,
                             SoundId::RESOURCE_ID_111};

TEST(SoundSet, EachLargerWinsFanfareIsLouderAndLonger) {
    for (int i = 0; i < machine::kSoundCount; ++i) {
        const Wav w = load(SoundId(i));
        std::printf("%s  %6.1f LUFS  peak %5.1f dBFS  %5.2f s\n", kSoundFormats[std::size_t(i)].name.data(), heardLufs(w),
                    peakDb(w), double(w.frames()) / w.rate);
    }
    double lufs = -INFINITY, seconds = 0;
    for (SoundId id : kFanfares) {
        SCOPED_TRACE(std::string(machine::soundName(id)));
        const Wav w = load(id);
        const double l = heardLufs(w), s = double(w.frames()) / w.rate;
        EXPECT_GE(l, lufs + 0.5) << "not clearly louder than the band below";
        EXPECT_GT(s, seconds) << "not longer than the band below";
        lufs = l;
        seconds = s;
    }
}

TEST(SoundSet, TheClickAndTheRefusalAreWellBelowAnyWin) {
    double quietestWin = INFINITY;
    for (SoundId id : kFanfares) quietestWin = std::min(quietestWin, heardLufs(load(id)));
    for (SoundId id : {SoundId::RESOURCE_ID_117, SoundId::RESOURCE_ID_113}) {
        SCOPED_TRACE(std::string(machine::soundName(id)));
        EXPECT_LE(heardLufs(load(id)), quietestWin - 4.0);
    }
}

// Small laptop speakers give out below about 200 Hz: the reel stop's energy
// lies above that. The refusal is a soft sound, with next to nothing above
// 2 kHz where a buzz rasps.
TEST(SoundSet, TheReelStopCarriesOnSmallSpeakersAndTheRefusalIsSoft) {
    const Wav stop = load(SoundId::RESOURCE_ID_114);
    for (const auto& c : stop.channel) EXPECT_LE(listen::shareBelow(c, stop.rate, 200), 0.1);
    const Wav refusal = load(SoundId::RESOURCE_ID_113);
    for (const auto& c : refusal.channel) EXPECT_GE(listen::shareBelow(c, refusal.rate, 2000), 0.95);
}

} // namespace

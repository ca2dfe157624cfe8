// The sounds compiled into the program: each is a WAV of its listed format
// and about its listed length; the header reader accepts exactly the
// recordings the output can play, and loading follows it.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "ui/soundoutput.h"
#include "ui/wavinfo.h"

namespace {

using machine::SoundFormat;

class CompiledSound : public ::testing::TestWithParam<int> {};

TEST_P(CompiledSound, IsAWavOfItsFormatAndLength)
{
    const auto id = static_cast<machine::SoundId>(GetParam());
    const SoundFormat& f = machine::soundFormat(id);
    QFile file(ui::SoundOutput::resourcePath(id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "not compiled in: " << f.name;
    const auto info = ui::parseWav(file.readAll());
    ASSERT_TRUE(info.has_value()) << f.name << " is not a playable WAV";
    EXPECT_EQ(info->rate, f.rate);
    EXPECT_EQ(info->channels, f.channels);
    EXPECT_EQ(info->bits, f.bits);
    EXPECT_NEAR(info->seconds(), f.seconds, f.seconds * 0.10) << f.name;
    ui::SoundOutput output;
    EXPECT_TRUE(output.load(id));
}

INSTANTIATE_TEST_SUITE_P(Sounds, CompiledSound, ::testing::Range(0, machine::kSoundCount), [](const auto& info) {
    return std::string(machine::kSoundFormats[static_cast<std::size_t>(info.param)].name);
});

// A RIFF/WAVE file with the given fmt fields and `dataBytes` of samples.
QByteArray wav(int format, int channels, int rate, int bits, int dataBytes, bool extraChunk = false)
{
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(format, fmt.data());
    qToLittleEndian<quint16>(channels, fmt.data() + 2);
    qToLittleEndian<quint32>(rate, fmt.data() + 4);
    qToLittleEndian<quint32>(rate * channels * bits / 8, fmt.data() + 8);
    qToLittleEndian<quint16>(channels * bits / 8, fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    const auto chunk = [](const char* id, const QByteArray& body) {
        QByteArray c(id, 4);
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(body.size(), size.data());
        c += size + body;
        if (body.size() % 2) c += '\0';
        return c;
    };
    QByteArray body = "WAVE" + chunk("fmt ", fmt);
    if (extraChunk) body += chunk("LIST", QByteArray("INFOabc", 7));
    body += chunk("data", QByteArray(dataBytes, '\x80'));
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(body.size(), size.data());
    return "RIFF" + size + body;
}

TEST(WavHeader, AcceptsPlayablePcmOnly)
{
    const auto mono8 = ui::parseWav(wav(1, 1, 11025, 8, 11025));
    ASSERT_TRUE(mono8);
    EXPECT_EQ(mono8->rate, 11025);
    EXPECT_DOUBLE_EQ(mono8->seconds(), 1.0);
    const auto stereo16 = ui::parseWav(wav(1, 2, 44100, 16, 44100, true));
    ASSERT_TRUE(stereo16);
    EXPECT_EQ(stereo16->channels, 2);
    EXPECT_DOUBLE_EQ(stereo16->seconds(), 0.25);

    EXPECT_FALSE(ui::parseWav({}));                           // an empty file
    EXPECT_FALSE(ui::parseWav(wav(1, 1, 11025, 8, 0)));       // no samples
    EXPECT_FALSE(ui::parseWav(wav(3, 1, 11025, 32, 400)));    // floating point
    EXPECT_FALSE(ui::parseWav(wav(1, 1, 11025, 24, 300)));    // 24 bits
    EXPECT_FALSE(ui::parseWav(wav(1, 6, 11025, 16, 1200)));   // six channels
    EXPECT_FALSE(ui::parseWav(wav(1, 1, 11025, 8, 100).left(30))); // cut inside the header
    EXPECT_FALSE(ui::parseWav(QByteArray("RIFF\0\0\0\0AVI LIST", 16)));
    // A recording cut short keeps the samples it has.
    const auto cut = ui::parseWav(wav(1, 1, 8000, 8, 8000).left(44 + 4000));
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->seconds(), 0.5);
}

} // namespace

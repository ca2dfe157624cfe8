// The machine's seventeen sounds: their names, the order start-up loads them
// in, the format each recording has, and the rule for playing them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace machine {

class Platform;

enum class SoundId : std::uint8_t {
    RESOURCE_ID_101, // win 1..10; gamble won on black
    RESOURCE_ID_102, // start-up; win 11..20; suit gamble won
    RESOURCE_ID_103, // win 21..50; gamble won on red
    RESOURCE_ID_104, // win 51..100; gamble collected; feature ended
    RESOURCE_ID_105, // win 101..200
    RESOURCE_ID_106, // win 201..300
    RESOURCE_ID_107, // win 301..450
    RESOURCE_ID_108, // win 451..600
    RESOURCE_ID_109, // win 601..1000
    RESOURCE_ID_111, // win 1001 and more
    RESOURCE_ID_113, // refusal buzz
    RESOURCE_ID_114, // reel stop
    RESOURCE_ID_116, // feature tune, looped
    RESOURCE_ID_117, // button click
    RESOURCE_ID_119, // coin lands
    RESOURCE_ID_120, // reel 1 stops with the wild in view
    RESOURCE_ID_121, // feature triggered
};

inline constexpr int kSoundCount = 17;

// The sounds by what they are for, beside their resource names. The win
// fanfares are chosen by the win's size from a table of their own.
struct Sound {
    static constexpr SoundId StartUp = SoundId::RESOURCE_ID_102;
    static constexpr SoundId ButtonClick = SoundId::RESOURCE_ID_117;
    static constexpr SoundId Refused = SoundId::RESOURCE_ID_113;
    static constexpr SoundId ReelStop = SoundId::RESOURCE_ID_114;
    static constexpr SoundId WildReelStop = SoundId::RESOURCE_ID_120; // reel 1 stops with the wild in view
    static constexpr SoundId CoinLands = SoundId::RESOURCE_ID_119;
    static constexpr SoundId FeatureTriggered = SoundId::RESOURCE_ID_121;
    static constexpr SoundId FeatureTune = SoundId::RESOURCE_ID_116; // looped
    static constexpr SoundId FeatureEnded = SoundId::RESOURCE_ID_104;
    static constexpr SoundId GambleWonRed = SoundId::RESOURCE_ID_103;
    static constexpr SoundId GambleWonBlack = SoundId::RESOURCE_ID_101;
    static constexpr SoundId GambleWonSuit = SoundId::RESOURCE_ID_102;
    static constexpr SoundId GambleCollected = SoundId::RESOURCE_ID_104;
    static constexpr SoundId GambleLost = SoundId::RESOURCE_ID_113;
};

// Start-up's load order, which is also the enumeration's order.
inline constexpr std::array<SoundId, kSoundCount> kSoundLoadOrder = {
    SoundId::RESOURCE_ID_101, SoundId::RESOURCE_ID_102, SoundId::RESOURCE_ID_103,
    SoundId::RESOURCE_ID_104, SoundId::RESOURCE_ID_105, SoundId::RESOURCE_ID_106,
    SoundId::RESOURCE_ID_107, SoundId::RESOURCE_ID_108, SoundId::RESOURCE_ID_109,
    SoundId::RESOURCE_ID_111, SoundId::RESOURCE_ID_113, SoundId::RESOURCE_ID_114,
    SoundId::RESOURCE_ID_116, SoundId::RESOURCE_ID_117, SoundId::RESOURCE_ID_119,
    SoundId::RESOURCE_ID_120, SoundId::RESOURCE_ID_121,
};

// PCM format and length of each recording. All are 16-bit at 48 kHz, the
// sound server's own rate. The ten win fanfares grow longer with the win; the
// feature's trigger ends before the feature's tune begins, 3 s after it.
struct SoundFormat {
    std::string_view name; // "RESOURCE_ID_101"
    int rate;              // samples per second
    int channels;          // 1 mono, 2 stereo
    int bits;              // 8 or 16
    double seconds;
};

inline constexpr std::array<SoundFormat, kSoundCount> kSoundFormats = {{
    {"RESOURCE_ID_101", 48000, 1, 16, 0.60},
    {"RESOURCE_ID_102", 48000, 1, 16, 1.40},
    {"RESOURCE_ID_103", 48000, 1, 16, 2.10},
    {"RESOURCE_ID_104", 48000, 1, 16, 2.30},
    {"RESOURCE_ID_105", 48000, 1, 16, 2.70},
    {"RESOURCE_ID_106", 48000, 1, 16, 3.30},
    {"RESOURCE_ID_107", 48000, 1, 16, 3.80},
    {"RESOURCE_ID_108", 48000, 1, 16, 4.30},
    {"RESOURCE_ID_109", 48000, 1, 16, 4.90},
    {"RESOURCE_ID_111", 48000, 1, 16, 8.00},
    {"RESOURCE_ID_113", 48000, 1, 16, 0.45},
    {"RESOURCE_ID_114", 48000, 2, 16, 0.28},
    {"RESOURCE_ID_116", 48000, 1, 16, 17.00},
    {"RESOURCE_ID_117", 48000, 1, 16, 0.06},
    {"RESOURCE_ID_119", 48000, 1, 16, 0.23},
    {"RESOURCE_ID_120", 48000, 1, 16, 0.72},
    {"RESOURCE_ID_121", 48000, 1, 16, 2.95},
}};

constexpr const SoundFormat& soundFormat(SoundId id) { return kSoundFormats[static_cast<std::size_t>(id)]; }

// The three lists above run in step: the enumeration, the load order and the
// formats, whose names ascend (the build names the sound files from them).
constexpr bool soundListsInStep()
{
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        if (kSoundLoadOrder[i] != static_cast<SoundId>(i)) return false;
        if (i > 0 && !(kSoundFormats[i - 1].name < kSoundFormats[i].name)) return false;
        if (kSoundFormats[i].name.substr(0, 12) != "RESOURCE_ID_" || kSoundFormats[i].name.size() != 15) return false;
    }
    return true;
}
static_assert(soundListsInStep(), "the sounds' enumeration, load order and formats must list the same sounds in order");
constexpr std::string_view soundName(SoundId id) { return soundFormat(id).name; }

// The sound rule: a sound plays only while the sound switch is on (-1), one at
// a time, a new one replacing the one playing, at the player's volume; a
// sound that failed to load plays as silence; stop always runs, whatever the
// switch says.
class SoundBoard {
public:
    SoundBoard(Platform& platform, const std::int16_t& soundonoff, const std::int16_t& volume)
        : platform_(platform), soundonoff_(soundonoff), volume_(volume) {}

    // Loads all seventeen in start-up's order.
    void load();
    void play(SoundId id);
    void playLooped(SoundId id);
    void stop();
    // Tells the platform the volume now, if it changed since last told.
    void applyVolume();
    bool loaded(SoundId id) const { return loaded_[static_cast<std::size_t>(id)]; }

private:
    Platform& platform_;
    const std::int16_t& soundonoff_;
    const std::int16_t& volume_;
    int told_ = -1; // the volume the platform last heard of
    std::array<bool, kSoundCount> loaded_{};
};

} // namespace machine

// The reel spin: frame positions, stop order and sounds, and the pauses at
// every speed.
#include <gtest/gtest.h>

#include <ostream>

#include <numeric>

#include "machine/spin.h"
#include "support/game.h"
#include "support/stops.h"

namespace {

using machine::SoundId;
using test::Game;
using test::Stops;

struct Frame {
    std::array<int, 6> top; // reel tops, 1-based
};

struct Spin : ::testing::Test {
    Game g;
    std::vector<Frame> frames;
    void spin(int reelspeed, const Stops& stops)
    {
        g.storePlayer(1, "bank", "100");
        g.storePlayer(1, "reelspeed", std::to_string(reelspeed));
        g.start();
        test::queueStops(g.platform.draws, stops);
        g.platform.onPresent = [this] {
            Frame f{};
            for (int k = 1; k <= 5; ++k) f.top[static_cast<std::size_t>(k)] = g.m.reel[k].rect().top;
            frames.push_back(f);
        };
        g.tap(g.m.pplay[1]);
        const std::int64_t pressed = g.platform.now();
        ASSERT_TRUE(g.settle());
        spinTime = g.platform.now() - pressed;
    }
    std::int64_t spinTime = 0; // from the press to the game's end, on the clock
    int spinPauses() const
    {
        int total = 0;
        for (const auto& [at, ms] : g.platform.pauses) total += ms;
        return total;
    }
    int top(std::size_t frame, int reel) const { return frames[frame].top[static_cast<std::size_t>(reel)]; }
};

struct SpeedCase {
    int stored;
    int pauses; // ms: the sum of the spin's pauses
    int step;
};
inline void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "speed " << c.stored; }


class SpinSpeeds : public Spin, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpinSpeeds, PausesAddUpAndFramesMoveByTheStep)
{
    spin(GetParam().stored, {5, 6, 7, 8, 9});
    EXPECT_EQ(spinPauses(), GetParam().pauses);
    EXPECT_EQ(machine::spinPauseTotal(GetParam().stored), GetParam().pauses);
    // The spin is the machine's only wait in a losing game.
    EXPECT_EQ(spinTime, GetParam().pauses);
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(top(1, 3) - top(0, 3), GetParam().step);
    // The stored value itself is kept.
    EXPECT_EQ(g.s().reelspeed, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Reels, SpinSpeeds,
                         ::testing::Values(SpeedCase{1, 586, 1875}, SpeedCase{2, 941, 1000},
                                           SpeedCase{4, 1663, 800}, SpeedCase{8, 3383, 600},
                                           SpeedCase{10, 3559, 400},
                                           // Speeds without parameters take the next slower ones.
                                           SpeedCase{3, 1663, 800}, SpeedCase{7, 3383, 600},
                                           SpeedCase{12, 3559, 400}));

TEST_F(Spin, ReelsStopInOrderWithOvershootAndSettle)
{
    const Stops stops{5, 6, 7, 8, 9};
    spin(1, stops);
    // Free spin: 6 passes of 3 frames, all reels level, a cell per frame.
    for (std::size_t f = 0; f < 18; ++f)
        for (int k = 2; k <= 5; ++k) EXPECT_EQ(top(f, k), top(f, 1)) << f;
    EXPECT_EQ(top(0, 1), -1875 * 5 - 4050);
    // Reel 1 settles over the next 30 frames from 600 past its stop; reel 2
    // runs 600 lower than reels 3 to 5 meanwhile.
    for (std::size_t f = 18; f < 48; ++f) {
        const int settle = 20 * static_cast<int>(f - 17);
        EXPECT_EQ(top(f, 1), -1875 * 5 + 600 - settle) << f;
        EXPECT_EQ(top(f, 2), top(f, 3) + 600) << f;
        EXPECT_EQ(top(f, 4), top(f, 3)) << f;
    }
    // While reel 3 settles, reels 4 and 5 run level.
    for (std::size_t f = 78; f < 108; ++f) EXPECT_EQ(top(f, 4), top(f, 5)) << f;
    // Reel 5: 31 positions from 600 past its stop to the stop.
    const std::size_t last = frames.size() - 1;
    EXPECT_EQ(frames.size(), 18u + 4 * 30 + 31);
    EXPECT_EQ(top(last - 30, 5), -1875 * 9 + 600);
    EXPECT_EQ(top(last, 5), -1875 * 9);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.m.reel[k].rect().top, -1875 * stops[static_cast<std::size_t>(k - 1)]);
}

TEST_F(Spin, ReelOneChimesForTheWildAndSoundOffIsSilent)
{
    g.storePlayer(1, "soundonoff", "-1");
    spin(1, {20, 6, 7, 8, 5}); // the wild in reel 1's window, no mark on reel 5
    std::vector<SoundId> stopSounds;
    for (const auto& e : g.platform.sounds)
        if (e.id == SoundId::RESOURCE_ID_114 || e.id == SoundId::RESOURCE_ID_120) stopSounds.push_back(*e.id);
    EXPECT_EQ(stopSounds, (std::vector<SoundId>{SoundId::RESOURCE_ID_120, SoundId::RESOURCE_ID_114,
                                                SoundId::RESOURCE_ID_114, SoundId::RESOURCE_ID_114,
                                                SoundId::RESOURCE_ID_114}));

    Game quiet;
    quiet.storePlayer(1, "bank", "100");
    quiet.start();
    test::queueStops(quiet.platform.draws, {20, 6, 7, 8, 5});
    quiet.tap(quiet.m.pplay[1]);
    quiet.run(10);
    EXPECT_TRUE(quiet.platform.sounds.empty());
}

TEST(ScatterAnimation, RunsUpAndDownOverTheScatterCells)
{
    Game g;
    g.start();
    g.s().scattercell[1] = 2;
    g.s().scattercell[3] = 7;
    g.m.Timer2.start();
    std::vector<int> pictures;
    for (int t = 0; t < 22; ++t) {
        g.run(200);
        pictures.push_back(std::stoi(g.m.flasher[2].picture().name.substr(11)));
    }
    EXPECT_EQ(pictures, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(g.m.flasher[2].visible());
    EXPECT_TRUE(g.m.flasher[7].visible());
    EXPECT_FALSE(g.m.flasher[1].visible());
}

} // namespace

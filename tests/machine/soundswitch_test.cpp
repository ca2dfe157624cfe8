// The sound switch and the master volume. The M key switches the current
// player's sound exactly as the options window's ON and OFF do, and saves it
// at once; switched off during the free games, their tune stops and nothing
// more is heard until it is switched on again (the feature's end is). The
// volume is kept with each player's record: a record without it reads as
// 80 %, one out of 0..100 reads as 80 % and is told; the sound is played at
// the current player's volume.
#include <gtest/gtest.h>

#include <string>

#include "machine/optionswindow.h"
#include "support/game.h"
#include "support/stops.h"

namespace {

using machine::SoundId;
using machine::WindowId;
using test::Game;

constexpr int kDefaultVolume = 80; // the test's own statement of the default

std::string stored(Game& g, int slot, const char* key)
{
    return g.platform.get("zovev", "player" + std::to_string(slot), key);
}

TEST(SoundSwitch, TheMKeyDoesWhatTheOptionsWindowDoesAndSavesAtOnce)
{
    for (const int key : {'m', 'M'}) {
        SCOPED_TRACE(std::string(1, static_cast<char>(key)));
        // Through the options window: ON, then the window closed.
        Game viaOptions;
        viaOptions.start();
        viaOptions.tap(viaOptions.m.btnoptions);
        viaOptions.run(0);
        viaOptions.platform.perform([&] { viaOptions.m.options()->sounds_Click(1); });
        viaOptions.platform.perform([&] { viaOptions.m.closeWindow(WindowId::Options); });

        // Through the key, nothing else.
        Game viaKey;
        viaKey.start();
        ASSERT_EQ(stored(viaKey, 1, "soundonoff"), "");
        viaKey.key(key);
        viaKey.run(0);
        EXPECT_EQ(viaKey.s().soundonoff, viaOptions.s().soundonoff);
        EXPECT_EQ(stored(viaKey, 1, "soundonoff"), stored(viaOptions, 1, "soundonoff"));
        EXPECT_EQ(stored(viaKey, 1, "soundonoff"), "-1");

        // Heard now: a coin lands with its sound.
        const std::size_t before = viaKey.platform.sounds.size();
        viaKey.tap(viaKey.m.coinsin);
        viaKey.run(2000);
        EXPECT_GT(viaKey.platform.sounds.size(), before);

        viaKey.key(key);
        viaKey.run(0);
        EXPECT_EQ(stored(viaKey, 1, "soundonoff"), "0");
    }
}

TEST(SoundSwitch, SwitchedOffInTheFreeGamesTheirTuneStopsAndNothingMoreIsHeard)
{
    Game g;
    g.storePlayer(1, "bank", "1000");
    g.storePlayer(1, "wager", "100000");
    g.storePlayer(1, "total", "50000");
    g.storePlayer(1, "soundonoff", "-1");
    g.start();
    test::queueStops(g.platform.draws, test::Stops{20, 5, 9, 12, 18});
    g.tap(g.m.pplay[1]);
    ASSERT_TRUE(g.settle());
    ASSERT_EQ(g.m.mode(), machine::Mode::Feature);
    ASSERT_EQ(g.platform.playing, SoundId::RESOURCE_ID_116);

    g.key('m');
    g.run(0);
    EXPECT_FALSE(g.platform.playing.has_value()) << "the tune plays on";
    const std::size_t heard = g.platform.sounds.size();
    g.run(20000); // free games go on
    ASSERT_EQ(g.m.mode(), machine::Mode::Feature);
    EXPECT_EQ(g.platform.sounds.size(), heard) << "a sound played while switched off";

    g.key('m');
    ASSERT_TRUE(g.platform.runUntil([&] { return g.m.mode() != machine::Mode::Feature; }, 600000));
    ASSERT_GT(g.platform.sounds.size(), heard) << "nothing heard once switched on again";
    EXPECT_EQ(g.platform.sounds.back().id, SoundId::RESOURCE_ID_104) << "the feature's end";
}

TEST(Volume, IsReadFromTheRecordWithinItsRange)
{
    struct Case {
        const char* stored;
        int heard;
        bool told; // the player is told the value could not be read
    };
    const Case cases[] = {
        {nullptr, kDefaultVolume, false}, // a record from before the volume
        {"35", 35, false},
        {"0", 0, false},
        {"100", 100, false},
        {"101", kDefaultVolume, true},
        {"-1", kDefaultVolume, true},
        {"loud", kDefaultVolume, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        Game g;
        g.storePlayer(1, "bank", "100");
        g.storePlayer(1, "soundonoff", "-1");
        if (c.stored) g.storePlayer(1, "volume", c.stored);
        g.start(); // plays the start-up sound
        EXPECT_EQ(g.platform.volume, c.heard);
        bool told = false;
        for (const auto& box : g.platform.boxes) told = told || box.text.find("volume could not be read") != std::string::npos;
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(g.s().bank, 100) << "the rest of the record read as ever";
    }
}

TEST(Volume, SetInTheOptionsWindowIsHeardAtOnceAndKeptWithItsPlayer)
{
    Game g;
    g.storePlayer(1, "soundonoff", "-1");
    g.storePlayer(2, "currentplayer", "ANN");
    g.storePlayer(2, "volume", "50");
    g.start();
    g.tap(g.m.btnoptions);
    g.run(0);
    machine::frmvoreloptions* w = g.m.options();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->volume, kDefaultVolume);

    const std::size_t before = g.platform.sounds.size();
    g.platform.perform([&] { w->volume_Change(30); });
    EXPECT_EQ(g.platform.volume, 30);
    EXPECT_GT(g.platform.sounds.size(), before) << "the new volume is not heard at once";
    g.platform.perform([&] { g.m.closeWindow(WindowId::Options); });
    EXPECT_EQ(stored(g, 1, "volume"), "30");

    // The second player brings their own volume.
    g.tap(g.m.btnoptions);
    g.run(0);
    w = g.m.options();
    ASSERT_NE(w, nullptr);
    g.platform.perform([&] { w->machine_Click(2); });
    EXPECT_EQ(w->volume, 50);
    g.platform.perform([&] { g.m.closeWindow(WindowId::Options); });
    g.tap(g.m.coinsin);
    g.run(2000);
    EXPECT_EQ(g.platform.volume, 50);
    EXPECT_EQ(stored(g, 1, "volume"), "30");
}

} // namespace

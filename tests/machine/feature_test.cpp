// The free-spin feature through the machine: granted by the payout control,
// fifteen free games on the triggering stops, credited once at the end.
#include <gtest/gtest.h>

#include "support/game.h"
#include "support/stops.h"
#include "support/record.h"

namespace {

using machine::SoundId;
using test::Game;

struct Feature : ::testing::Test {
    Game g;
    const test::Stops trigger = test::kFeatureTrigger;
    int triggerWin = 0;
    int freeWins = 0;

    void SetUp() override
    {
        // A player well down on the machine: the payout control grants.
        g.storePlayer(1, "bank", "1000");
        g.storePlayer(1, "wager", "100000");
        g.storePlayer(1, "total", "50000");
        g.storePlayer(1, "soundonoff", "-1");
        g.start();
        const auto paid = test::playStops(trigger, 20, 1);
        ASSERT_GE(paid.table.featurecount, 2);
        triggerWin = paid.wins.gamewin;
        freeWins = test::featureWinnings(trigger, 20, 1) - triggerWin;
        test::queueStops(g.platform.draws, trigger);
    }
};

TEST_F(Feature, FifteenFreeGamesThenTheWinningsAreCreditedOnce)
{
    g.tap(g.m.pplay[1]);
    ASSERT_TRUE(g.settle()); // the spin and the feature's opening
    auto& m = g.m;
    auto& s = g.s();
    EXPECT_EQ(s.howmanyspins, 1);
    EXPECT_FALSE(m.panfreespin.visible());
    EXPECT_TRUE(m.labthiswin.visible());
    EXPECT_FALSE(m.LABLASTBET.visible());
    EXPECT_FALSE(m.form.keyPreview);
    EXPECT_TRUE(m.tmrmovefish.enabled());
    EXPECT_EQ(m.featureWinShown(), triggerWin);
    EXPECT_EQ(s.bank, 1000 - 20); // the triggering win is held
    EXPECT_TRUE(g.platform.playing == SoundId::RESOURCE_ID_116 && g.platform.sounds.back().looped);
    // Killed now, the record already holds the whole feature.
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), std::to_string(1000 - 20 + triggerWin + freeWins));
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "total"), std::to_string(50000 + triggerWin + freeWins));
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "wager"), "100020");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "howmanyspins"), "1");

    std::vector<int> cells;
    ASSERT_TRUE(g.platform.runUntil(
        [&] {
            if (s.freespin >= 1 && (cells.empty() || cells.back() != s.freespin)) cells.push_back(s.freespin);
            return s.featurecount == 0;
        },
        15 * 30'000));
    EXPECT_EQ(cells.size(), 15u);
    EXPECT_EQ(s.freespin, 0);
    EXPECT_EQ(s.bank, 1000 - 20 + triggerWin + freeWins);
    EXPECT_EQ(s.total, 50000 + triggerWin + freeWins);
    EXPECT_EQ(m.held().offered(), triggerWin + freeWins);
    EXPECT_TRUE(m.panfreespin.visible());
    EXPECT_TRUE(m.doublebutton.enabled());
    EXPECT_TRUE(m.form.keyPreview);
    EXPECT_FALSE(m.tmrmovefish.enabled());
    EXPECT_FALSE(m.Timer4.enabled());
    for (int c = 1; c <= 15; ++c) EXPECT_FALSE(m.flasher[c].visible()) << c;
    EXPECT_EQ(g.platform.sounds.back().id, SoundId::RESOURCE_ID_104);
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), std::to_string(s.bank));
    // The reels never moved in the free games.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.stop[k], trigger[static_cast<std::size_t>(k - 1)]);
}

TEST_F(Feature, ClosingDuringTheFeatureKeepsAllOfIt)
{
    g.tap(g.m.pplay[1]);
    g.run(10);
    ASSERT_TRUE(g.platform.runUntil([&] { return g.s().freespin == 5; }, 200'000));
    g.closeWindow();
    g.run(10);
    ASSERT_TRUE(g.platform.ended());
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), std::to_string(1000 - 20 + triggerWin + freeWins));
}

// From its grant to its end the feature runs alone: no note goes in, nothing
// leaves the cabinet, no game starts, even with every control forced.
TEST_F(Feature, NothingElseRunsDuringTheFeature)
{
    g.tap(g.m.pplay[1]);
    g.run(10);
    ASSERT_TRUE(g.platform.runUntil([&] { return g.s().freespin == 3; }, 200'000));
    auto& m = g.m;
    const auto heard = g.platform.sounds.size();
    g.platform.perform([&] {
        m.notes_MouseDown();
        m.btnoptions_MouseDown();
        m.mnuabout_Click();
        m.mnuptble_Click();
        m.mnupaylines_Click();
        m.autoplayon_MouseDown();
        m.play_Click(3);
        m.doublebutton_MouseDown();
        int space = ' ';
        m.Form_KeyPress(space);
    });
    EXPECT_EQ(g.s().bank, 1000 - 20);
    EXPECT_EQ(m.options(), nullptr);
    EXPECT_TRUE(g.platform.openWindows.empty());
    EXPECT_TRUE(m.reel[1].visible());
    EXPECT_EQ(g.s().autoplaying, 0);
    EXPECT_EQ(g.s().games, 1);
    EXPECT_FALSE(m.pandouble.visible());
    EXPECT_EQ(m.mode(), machine::Mode::Feature);
    // The note's face still clicks; nothing else is heard.
    EXPECT_LE(g.platform.sounds.size(), heard + 1);
}

TEST_F(Feature, AFreeGameWithoutAWinWaitsTwoSeconds)
{
    g.tap(g.m.pplay[1]);
    g.run(10);
    auto& s = g.s();
    // Find a free game that wins nothing and time the wait after it.
    std::int64_t startedAt = -1;
    int quietGame = 0;
    ASSERT_TRUE(g.platform.runUntil(
        [&] {
            if (quietGame == 0 && s.freespin >= 1 && s.gamewin == 0 && s.featurecount > 1) {
                quietGame = s.freespin;
                startedAt = g.platform.now();
            }
            return quietGame != 0 && s.freespin == quietGame + 1;
        },
        15 * 30'000));
    // The count-up hands over at its first tick; then two feature ticks.
    EXPECT_NEAR(static_cast<double>(g.platform.now() - startedAt), 2010.0, 20.0);
}

} // namespace

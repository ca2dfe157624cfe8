// A record that does not get to the store: the player is told once, in the
// game's own message box, with the folder and the reason; every later save
// tries again; at the way out the player chooses between trying again and
// leaving anyway, and nothing of the game runs behind that question. While
// the player reads the box nothing starts behind it, autoplay included.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game.h"
#include "support/stops.h"
#include "support/record.h"

namespace {

using machine::MessageAnswer;
using machine::MessageButtons;
using test::Game;

bool mentions(const machine::MessageBoxRequest& box, const std::string& text)
{
    return box.text.find(text) != std::string::npos;
}

long countOf(const std::vector<std::string>& trace, const std::string& entry)
{
    return std::count(trace.begin(), trace.end(), entry);
}

TEST(SaveFailure, TheSaveThatFailsIsToldOnceAndEveryLaterSaveTriesAgain)
{
    Game g;
    g.start();
    g.platform.failNextFlushes = 2;
    g.tap(g.m.notes);
    g.run(100);
    ASSERT_EQ(g.platform.boxes.size(), 1u);
    const auto& box = g.platform.boxes[0];
    EXPECT_TRUE(mentions(box, "Your credits could not be saved")) << box.text;
    EXPECT_TRUE(mentions(box, g.platform.brokenReason)) << box.text;
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "");

    g.tap(g.m.notes); // fails again: not told again
    g.run(100);
    EXPECT_EQ(g.platform.boxes.size(), 1u);
    g.tap(g.m.notes); // the store works again: the whole record gets there
    g.run(100);
    EXPECT_EQ(countOf(g.platform.trace, "flush failed"), 2);
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "15000");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "amountinvested"), "15000");
    EXPECT_EQ(g.platform.boxes.size(), 1u);

    // A store that breaks again after it worked is told again.
    g.platform.failNextFlushes = 1;
    g.tap(g.m.notes);
    g.run(100);
    EXPECT_EQ(g.platform.boxes.size(), 2u);
}

TEST(SaveFailure, AtTheWayOutThePlayerTriesAgainUntilTheRecordIsSaved)
{
    Game g;
    g.start();
    g.tap(g.m.notes);
    g.run(100);
    g.platform.failNextFlushes = 2;
    g.platform.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    g.s().bank = 4000; // what the player has at the end
    g.menu(g.m.mnuexit);
    g.run(100);
    ASSERT_EQ(g.platform.boxes.size(), 2u);
    for (const auto& ask : g.platform.boxes) {
        EXPECT_EQ(ask.buttons, MessageButtons::YesNo);
        EXPECT_EQ(ask.defaultButton, MessageAnswer::Yes);
        EXPECT_TRUE(mentions(ask, "Your credits could not be saved")) << ask.text;
        EXPECT_TRUE(mentions(ask, g.platform.brokenReason)) << ask.text;
    }
    EXPECT_TRUE(g.platform.ended());
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "4000");
}

TEST(SaveFailure, AtTheWayOutThePlayerMayQuitAnywayAndNothingRunsMeanwhile)
{
    Game g;
    g.start();
    g.tap(g.m.notes);
    g.run(100);
    g.tap(g.m.autoplayon); // games keep coming until the question
    g.run(5000);
    ASSERT_GT(g.s().games, 0);
    g.platform.failNextFlushes = 1000;
    g.platform.answers = {MessageAnswer::No};
    const std::string saved = g.platform.get(test::kRecordApp, "player1", "bank");
    g.closeWindow();
    g.run(100);
    EXPECT_TRUE(g.platform.ended());
    ASSERT_FALSE(g.platform.boxes.empty());
    EXPECT_EQ(g.platform.boxes.back().buttons, MessageButtons::YesNo);
    for (int t = 0; t < machine::kTimerCount; ++t)
        EXPECT_FALSE(g.platform.timerRunning(static_cast<machine::TimerId>(t))) << t;
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), saved);
}

// The box is modal, but the window's loop runs its timers meanwhile: autoplay
// must not play the player's credit while the player cannot reach AUTO OFF.
// A feature that ends under autoplay offers the next game at once, so its
// failed save is where a game could start behind the box.
TEST(SaveFailure, NothingStartsBehindTheBoxAndAutoplayGoesOnAfterIt)
{
    Game g;
    g.storePlayer(1, "bank", "1000"); // well down on the machine: the feature is granted
    g.storePlayer(1, "wager", "100000");
    g.storePlayer(1, "total", "50000");
    g.start();
    const test::Stops trigger = test::kFeatureTrigger;
    ASSERT_GE(test::playStops(trigger, 20, 1).table.featurecount, 2);
    test::queueStops(g.platform.draws, trigger);
    g.tap(g.m.autoplayon);
    ASSERT_TRUE(g.platform.runUntil([&] { return g.s().freespin == 15; }, 15 * 30'000));
    ASSERT_EQ(g.s().games, 1);

    g.platform.failNextFlushes = 1000;
    int boxesSeen = 0;
    g.platform.whileBoxOpen = [&](const machine::MessageBoxRequest& box) {
        ++boxesSeen;
        EXPECT_TRUE(mentions(box, "Your credits could not be saved")) << box.text;
        const auto bank = g.s().bank;
        g.run(60'000); // a minute behind the box
        EXPECT_EQ(g.s().games, 1);
        EXPECT_EQ(g.s().bank, bank);
    };
    ASSERT_TRUE(g.platform.runUntil([&] { return boxesSeen > 0; }, 60'000));
    EXPECT_EQ(g.s().featurecount, 0);
    g.platform.whileBoxOpen = nullptr;
    g.run(30'000);
    EXPECT_GT(g.s().games, 1);
    EXPECT_GT(g.s().autoplaying, 0);
    EXPECT_EQ(boxesSeen, 1);
}

} // namespace

// What a screen reader hears of the free games, on the scripted machine:
// their start when they are granted, their end with everything they won.
#include <gtest/gtest.h>

#include "reels/reeltable.h"
#include "support/game.h"
#include "support/stops.h"
#include "ui/announcer.h"

namespace {

TEST(Announcer, TheFreeGamesStartAndEndWithTheirWinnings)
{
    test::Game g;
    // A player well down on the machine, so the payout control grants.
    g.storePlayer(1, "bank", "1000");
    g.storePlayer(1, "wager", "100000");
    g.storePlayer(1, "total", "50000");
    g.start();
    ui::Announcer announcer;
    EXPECT_EQ(announcer.follow(g.m), QString()) << "the first look only takes the state in";

    // A wild on reel 1 with a marked cowrie on reel 5; the feature replays
    // these stops fifteen times.
    const test::Stops trigger = test::kFeatureTrigger;
    const auto paid = test::playStops(trigger, 20, 1);
    ASSERT_GE(paid.table.featurecount, 2);
    const int won = test::featureWinnings(trigger, 20, 1);
    test::queueStops(g.platform.draws, trigger);

    g.tap(g.m.pplay[1]);
    ASSERT_TRUE(g.settle());
    ASSERT_EQ(g.m.mode(), machine::Mode::Feature);
    EXPECT_EQ(announcer.follow(g.m), QStringLiteral("Free games begin."));
    ASSERT_TRUE(g.platform.runUntil([&] { return g.m.mode() != machine::Mode::Feature; }, 600000));
    EXPECT_EQ(announcer.follow(g.m), QStringLiteral("Free games over: win %1 credits. Credit %2.")
                                         .arg(won)
                                         .arg(1000 - 20 + won));
    EXPECT_EQ(announcer.follow(g.m), QString()) << "said once";
}

} // namespace

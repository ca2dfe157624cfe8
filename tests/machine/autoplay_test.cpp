// Autoplay: the notice shown once per store, the first game at once, the
// pause after each game, the end when credit runs out, and switching off.
#include <gtest/gtest.h>

#include "support/game.h"
#include "support/stops.h"

namespace {

using test::Game;

TEST(Autoplay, NoticeShownOnceEverAndFirstGameAtOnce)
{
    Game g;
    g.storePlayer(1, "bank", "1000");
    g.start();
    g.tap(g.m.autoplayon);
    g.run(10);
    ASSERT_EQ(g.platform.boxes.size(), 1u);
    EXPECT_EQ(g.platform.boxes[0].title, "RODER_vorel");
    EXPECT_EQ(g.platform.boxes[0].text.substr(0, 44), " ..............PLEASE READ.................\r");
    EXPECT_EQ(g.platform.get("lerov", "notice", "autoplay"), "-1");
    EXPECT_EQ(g.s().games, 1);
    EXPECT_EQ(g.s().autoplaying, 10);
    EXPECT_FALSE(g.m.form.keyPreview);
    EXPECT_FALSE(g.m.mnuptble.enabled);
    EXPECT_TRUE(g.m.coinsin.enabled()); // credit goes in at any time
    EXPECT_FALSE(g.m.pplay[1].enabled()); // stays locked between games
    g.settle();
    EXPECT_FALSE(g.m.pplay[1].enabled());

    g.tap(g.m.autoplayoff);
    g.run(10);
    g.tap(g.m.autoplayon);
    g.run(10);
    EXPECT_EQ(g.platform.boxes.size(), 1u);

    // Nor after a restart with the same store.
    Game next;
    next.platform.store = g.platform.store;
    next.start();
    const int before = next.s().games;
    next.tap(next.m.autoplayon);
    next.run(10);
    EXPECT_TRUE(next.platform.boxes.empty());
    EXPECT_EQ(next.s().games, before + 1);
}

TEST(Autoplay, NextGameHalfASecondAfterALosingSpin)
{
    Game g;
    g.storePlayer(1, "bank", "1000");
    g.start();
    const auto lose =
        *test::findStops([](const test::PaidResult& r) { return r.wins.gamewin == 0 && r.table.featurecount < 2; });
    int draws = 0;
    std::int64_t secondGame = 0;
    g.platform.drawSource = [&](int) {
        if (draws == 5) secondGame = g.platform.now();
        return lose[static_cast<std::size_t>(draws++ % 5)] - 1;
    };
    g.tap(g.m.autoplayon);
    g.run(1);
    ASSERT_EQ(g.s().games, 1);
    ASSERT_TRUE(g.settle());
    EXPECT_EQ(g.s().autopause, 5);
    const std::int64_t spinEnded = g.platform.now();
    ASSERT_TRUE(g.platform.runUntil([&] { return g.s().games == 2; }, 5000));
    // The press comes on the first autoplay tick after five counter ticks.
    EXPECT_GE(secondGame - spinEnded, 500);
    EXPECT_LE(secondGame - spinEnded, 600);
}

TEST(Autoplay, EndsWhenCreditRunsOutAndSwitchingOffReopensEverything)
{
    Game g;
    g.storePlayer(1, "bank", "700");
    g.start();
    g.s().betperline = 20; // 400 a game on 20 lines
    const auto lose =
        *test::findStops([](const test::PaidResult& r) { return r.wins.gamewin == 0 && r.table.featurecount < 2; }, 20, 20);
    test::queueStops(g.platform.draws, lose);
    g.tap(g.m.autoplayon);
    g.run(5000);
    EXPECT_EQ(g.s().games, 1);
    EXPECT_EQ(g.s().bank, 300);
    EXPECT_EQ(g.s().autoplaying, 0);
    EXPECT_TRUE(g.m.pannomoney.visible());
    EXPECT_TRUE(g.m.notes.enabled());
    // Autoplay has ended: its timer is off and AUTO OFF has nothing to do.
    EXPECT_FALSE(g.m.tmrautospin.enabled());
    EXPECT_FALSE(g.m.autoplayoff.enabled());
    // The BET face of the bet answers with the no-credit notice.
    g.m.pannomoney.hide();
    g.tap(g.m.pplay[6]);
    g.run(10);
    EXPECT_EQ(g.s().games, 1);
    EXPECT_TRUE(g.m.pannomoney.visible());

    g.tap(g.m.notes);
    g.run(10);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(g.m.pplay[i].enabled());
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(g.m.payline[i].enabled());
    EXPECT_TRUE(g.m.coinsin.enabled());
    EXPECT_TRUE(g.m.btnoptions.enabled());
    EXPECT_TRUE(g.m.mnuabout.enabled && g.m.mnuptble.enabled && g.m.mnupaylines.enabled);
    EXPECT_TRUE(g.m.form.keyPreview);
    EXPECT_FALSE(g.m.tmrautospin.enabled());
}

} // namespace

namespace {

// With sound on, autoplay lets the fanfare of a win be heard whole before its
// next game's click would cut it: a win of 21 to 50 plays a fanfare of 2.1
// seconds, longer than its two-second pause.
TEST(Autoplay, WaitsForTheFanfareToBeHeardWhole)
{
    constexpr std::int64_t kFanfareMs = 2100; // the 21 to 50 fanfare, as recorded
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        Game g;
        g.storePlayer(1, "bank", "1000");
        g.storePlayer(1, "soundonoff", sound ? "-1" : "0");
        g.start();
        const auto win = *test::findStops([](const test::PaidResult& r) {
            return r.wins.gamewin >= 21 && r.wins.gamewin <= 50 && r.table.featurecount < 2;
        });
        test::queueStops(g.platform.draws, win);
        g.tap(g.m.autoplayon);
        ASSERT_TRUE(g.settle());
        const std::int64_t spinEnded = g.platform.now();
        ASSERT_TRUE(g.platform.runUntil([&] { return g.s().games == 2; }, 20000));
        const std::int64_t next = g.platform.now() - spinEnded;
        if (sound) EXPECT_GE(next, kFanfareMs);
        else EXPECT_LT(next, kFanfareMs); // the win's own pause: two seconds
    }
}

} // namespace

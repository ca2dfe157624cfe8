// Credit input (coins and notes), the line buttons and markers, and the space
// bar with its re-entry guard.
#include <gtest/gtest.h>

#include "support/game.h"
#include "support/stops.h"
#include "support/record.h"

namespace {

using machine::SoundId;
using test::Game;

// The coin's timeline at run(0), 100, 200 and 300 ms: the press hides the coin face at once. By
// 100 ms the coin and dollar1 show, and bank is still 0. At 200 ms the 25 is credited, shown as "$
// 0.25", and written to the record. By 300 ms halfcoin1 is gone and tmrcoins has stopped itself.
TEST(Coins, CoinDropsAndIsCredited200msAfterThePress)
{
    Game g;
    g.start();
    g.press(g.m.coinsin);
    g.run(0);
    EXPECT_FALSE(g.m.coinsin.visible());
    g.release(g.m.coinsin);
    g.run(100);
    EXPECT_TRUE(g.m.coinsin.visible());
    EXPECT_TRUE(g.m.dollar1.visible());
    EXPECT_EQ(g.s().bank, 0);
    g.run(100);
    EXPECT_EQ(g.s().bank, 25);
    EXPECT_EQ(g.s().amountinvested, 25);
    EXPECT_EQ(g.m.Lblcredit.caption(), "$ 0.25");
    EXPECT_TRUE(g.m.halfcoin1.visible());
    EXPECT_FALSE(g.m.dollar1.visible());
    // The record is written when the coin is credited, so the store already reads "25" before the
    // animation ends.
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "25");
    g.run(100);
    EXPECT_FALSE(g.m.halfcoin1.visible());
    EXPECT_FALSE(g.m.tmrcoins.enabled());
}

// The second tap comes at 100 ms, while the first drop is still animating. A full second later
// bank is 25, not 50, so that press started no second credit.
TEST(Coins, TwoPressesDuringOneDropCreditOnce)
{
    Game g;
    g.start();
    g.tap(g.m.coinsin);
    g.run(100);
    g.tap(g.m.coinsin);
    g.run(1000);
    EXPECT_EQ(g.s().bank, 25);
}

TEST(Notes, NoteCreditsAtOnce)
{
    Game g;
    g.storePlayer(1, "soundonoff", "-1");
    g.start();
    // Clearing the list drops the sounds from start, so heard holds only what the note caused.
    g.platform.sounds.clear();
    g.tap(g.m.notes);
    g.run(0);
    // Unlike the coin, the note credits within run(0). Lblcredit shows the 5000 as "$ 50", while
    // PANELBANK shows the raw count.
    EXPECT_EQ(g.s().bank, 5000);
    EXPECT_EQ(g.s().amountinvested, 5000);
    EXPECT_EQ(g.m.Lblcredit.caption(), "$ 50");
    EXPECT_EQ(g.m.PANELBANK.caption(), "5000");
    // The button click is cut off by the stop that follows it.
    const auto& heard = g.platform.sounds;
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].id, SoundId::RESOURCE_ID_117); // the button click
    // An entry without an id records a stop. Its time equals the click's, so the click is cut off
    // at once.
    EXPECT_EQ(heard[1].id, std::nullopt);
    EXPECT_EQ(heard[1].at, heard[0].at);
}

TEST(Credit, ReopensPlayAfterCreditRanOut)
{
    Game g;
    g.start();
    g.tap(g.m.autoplayon); // no credit for autoplay's first game: autoplay ends
    g.run(10);
    EXPECT_TRUE(g.m.pannomoney.visible());
    EXPECT_EQ(g.s().autoplaying, 0);
    // The play buttons are forced off first, so their being enabled afterwards proves the note
    // turned them on.
    for (int i = 1; i <= 6; ++i) g.m.pplay[i].setEnabled(false);
    g.tap(g.m.notes);
    g.run(0);
    EXPECT_FALSE(g.m.pannomoney.visible());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(g.m.pplay[i].enabled());
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(g.m.payline[i].enabled());
}

// The stored bank is 647 below the 32-bit maximum of 2147483647, so adding the note's 5000 would
// pass it. Bank, amountinvested and PANELBANK all stay as they were.
TEST(Credit, AdditionThatWouldOverflowIsRefused)
{
    Game g;
    g.storePlayer(1, "bank", "2147483000");
    g.start();
    g.tap(g.m.notes);
    g.run(0);
    EXPECT_EQ(g.s().bank, 2147483000);
    EXPECT_EQ(g.s().amountinvested, 0);
    EXPECT_EQ(g.m.PANELBANK.caption(), "2147483000");
}

TEST(Lines, LineButtonsChooseLinesAndMarkers)
{
    Game g;
    g.start();
    // flasher[4] is shown first so the test can see a line button hide it.
    g.m.flasher[4].show();
    g.press(g.m.payline[1]);
    g.run(0);
    EXPECT_EQ(g.s().lines, 1);
    EXPECT_FALSE(g.m.payline[1].visible());
    EXPECT_EQ(g.m.l[1].picture().name, "linepics/1");
    // With one line chosen, every other marker takes the picture 20 above its index: l[2] shows
    // linepics/22 and l[20] shows linepics/40.
    for (int i = 2; i <= 20; ++i) EXPECT_EQ(g.m.l[i].picture().name, "linepics/" + std::to_string(i + 20));
    EXPECT_FALSE(g.m.flasher[4].visible());
    g.release(g.m.payline[1]);
    g.tap(g.m.payline[5]);
    g.run(0);
    EXPECT_TRUE(g.m.payline[1].visible());
    EXPECT_EQ(g.s().lines, 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.m.l[i].picture().name, "linepics/" + std::to_string(i));
}

// With 150 in the bank at 10 per line, the space bar is refused: pannomoney shows and games stays
// 0. Raised to 200, the same key plays one game on the queued stops with a wager of 200.
TEST(SpaceBar, ReplaysTheBetOrRefusesWithoutCredit)
{
    Game g;
    g.storePlayer(1, "bank", "150");
    g.start();
    g.s().betperline = 10;
    g.key(' ');
    g.run(10);
    EXPECT_TRUE(g.m.pannomoney.visible());
    EXPECT_EQ(g.s().games, 0);

    g.s().bank = 200;
    test::queueStops(g.platform.draws, {1, 1, 1, 1, 1});
    g.key(' ');
    g.run(10);
    EXPECT_EQ(g.s().games, 1);
    EXPECT_EQ(g.s().wager, 200);
}

// Three spaces arrive before any time passes, yet only one game starts. A fourth key 300 ms in is
// also ignored. Only once settle() brings the machine to rest does keybusy read 0 and the next
// space play a second game.
TEST(SpaceBar, KeysArrivingDuringAGameAreIgnored)
{
    Game g;
    g.storePlayer(1, "bank", "1000");
    g.start();
    g.key(' ');
    g.key(' '); // held down: arrives while the first game spins
    g.key(' ');
    g.run(10);
    EXPECT_EQ(g.s().games, 1);
    g.run(300);
    g.key(' ');
    g.run(10);
    EXPECT_EQ(g.s().games, 1);
    ASSERT_TRUE(g.settle());
    EXPECT_EQ(g.s().keybusy, 0);
    g.key(' ');
    g.run(10);
    EXPECT_EQ(g.s().games, 2);
}

TEST(SpaceBar, OtherKeysBecomeTheSpaceBarAndLockNothing)
{
    Game g;
    g.storePlayer(1, "bank", "1000");
    g.start();
    int key = 'a';
    // keyPress takes the key by reference. The lambda captures key by reference, so the rewrite to
    // ' ' is visible afterwards.
    g.platform.perform([&] { g.m.keyPress(key); });
    EXPECT_EQ(key, ' ');
    EXPECT_EQ(g.s().games, 0);
    // AUTO ON looks live, and a press on it runs.
    ASSERT_TRUE(g.m.autoplayon.enabled());
    g.tap(g.m.autoplayon);
    g.run(10);
    EXPECT_EQ(g.s().autoplaying, 10);
    EXPECT_EQ(g.s().games, 1);
}

// Three hidden faces are back within 200 ms. A further idle second leaves the damage set empty, so
// the restorer marks nothing for repaint when nothing changed.
TEST(FaceRestorer, ShowsHiddenFacesWithin200ms)
{
    Game g;
    g.start();
    g.m.pplay[3].hide();
    g.m.autoplayon.hide();
    g.m.doublebutton.hide();
    g.run(200);
    EXPECT_TRUE(g.m.pplay[3].visible());
    EXPECT_TRUE(g.m.autoplayon.visible());
    EXPECT_TRUE(g.m.doublebutton.visible());
    // An idle window changes nothing to repaint.
    g.m.damage.clear();
    g.run(1000);
    EXPECT_FALSE(g.m.damage.any());
}

} // namespace

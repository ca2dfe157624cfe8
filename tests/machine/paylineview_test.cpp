// The payline review screen: markers draw their lines only there.
#include <gtest/gtest.h>

#include "support/game.h"

namespace {

using test::Game;

void point(Game& g, int marker)
{
    // The pointer move is posted to the platform's queue and then run at once with run(0), so it
    // is handled like a real event.
    g.platform.post([&g, marker] { g.m.mouseMove(g.m.l[marker]); });
    g.run(0);
}

TEST(PaylineView, PointingAtMarkersDrawsTheirLines)
{
    Game g;
    g.start();
    // Opening the review screen hides Picture[3], shows the return button and hides the menu item
    // itself.
    g.menu(g.m.mnupaylines);
    g.run(0);
    EXPECT_FALSE(g.m.Picture[3].visible());
    EXPECT_TRUE(g.m.Btnreturn2game.visible());
    EXPECT_FALSE(g.m.mnupaylines.visible);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(g.m.Lineflash[n].visible()) << "no line until a marker is pointed at";

    point(g, 20);
    // Marker 20's line uses all six segments.
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(g.m.Lineflash[n].visible());
    // Marker 1's line is a single straight segment, so the segments left over from marker 20 must
    // be hidden again.
    point(g, 1);
    const auto& seg = g.m.Lineflash[1];
    EXPECT_TRUE(seg.visible());
    EXPECT_EQ(seg.colour(), (machine::Colour{0, 255, 255}));
    EXPECT_EQ(seg.x1(), 870);
    EXPECT_EQ(seg.y1(), 3825);
    EXPECT_EQ(seg.x2(), 11160);
    EXPECT_EQ(seg.y2(), 3825);
    for (int n = 2; n <= 6; ++n) EXPECT_FALSE(g.m.Lineflash[n].visible());

    // Marker 4 draws two segments that meet in the middle of the board, and leaves the third
    // hidden.
    point(g, 4);
    EXPECT_EQ(g.m.Lineflash[1].x1(), 870);
    EXPECT_EQ(g.m.Lineflash[1].y1(), 870);
    EXPECT_EQ(g.m.Lineflash[1].x2(), 6000);
    EXPECT_EQ(g.m.Lineflash[1].y2(), 5750);
    EXPECT_EQ(g.m.Lineflash[2].x2(), 11160);
    EXPECT_EQ(g.m.Lineflash[2].y2(), 870);
    EXPECT_FALSE(g.m.Lineflash[3].visible());

    g.click(g.m.Btnreturn2game);
    g.run(0);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(g.m.Lineflash[n].visible());
    EXPECT_TRUE(g.m.Picture[3].visible());
    EXPECT_TRUE(g.m.mnupaylines.visible);
    // Back in play, the markers are disabled, which is why pointing at them afterwards draws
    // nothing.
    for (int n = 1; n <= 20; ++n) EXPECT_FALSE(g.m.l[n].enabled());

    // During play the markers draw nothing.
    point(g, 7);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(g.m.Lineflash[n].visible());
}

TEST(PaylineView, AllTwentyMarkersWorkWithFiveLinesPlayed)
{
    Game g;
    g.start();
    // Only 5 lines are played, yet the review screen makes all twenty markers live and shown.
    g.m.payline_MouseDown(2);
    g.menu(g.m.mnupaylines);
    g.run(0);
    for (int n = 1; n <= 20; ++n) EXPECT_TRUE(g.m.l[n].live() && g.m.l[n].shown()) << n;
    point(g, 18);
    EXPECT_EQ(g.m.Lineflash[1].colour(), (machine::Colour{255, 128, 0}));
}

// A coin landing on the review screen neither starts nor stops anything: the
// play buttons are dead on the screen, the space bar waits for the return,
// and afterwards they play.
TEST(PaylineView, CreditOnTheScreenKeepsThePlayButtonsAsTheyWere)
{
    Game g;
    g.storePlayer(1, "bank", "100");
    g.start();
    g.tap(g.m.coinsin);
    g.menu(g.m.mnupaylines);
    g.run(1000);
    // The coin adds 25 to the bank of 100 while the screen is open.
    EXPECT_EQ(g.s().bank, 125);
    EXPECT_FALSE(g.m.pplay[1].enabled());
    g.key(' ');
    g.run(100);
    EXPECT_EQ(g.s().games, 0);
    g.click(g.m.Btnreturn2game);
    g.run(10);
    EXPECT_TRUE(g.m.form.keyPreview);
    // Returning from the screen turns key preview back on and makes the play buttons live again.
    EXPECT_TRUE(g.m.pplay[1].enabled());
}

} // namespace

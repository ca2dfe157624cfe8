// A paid game through the machine, from the press of a bet face to the
// credited win: control states, the no-credit path, the payout control, the
// win presentation, and the record kept after the game.
#include <gtest/gtest.h>

#include "machine/meters.h"
#include "support/game.h"
#include "support/stops.h"
#include "support/record.h"

namespace {

using machine::SoundId;
using machine::TimerId;
using test::Game;
using test::Stops;

Stops losingStops()
{
    // A losing set is one with no game win and a feature count below 2, so no feature starts; the
    // result is dereferenced directly, so some stop set must match.
    return *test::findStops([](const test::PaidResult& r) { return r.wins.gamewin == 0 && r.table.featurecount < 2; });
}

Stops winningStops(int atLeast = 1)
{
    // The stops must pay at least `atLeast` in total, trigger no feature and pay no scatters, so
    // the whole win comes from paylines.
    return *test::findStops([&](const test::PaidResult& r) {
        int lines = 0;
        for (int l = 1; l <= 20; ++l) lines += r.wins.winline[l] > 0;
        return r.wins.gamewin >= atLeast && r.table.featurecount < 2 && r.table.scatters < 2 && lines >= 1;
    });
}

// Each test starts from player 1 with a bank of 5000, stored before start() so the machine loads
// it.
struct PaidGame : ::testing::Test {
    Game g;
    void SetUp() override
    {
        g.storePlayer(1, "bank", "5000");
        g.start();
    }
    // The stops are queued as the draws the spin will consume, so the tap must come after the
    // queueing; settle() fails the test when the game does not come to rest.
    void playWith(const Stops& stops, int face = 1)
    {
        test::queueStops(g.platform.draws, stops);
        g.tap(g.m.pplay[face]);
        ASSERT_TRUE(g.settle()); // the press, the spin, the win credited
    }
};

TEST_F(PaidGame, ManualLosingGameLeavesTheMachineOpenForPlay)
{
    playWith(losingStops());
    auto& m = g.m;
    // The default of 20 lines at 1 per line takes 20 from the bank.
    EXPECT_EQ(g.s().bank, 5000 - 20);
    EXPECT_EQ(g.s().wager, 20);
    EXPECT_EQ(g.s().games, 1);
    EXPECT_EQ(m.LABWIN.caption(), "No Win");
    EXPECT_EQ(m.lblwin.caption(), " ");
    EXPECT_EQ(m.lbllast.caption(), "20");
    EXPECT_EQ(m.PANELBANK.caption(), "4980");
    // The credit label shows 100 bank units per dollar: 4980 reads as "$ 49.8", just as 375 reads
    // as "$ 3.75" further down.
    EXPECT_EQ(m.Lblcredit.caption(), "$ 49.8");
    EXPECT_EQ(g.s().autopause, 5);
    EXPECT_FALSE(m.Timerwincounter.enabled());
    EXPECT_FALSE(m.Timer1.enabled());
    EXPECT_TRUE(m.tmrtick.enabled());
    // After a loss every bet face, line button and cash input is live again, while the gamble
    // button and the payline markers stay off.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(m.play[i].enabled() && m.pplay[i].enabled()) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(m.payline[i].enabled()) << i;
    EXPECT_TRUE(m.coinsin.enabled());
    EXPECT_TRUE(m.notes.enabled());
    EXPECT_TRUE(m.btnoptions.enabled());
    EXPECT_TRUE(m.autoplayon.enabled());
    EXPECT_FALSE(m.doublebutton.enabled());
    for (int i = 1; i <= 20; ++i) EXPECT_FALSE(m.l[i].enabled()) << i;
    // The record is in the store already.
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "4980");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "games"), "1");
}

TEST_F(PaidGame, ReelsEndOnTheDrawnStops)
{
    // These stop positions are fixed, so they need not be losing ones; the check below covers only
    // where the reels land.
    const Stops stops{3, 9, 14, 20, 22};
    playWith(stops);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.s().stop[k], stops[static_cast<std::size_t>(k - 1)]);
        // Each reel's top edge moves up by 1875 units per stop position, so stop 3 puts reel 1 at
        // -5625.
        EXPECT_EQ(g.m.reel[k].rect().top, -1875 * stops[static_cast<std::size_t>(k - 1)]);
    }
}

TEST_F(PaidGame, WinIsCreditedCountedUpAndOffered)
{
    const Stops stops = winningStops(3);
    // The expected win is worked out apart from the machine by evaluating the same stops at 20
    // lines and 1 per line.
    const int win = test::playStops(stops, 20, 1).wins.gamewin;
    // Setting winroll turns on the counting-up of the win, and setting soundonoff to -1 turns
    // sound on, so that the sounds list can be checked.
    g.s().winroll = 1;
    g.s().soundonoff = -1;
    playWith(stops);
    auto& m = g.m;
    EXPECT_EQ(g.s().bank, 5000 - 20 + win); // credited at once
    EXPECT_EQ(g.s().total, win);
    EXPECT_TRUE(m.Timerwincounter.enabled());
    EXPECT_TRUE(m.Timer1.enabled());
    EXPECT_TRUE(m.doublebutton.enabled());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(m.pplay[i].enabled()) << "manual play may go on at once";
    EXPECT_NE(m.LABWIN.caption(), "Good Luck");
    // Three seconds are enough for the count-up to reach the win, so its timer is off after them.
    g.run(3000);
    EXPECT_FALSE(m.Timerwincounter.enabled());
    EXPECT_EQ(m.LABWIN.caption(), std::to_string(win));
    EXPECT_EQ(m.lblwin.caption(), machine::dollars(win));
    EXPECT_EQ(m.PANELBANK.caption(), std::to_string(5000 - 20 + win));
    // The fanfare by the win's size comes after the five reel stops.
    const auto& sounds = g.platform.sounds;
    int stopsHeard = 0;
    // A reel stop may be heard as either of two sounds, and each of the five reels adds one.
    for (const auto& e : sounds) stopsHeard += e.id == SoundId::RESOURCE_ID_114 || e.id == SoundId::RESOURCE_ID_120;
    EXPECT_EQ(stopsHeard, 5);
    ASSERT_TRUE(sounds.back().id.has_value());
    // The last sound is picked by the size of the win: a win of 15, for example, falls in the band
    // above 10 and up to 20, so it expects RESOURCE_ID_102.
    EXPECT_EQ(sounds.back().id, win <= 10   ? SoundId::RESOURCE_ID_101
                                : win <= 20 ? SoundId::RESOURCE_ID_102
                                : win <= 50 ? SoundId::RESOURCE_ID_103
                                            : SoundId::RESOURCE_ID_104);
}

TEST_F(PaidGame, NotEnoughCreditRefusesWithTheBuzz)
{
    // A bank of 19 is one short of the 20 that 20 lines at 1 cost, so the press is refused without
    // taking money or counting a game.
    g.s().bank = 19;
    g.s().soundonoff = -1;
    g.tap(g.m.pplay[1]);
    g.run(50);
    EXPECT_EQ(g.s().bank, 19);
    EXPECT_EQ(g.s().games, 0);
    EXPECT_TRUE(g.m.pannomoney.visible());
    EXPECT_EQ(g.m.pannomoney.caption(), "Not enough credit for this bet!");
    EXPECT_EQ(g.platform.sounds.back().id, SoundId::RESOURCE_ID_113);

    // A bank equal to the bet is enough, which shows the test is bank >= bet; the game also hides
    // the no-money panel.
    g.s().bank = 20; // exactly the bet
    playWith(losingStops());
    EXPECT_EQ(g.s().games, 1);
    EXPECT_FALSE(g.m.pannomoney.visible());
}

TEST_F(PaidGame, BetFaceSetsTheBetFromTheLadder)
{
    g.s().bank = 74;
    // The fourth line button selects 15 lines, and face 4 bets 5 per line, so 15 × 5 = 75 are
    // needed.
    g.m.payline_MouseDown(4); // 15 lines
    g.tap(g.m.pplay[4]);      // 5 per line: 75 needed
    g.run(50);
    // Even when the press is refused for credit, the face still sets the bet per line.
    EXPECT_EQ(g.s().betperline, 5);
    EXPECT_EQ(g.s().games, 0);
    g.s().bank = 75;
    playWith(losingStops(), 4);
    EXPECT_EQ(g.s().games, 1);
    // 75 - 75 leaves exactly 0.
    EXPECT_EQ(g.s().bank, 0);
}

TEST_F(PaidGame, PayoutControlReplaysAWithheldFeatureAndCountsOneGame)
{
    // Wild on reel 1 with a marked cell on reel 5; a fresh player's return is
    // far above any payout level, so the feature is withheld.
    const Stops trigger = test::kFeatureTrigger;
    // The trigger set must really start a feature, or the test below would prove nothing.
    ASSERT_GE(test::playStops(trigger, 20, 1).table.featurecount, 2);
    const Stops replay = losingStops();
    test::queueStops(g.platform.draws, trigger);
    // The second set is what the payout control draws in place of the withheld feature.
    test::queueStops(g.platform.draws, replay);
    g.tap(g.m.pplay[1]);
    g.run(50);
    EXPECT_EQ(g.s().games, 1);
    EXPECT_EQ(g.s().wager, 20);
    EXPECT_EQ(g.s().total, 0);
    EXPECT_EQ(g.s().bank, 4980);
    EXPECT_EQ(g.s().howmanyspins, 0);
    EXPECT_LT(g.s().featurecount, 2);
    EXPECT_EQ(g.s().stop[1], replay[0]);
    EXPECT_TRUE(g.m.panfreespin.visible());
    // An empty draw queue shows that both queued sets were used, and the single game and single
    // wager show the replay was not charged again.
    EXPECT_TRUE(g.platform.draws.empty());
}

TEST_F(PaidGame, ClosingTheWindowMidGameKeepsTheDecidedWin)
{
    const Stops stops = winningStops(5);
    const int win = test::playStops(stops, 20, 1).wins.gamewin;
    int draws = 0;
    g.platform.drawSource = [&](int) {
        // The close arrives while the reels are being drawn; it is handled
        // once the press has decided the game, after the bet is taken.
        const int d = stops[static_cast<std::size_t>(draws++)] - 1;
        // The close arrives during the fifth and last reel draw, so the game has already been
        // decided.
        if (draws == 5) g.closeWindow();
        return d;
    };
    g.tap(g.m.pplay[1]);
    g.run(5000);
    ASSERT_TRUE(g.platform.ended());
    // The bank saved to the store includes the win, although the window closed before the win was
    // shown.
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), std::to_string(5000 - 20 + win));
}

TEST(CountUp, PaidWinCountsInStepsAndEndsExactlyOnTheWin)
{
    Game g;
    g.start();
    auto& s = g.s();
    s.gamewin = 100;
    s.winroll = 1;
    s.winstep = 1;
    s.featurecount = 0;
    // A running line flasher triples the count-up step, so a winstep of 1 becomes 3.
    g.m.Timer1.start(); // the flasher runs, so steps triple
    s.winline[1] = 1;   // ... and has a line to show
    s.lines = 20;
    s.linekind[1] = 3;
    std::vector<int> shown;
    g.m.Timerwincounter.start();
    while (g.m.Timerwincounter.enabled()) {
        g.run(10);
        // One caption is read per 10 ms tick, and every reading must parse as a number.
        shown.push_back(std::stoi(g.m.LABWIN.caption()));
    }
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], 1);
    // The first tick shows 1, and after that the steps are 3: 1, 4, 7, and so on.
    EXPECT_EQ(shown[1], 4);
    EXPECT_EQ(shown[2], 7);
    // The last step is not checked, because the count ends exactly on the win rather than on a
    // full step. Once the shown value passes 50 the step doubles to 6, so 49 is followed by 52 but
    // 52 by 58.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        const int step = shown[i] - shown[i - 1];
        EXPECT_EQ(step, shown[i - 1] <= 50 ? 3 : 6) << "after " << shown[i - 1];
    }
    EXPECT_EQ(shown.back(), 100);
}

TEST(CountUp, WithoutCountingTheWinShowsAtOnce)
{
    Game g;
    g.start();
    g.s().gamewin = 375;
    // With winroll 0 the whole win is shown at the first tick and the timer stops.
    g.s().winroll = 0;
    g.m.Timerwincounter.start();
    g.run(10);
    EXPECT_EQ(g.m.LABWIN.caption(), "375");
    EXPECT_EQ(g.m.lblwin.caption(), "$ 3.75");
    EXPECT_FALSE(g.m.Timerwincounter.enabled());
}

TEST(CountUp, FeatureGameCountsTheRunningTotalAndHandsOver)
{
    Game g;
    g.start();
    auto& s = g.s();
    s.featurecount = 2;
    // The running total of 250 is 200 from earlier free games plus 50 from this one.
    s.money.grantFeature(s, 250, 0, {}); // 200 before this free game, 50 in it
    s.gamewin = 50;
    s.winstep = 1;
    std::vector<std::string> total, game;
    g.m.Timerwincounter.start();
    while (g.m.Timerwincounter.enabled()) {
        g.run(10);
        total.push_back(g.m.LABWIN.caption());
        game.push_back(g.m.lbllast.caption());
    }
    // The total counts on from 200 while the game win counts from 0, both in steps of 1.
    EXPECT_EQ(total.front(), "201");
    EXPECT_EQ(game.front(), "1");
    EXPECT_EQ(total.back(), "250");
    EXPECT_EQ(game.back(), "50");
    // 50 steps of 1 cover the 50 of this game, and then the feature timer takes over.
    EXPECT_EQ(total.size(), 50u);
    EXPECT_TRUE(g.m.Timerfeature.enabled());
}

TEST(LineFlasher, ShowsEachWinningLineForNineTicksInOrder)
{
    Game g;
    g.start();
    auto& s = g.s();
    s.lines = 20;
    for (int line : {2, 7, 15}) {
        // Each winning line is given a non-zero winline entry, so the flasher treats it as a line
        // to show.
        s.winline[line] = static_cast<machine::i16>(line);
        s.linekind[line] = 3;
    }
    std::vector<int> order;
    std::vector<std::int64_t> at;
    g.m.Timer1.start();
    for (int tick = 0; tick < 9 * 4; ++tick) {
        g.run(200);
        if (order.empty() || order.back() != s.flashline) {
            order.push_back(s.flashline);
            at.push_back(g.platform.now());
        }
    }
    EXPECT_EQ(order, (std::vector<int>{2, 7, 15, 2}));
    // 9 ticks × 200 ms = 1800 ms per line.
    EXPECT_EQ(at[1] - at[0], 1800);
    EXPECT_EQ(at[2] - at[1], 1800);
    // The last tick of a line leaves its marker shown and its cells hidden.
    EXPECT_TRUE(g.m.l[15].visible());
    EXPECT_TRUE(g.m.l[2].visible() || s.flashblink == 1);
}

TEST(LineFlasher, BlinksTheRunCellsAndStopsWithoutAWinningLine)
{
    Game g;
    g.start();
    auto& s = g.s();
    s.lines = 20;
    s.winline[3] = 3; // bottom row, three from the right: cells 9, 10, 15
    s.linekind[3] = 7;
    g.m.Timer1.start();
    // The first tick hides the marker and shows the run cells; the next tick reverses both.
    g.run(200);
    EXPECT_EQ(s.flashblink, 1);
    EXPECT_FALSE(g.m.l[3].visible());
    for (int c : {9, 10, 15}) EXPECT_TRUE(g.m.flasher[c].visible()) << c;
    for (int c : {3, 4}) EXPECT_FALSE(g.m.flasher[c].visible()) << c;
    g.run(200);
    EXPECT_TRUE(g.m.l[3].visible());
    for (int c : {9, 10, 15}) EXPECT_FALSE(g.m.flasher[c].visible()) << c;

    // Once no line has a winline entry, the flasher stops its own timer.
    s.winline[3] = 0; // a scatter-only win: nothing to show
    g.run(200);
    EXPECT_FALSE(g.m.Timer1.enabled());
}

} // namespace

// The double-up gamble: entering, colour and suit bets on scripted cards,
// winning, losing, collecting, and the ring of the last five cards.
#include <gtest/gtest.h>

#include <ostream>

#include "machine/meters.h"
#include "support/game.h"
#include "support/stops.h"
#include "support/record.h"

namespace {

using test::Game;

// A real winning game, then its win taken to the gamble: the only way in.
struct Gamble : ::testing::Test {
    Game g;
    int win = 0;      // the game's win, the stake on entry
    int entered = 0;  // the credit once the stake is out of it
    int totalWon = 0; // the statistic once the game has counted
    // Player 1 is stored with 1000 before start, so every gamble begins from a known bank.
    void SetUp() override
    {
        g.storePlayer(1, "bank", "1000");
        g.start();
    }
    void enter()
    {
        // The search is static, so it runs once per process. It finds stops that win at least 10
        // on 20 lines at 1 and do not grant the feature (featurecount below 2).
        static const test::Stops stops = *test::findStops(
            [](const test::PaidResult& r) { return r.wins.gamewin >= 10 && r.table.featurecount < 2; });
        win = test::playStops(stops, 20, 1).wins.gamewin;
        test::queueStops(g.platform.draws, stops);
        g.tap(g.m.pplay[1]);
        // 8000 ms lets the game and its count-up finish before the gamble is entered.
        g.run(8000);
        totalWon = g.s().total;
        g.tap(g.m.doublebutton);
        g.run(10);
        // 980 is 1000 less the game's 20-credit bet; the win is held, not credited.
        entered = 1000 - 20;
    }
    // A granted feature played to its end, then its winnings to the gamble.
    void enterAfterFeature()
    {
        g.s().wager = 100000; // a player well down: the payout control grants
        g.s().total = 50000;
        test::queueStops(g.platform.draws, test::kFeatureTrigger);
        g.tap(g.m.pplay[1]);
        // 400000 ms covers the fifteen free games. The win is then read from the held offer, and
        // entered from the bank after the feature's credit.
        g.run(400000);
        win = g.m.held().offered();
        totalWon = g.s().total;
        g.tap(g.m.doublebutton);
        g.run(10);
        entered = g.s().bank;
    }
    void bet(machine::Control& button, int card)
    {
        // The queued draw is card − 1: bet(button, 1) queues 0. The 5000 ms run covers the card's
        // reveal.
        g.platform.draws.push_back(card - 1);
        g.click(button);
        g.run(5000);
    }
    // Places are 600 units apart from 360: a left of 360 gives place 1, and 2760 gives place 5.
    int placeOf(int slot) { return (g.m.historypic[slot].rect().left - 360) / 600 + 1; }
    static std::string amount(int credits) { return std::to_string(credits); }
};

TEST_F(Gamble, EnteringTakesTheStakeAndShowsWhatItMayWin)
{
    enter();
    EXPECT_TRUE(g.m.pandouble.visible());
    // For a win of 10 these read "At Risk  10", "Black/Red Win = 20" and "Suit Win = 40".
    EXPECT_EQ(g.m.risklab.caption(), "At Risk  " + amount(win));
    EXPECT_EQ(g.m.lblblackred.caption(), "Black/Red Win = " + amount(2 * win));
    EXPECT_EQ(g.m.lblsuit.caption(), "Suit Win = " + amount(4 * win));
    EXPECT_EQ(g.m.LABWIN.caption(), amount(win));
    EXPECT_EQ(g.m.lblwin.caption(), machine::dollars(win));
    EXPECT_EQ(g.s().bank, entered);
    EXPECT_EQ(g.m.piccardholder.picture().name, "imagelistcards/10");
    EXPECT_FALSE(g.m.pplay[1].enabled());
    EXPECT_TRUE(g.m.coinsin.enabled()); // credit goes in at any time
    EXPECT_FALSE(g.m.form.keyPreview);
    // Nothing that leaves the cabinet while the stake is out.
    EXPECT_FALSE(g.m.mnupaylines.enabled || g.m.mnuptble.enabled || g.m.mnuabout.enabled);
    EXPECT_FALSE(g.m.btnoptions.enabled());
    // cancelbet collects, and the menus and options come back with it.
    g.click(g.m.cancelbet);
    g.run(10);
    EXPECT_TRUE(g.m.mnupaylines.enabled && g.m.mnuptble.enabled && g.m.mnuabout.enabled);
    EXPECT_TRUE(g.m.btnoptions.enabled());
}

TEST_F(Gamble, FeatureWinningsAreTheStakeOnlyRightAfterTheFeature)
{
    enterAfterFeature();
    ASSERT_GT(win, 0);
    // Right after the feature, the whole offer becomes the stake and offered drops to 0.
    EXPECT_EQ(g.m.held().stake(), win);
    EXPECT_EQ(g.m.held().offered(), 0);
}

struct BetCase {
    const char* button; // "red", "black", "suit1".."suit4"
    int card;
    bool wins;
};
// Names a failing case in gtest output, e.g. "red on card 1".
inline void PrintTo(const BetCase& c, std::ostream* os) { *os << c.button << " on card " << c.card; }


class GambleBets : public Gamble, public ::testing::WithParamInterface<BetCase> {};

TEST_P(GambleBets, CardDecides)
{
    const auto& c = GetParam();
    enter();
    std::string b = c.button;
    // "suit2" maps to suitbet[2] through its fifth character.
    machine::Control& button = b == "red" ? g.m.betred : b == "black" ? g.m.betblack : g.m.suitbet[b[4] - '0'];
    bet(button, c.card);
    // A win multiplies the stake by 4 for a suit bet and by 2 for a colour. A loss leaves bank at
    // entered, the stake gone.
    const int factor = b.rfind("suit", 0) == 0 ? 4 : 2;
    if (c.wins) {
        EXPECT_EQ(g.m.held().stake(), win * factor);
        EXPECT_TRUE(g.m.pandouble.visible());
        EXPECT_TRUE(g.m.gamblewin.visible());
    } else {
        EXPECT_FALSE(g.m.pandouble.visible());
        EXPECT_EQ(g.m.LABWIN.caption(), "No Win");
        EXPECT_EQ(g.s().bank, entered);
    }
    EXPECT_EQ(g.m.piccardholder.picture().name, "imagelistcards/" + std::to_string(c.card));
}

// By these cases, cards 1 and 3 win on red, 2 and 4 win on black, and suit n wins only on card n.
INSTANTIATE_TEST_SUITE_P(Gamble, GambleBets,
                         ::testing::Values(BetCase{"red", 1, true}, BetCase{"red", 3, true},
                                           BetCase{"red", 2, false}, BetCase{"red", 4, false},
                                           BetCase{"black", 2, true}, BetCase{"black", 4, true},
                                           BetCase{"black", 1, false}, BetCase{"suit2", 2, true},
                                           BetCase{"suit2", 1, false}, BetCase{"suit2", 4, false},
                                           BetCase{"suit4", 4, true}));

TEST_F(Gamble, WinsCompoundAndCollectPaysTheStake)
{
    enter();
    bet(g.m.betred, 1);
    bet(g.m.betblack, 2);
    bet(g.m.betred, 3);
    // Three wins double the stake each time: win, then 2, 4 and 8 times win.
    EXPECT_EQ(g.m.held().stake(), 8 * win);
    EXPECT_EQ(g.m.LABWIN.caption(), amount(win));
    EXPECT_EQ(g.m.risklab.caption(), "At Risk  " + amount(8 * win));
    g.click(g.m.cancelbet);
    g.run(10);
    EXPECT_EQ(g.s().bank, entered + 8 * win);
    // total rises by 7×win, not 8×win, because the game already counted the first win in totalWon.
    EXPECT_EQ(g.s().total, totalWon + 7 * win);
    EXPECT_EQ(g.m.LABWIN.caption(), amount(8 * win));
    EXPECT_EQ(g.m.lblwin.caption(), machine::dollars(8 * win));
    EXPECT_FALSE(g.m.pandouble.visible());
    EXPECT_FALSE(g.m.doublebutton.enabled());
    EXPECT_TRUE(g.m.pplay[1].enabled());
    EXPECT_TRUE(g.m.form.keyPreview);
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), amount(entered + 8 * win));
}

TEST_F(Gamble, CollectingAtOnceChangesNothing)
{
    enterAfterFeature();
    g.click(g.m.cancelbet);
    g.run(10);
    EXPECT_EQ(g.s().bank, entered + win);
    // Feature winnings were already counted in total when the feature ended, so collecting them
    // adds nothing there.
    EXPECT_EQ(g.s().total, totalWon); // no statistic for money that was not won
}

TEST_F(Gamble, LossPausesThenReopensPlay)
{
    enter();
    // A raw draw of 1, with no −1 applied, is card 2, which loses on red.
    g.platform.draws.push_back(1); // clubs
    g.click(g.m.betred);
    ASSERT_TRUE(g.settle());
    EXPECT_TRUE(g.m.gamblelose.visible());
    EXPECT_FALSE(g.m.pandouble.visible()); // hidden after the 3-second pause
    EXPECT_EQ(g.m.risklab.caption(), "No Win  ");
    EXPECT_EQ(g.s().bank, entered);
    EXPECT_EQ(g.s().total, totalWon);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(g.m.pplay[i].enabled());
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(g.m.payline[i].enabled());
    EXPECT_TRUE(g.m.coinsin.enabled());
    bool paused3s = false;
    // Any recorded pause of 3000 ms counts.
    for (const auto& [at, ms] : g.platform.pauses) paused3s |= ms == 3000;
    EXPECT_TRUE(paused3s);
}

TEST_F(Gamble, HistoryKeepsTheLastFiveCardsOldestLeft)
{
    enter();
    const int cards[] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};
    for (int n = 1; n <= 11; ++n) {
        g.platform.draws.push_back(cards[n - 1] - 1);
        // Betting each card's own suit wins every round, so all eleven bets reach the history.
        g.click(g.m.suitbet[cards[n - 1]]); // always wins
        g.run(5000);
        if (n == 3) {
            for (int slot = 1; slot <= 3; ++slot) {
                EXPECT_TRUE(g.m.historypic[slot].visible());
                EXPECT_EQ(placeOf(slot), slot);
            }
            EXPECT_FALSE(g.m.historypic[4].visible());
        }
        // The ring holds five cards. The sixth goes into slot 1, which moves to place 5, and slots
        // 2–5 shift one place left; after ten the order is back to 1–5.
        if (n == 6 || n == 11) {
            EXPECT_EQ(placeOf(1), 5) << n;
            for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(placeOf(slot), slot - 1) << n;
        }
        if (n == 10) {
            for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(placeOf(slot), slot);
        }
    }
    // Newest right: the eleventh card (diamonds) is in slot 1 at P5.
    EXPECT_EQ(g.m.historypic[1].picture().name, "imagelistcards/8");
}

TEST_F(Gamble, SuitBetShowsItsCardInTheHistoryBeforeTheReveal)
{
    enter();
    std::string historyAtFirstFrame;
    g.platform.onPresent = [&] {
        // "|" makes the string non-empty, so only the first frame is captured, even when the slot
        // has no picture.
        if (historyAtFirstFrame.empty()) historyAtFirstFrame = g.m.historypic[1].picture().name + "|";
    };
    bet(g.m.suitbet[1], 1);
    EXPECT_EQ(historyAtFirstFrame, "imagelistcards/6|");

    std::string secondSlot;
    g.platform.onPresent = [&] {
        if (secondSlot.empty()) secondSlot = g.m.historypic[2].picture().name + "|";
    };
    bet(g.m.betred, 3);
    // A lone "|" means slot 2 had no picture at the first frame.
    EXPECT_EQ(secondSlot, "|"); // a colour bet records after its reveal
    EXPECT_EQ(g.m.historypic[2].picture().name, "imagelistcards/8");
}

TEST_F(Gamble, TheOptionsWindowWaitsForTheGambleToEnd)
{
    enter();
    g.tap(g.m.btnoptions);
    g.run(0);
    // The options tap during the gamble opens nothing, and the main form stays enabled.
    EXPECT_EQ(g.m.options(), nullptr);
    EXPECT_TRUE(g.m.form.enabled);
}

TEST_F(Gamble, ClosingTheWindowCollectsTheStake)
{
    enter();
    bet(g.m.betred, 1);
    g.closeWindow();
    g.run(10);
    // After red wins on card 1 the stake is 2×win, and closing the window writes entered + 2×win
    // to the record.
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), amount(entered + 2 * win));
}

} // namespace

// What the player sees is what the machine does: in every situation a control
// drawn live runs when pressed and a control drawn dead does nothing; AUTO OFF
// is never lost; the meters, markers and drawn wins tell the truth after a
// feature and after a lost gamble; and at the credit limit nothing held is
// dropped.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/game.h"
#include "support/stops.h"
#include "support/witness.h"
#include "support/record.h"

namespace {

using test::fingerprint;
using test::Game;
using test::Stops;

// The test's own statement of the game's constants.
constexpr int kLines = 20;
constexpr int kCoin = 25;
constexpr int kNote = 5000;
constexpr Stops kTrigger = test::kFeatureTrigger;

const Stops& losing()
{
    static const Stops stops =
        *test::findStops([](const test::PaidResult& r) { return r.wins.gamewin == 0 && r.table.featurecount < 2; });
    return stops;
}

const Stops& winning()
{
    static const Stops stops =
        *test::findStops([](const test::PaidResult& r) { return r.wins.gamewin >= 10 && r.table.featurecount < 2; });
    return stops;
}

// A player far down on the machine, so that the payout control grants a
// triggered feature; sound on, so that every handler that runs is heard.
void startPlayer(Game& g, int bank = 1000)
{
    g.storePlayer(1, "bank", std::to_string(bank));
    g.storePlayer(1, "wager", "100000");
    g.storePlayer(1, "total", "50000");
    g.storePlayer(1, "soundonoff", "-1");
    g.start();
}

// ----------------------------------------------------------------------------
// The witness: a situation is reached from scratch, a control is pressed, and
// whether anything happened is read from what a player could notice: the
// money, the game count, the mode's consequences, the windows, the sounds.

struct Situation {
    const char* name;
    std::function<void(Game&)> reach;
};

struct Press {
    std::string name;
    std::function<bool(Game&)> live; // drawn live: shown, enabled, in an enabled window
    std::function<void(Game&)> press;
};

Press face(const std::string& name, machine::Control& (*pick)(machine::vorel&))
{
    return {name, [pick](Game& g) { return test::drawnLive(g, pick(g.m)); },
            [pick](Game& g) {
                g.press(pick(g.m));
                g.release(pick(g.m));
            }};
}

Press button(const std::string& name, machine::Control& (*pick)(machine::vorel&))
{
    return {name, [pick](Game& g) { return test::drawnLive(g, pick(g.m)); }, [pick](Game& g) { g.click(pick(g.m)); }};
}

Press menu(const std::string& name, machine::MenuItem& (*pick)(machine::vorel&))
{
    return {name,
            [pick](Game& g) { return test::drawnLive(g, pick(g.m)); },
            [pick](Game& g) { g.menu(pick(g.m)); }};
}

std::vector<Press> everyControl()
{
    std::vector<Press> all;
    // Each BET face at a bet the credit can take, and the one that cannot.
    all.push_back(face("BET 1", [](machine::vorel& m) -> machine::Control& { return m.pplay[1]; }));
    all.push_back(face("BET 20", [](machine::vorel& m) -> machine::Control& { return m.pplay[6]; }));
    all.push_back(face("1 LINE", [](machine::vorel& m) -> machine::Control& { return m.payline[1]; }));
    all.push_back(face("AUTO ON", [](machine::vorel& m) -> machine::Control& { return m.autoplayon; }));
    all.push_back(face("AUTO OFF", [](machine::vorel& m) -> machine::Control& { return m.autoplayoff; }));
    all.push_back(face("OPTIONS", [](machine::vorel& m) -> machine::Control& { return m.btnoptions; }));
    all.push_back(face("GAMBLE", [](machine::vorel& m) -> machine::Control& { return m.doublebutton; }));
    all.push_back(face("COIN", [](machine::vorel& m) -> machine::Control& { return m.coinsin; }));
    all.push_back(face("NOTE", [](machine::vorel& m) -> machine::Control& { return m.notes; }));
    all.push_back(button("RED", [](machine::vorel& m) -> machine::Control& { return m.betred; }));
    all.push_back(button("BLACK", [](machine::vorel& m) -> machine::Control& { return m.betblack; }));
    all.push_back(button("SUIT 2", [](machine::vorel& m) -> machine::Control& { return m.suitbet[2]; }));
    all.push_back(button("COLLECT", [](machine::vorel& m) -> machine::Control& { return m.cancelbet; }));
    all.push_back(button("return", [](machine::vorel& m) -> machine::Control& { return m.Btnreturn2game; }));
    all.push_back({"marker 7", [](Game& g) { return test::drawnLive(g, g.m.l[7]); },
                   [](Game& g) { g.platform.post([&g] { g.m.mouseMove(g.m.l[7]); }, "point l(7)"); }});
    all.push_back(menu("About", [](machine::vorel& m) -> machine::MenuItem& { return m.mnuabout; }));
    all.push_back(menu("Paytable", [](machine::vorel& m) -> machine::MenuItem& { return m.mnuptble; }));
    all.push_back(menu("PayLines", [](machine::vorel& m) -> machine::MenuItem& { return m.mnupaylines; }));
    all.push_back(menu("History", [](machine::vorel& m) -> machine::MenuItem& { return m.mnuhistory; }));
    all.push_back({"space bar", [](Game& g) { return test::keysLive(g); },
                   [](Game& g) { g.key(' '); }});
    all.push_back({"M key", [](Game& g) { return test::muteKeyLive(g); }, [](Game& g) { g.key('m'); }});
    return all;
}

void play(Game& g, const Stops& stops)
{
    test::queueStops(g.platform.draws, stops);
    g.tap(g.m.pplay[1]);
}

// A win taken to the gamble.
void openGamble(Game& g)
{
    play(g, winning());
    g.settle();
    g.tap(g.m.doublebutton);
    g.run(10);
}

// The gamble lost on black to a heart, `ms` after the bet.
void loseOnBlack(Game& g, std::int64_t ms)
{
    openGamble(g);
    g.platform.draws.push_back(0); // hearts
    g.click(g.m.betblack);
    g.run(ms);
}

std::vector<Situation> situations()
{
    return {
        {"idle", [](Game&) {}},
        {"no credit for the bet", [](Game& g) {
             // 20 lines at 1 leave 0 after this losing game.
             g.s().bank = 20;
             play(g, losing());
             g.settle();
         }},
        {"win offered", [](Game& g) {
             play(g, winning());
             g.settle();
         }},
        {"gamble open", [](Game& g) { openGamble(g); }},
        {"card being uncovered", [](Game& g) { loseOnBlack(g, 60); }},
        {"lost gamble on view", [](Game& g) { loseOnBlack(g, 1000); }},
        {"mouse-started spin", [](Game& g) {
             play(g, losing());
             g.run(100);
         }},
        {"space-started spin", [](Game& g) {
             test::queueStops(g.platform.draws, losing());
             g.key(' ');
             g.run(100);
         }},
        {"feature's opening", [](Game& g) {
             play(g, kTrigger);
             g.platform.runUntil([&g] { return g.m.waiting() == machine::Wait::FeatureOpening; }, 10000);
             g.run(100);
         }},
        {"free games", [](Game& g) {
             play(g, kTrigger);
             g.settle();
             g.run(4000);
         }},
        {"autoplay between games", [](Game& g) {
             test::queueStops(g.platform.draws, losing());
             test::queueStops(g.platform.draws, losing());
             g.tap(g.m.autoplayon);
             g.settle();
             g.run(100);
         }},
        {"autoplay spinning", [](Game& g) {
             test::queueStops(g.platform.draws, losing());
             g.tap(g.m.autoplayon);
             g.run(100);
         }},
        {"autoplay stopped by AUTO OFF", [](Game& g) {
             test::queueStops(g.platform.draws, losing());
             g.tap(g.m.autoplayon);
             g.run(100);
             g.tap(g.m.autoplayoff);
             g.settle();
             g.run(100);
         }},
        {"autoplay stopped by the credit running out", [](Game& g) {
             // 20 lines at 1: one game, then no credit for the next.
             g.s().bank = 20;
             test::queueStops(g.platform.draws, losing());
             g.tap(g.m.autoplayon);
             g.settle();
             g.run(3000);
         }},
        {"payline review", [](Game& g) {
             g.menu(g.m.mnupaylines);
             g.run(10);
         }},
        {"options window open", [](Game& g) {
             g.tap(g.m.btnoptions);
             g.run(10);
         }},
        {"pay table open", [](Game& g) {
             g.menu(g.m.mnuptble);
             g.run(10);
         }},
        {"coin falling", [](Game& g) {
             g.tap(g.m.coinsin);
             g.run(10);
         }},
    };
}

TEST(WhatThePlayerSees, EveryControlDrawnLiveRunsAndEveryDeadOneDoesNothing)
{
    for (const Situation& at : situations()) {
        for (const Press& control : everyControl()) {
            SCOPED_TRACE(std::string(at.name) + ": " + control.name);
            Game g;
            startPlayer(g);
            at.reach(g);
            g.run(0);
            const bool live = control.live(g);
            const std::string before = fingerprint(g);
            control.press(g);
            g.run(0);
            const std::string after = fingerprint(g);
            if (live) EXPECT_NE(after, before) << "drawn live, but the press did nothing";
            else EXPECT_EQ(after, before) << "drawn dead, but the press ran";
        }
    }
}

// ----------------------------------------------------------------------------

// AUTO OFF pressed while the reels spin towards a feature: the feature plays
// out, autoplay stops, and the feature's winnings are offered to the gamble.
TEST(WhatThePlayerSees, AutoOffDuringTheTriggeringSpinStopsAutoplayAfterTheFeature)
{
    Game g;
    startPlayer(g);
    test::queueStops(g.platform.draws, kTrigger);
    g.tap(g.m.autoplayon);
    g.run(200); // the reels are spinning
    ASSERT_EQ(g.s().games, 1);
    ASSERT_TRUE(g.m.autoplayoff.shown() && g.m.autoplayoff.live());
    g.tap(g.m.autoplayoff);
    g.run(10);
    EXPECT_EQ(g.s().autoplaying, 0);
    ASSERT_TRUE(g.platform.runUntil([&] { return g.s().howmanyspins > 0 && g.s().featurecount == 0; }, 15 * 30000));
    g.run(30000);
    EXPECT_EQ(g.s().games, 1) << "autoplay went on after AUTO OFF";
    EXPECT_EQ(g.s().autoplaying, 0);
    EXPECT_TRUE(g.m.doublebutton.live());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(g.m.pplay[i].live()) << i;
}

// AUTO ON, then AUTO OFF a moment later while autoplay's first game spins:
// afterwards everything a player expects is open, the space bar plays.
TEST(WhatThePlayerSees, AutoOnThenAutoOffDuringTheFirstGameLeavesEverythingOpen)
{
    Game g;
    startPlayer(g);
    test::queueStops(g.platform.draws, losing());
    g.tap(g.m.autoplayon);
    g.run(200);
    g.tap(g.m.autoplayoff);
    ASSERT_TRUE(g.settle());
    g.run(2000);
    EXPECT_EQ(g.s().games, 1);
    EXPECT_TRUE(g.m.form.keyPreview);
    EXPECT_TRUE(g.m.mnuabout.enabled && g.m.mnuptble.enabled && g.m.mnupaylines.enabled && g.m.mnuhistory.enabled);
    EXPECT_TRUE(g.m.btnoptions.live());
    EXPECT_TRUE(g.m.autoplayon.live());
    EXPECT_FALSE(g.m.autoplayoff.live());
    test::queueStops(g.platform.draws, losing());
    g.key(' ');
    g.run(10);
    EXPECT_EQ(g.s().games, 2);
}

// Autoplay runs the credit out on one line at 20 a line; a coin lands while
// the review screen or the pay table is open; afterwards BET 20 plays, as the
// space bar does.
TEST(WhatThePlayerSees, CreditAfterAutoplayRanOutOpensTheBetFacesBehindAScreen)
{
    for (const bool review : {true, false}) {
        SCOPED_TRACE(review ? "payline review" : "pay table");
        Game g;
        startPlayer(g, 20);
        g.tap(g.m.payline[1]); // 1 line
        g.s().betperline = 20;
        const auto lose = *test::findStops(
            [](const test::PaidResult& r) { return r.wins.gamewin == 0 && r.table.featurecount < 2; }, 1, 20);
        test::queueStops(g.platform.draws, lose);
        g.tap(g.m.autoplayon);
        g.run(3000); // one game, then the next press is refused: no credit
        ASSERT_EQ(g.s().games, 1);
        ASSERT_EQ(g.s().bank, 0);
        ASSERT_EQ(g.s().autoplaying, 0);
        g.tap(g.m.coinsin);
        if (review) g.menu(g.m.mnupaylines);
        else g.menu(g.m.mnuptble);
        g.run(1000); // the coin lands behind the screen
        ASSERT_EQ(g.s().bank, kCoin);
        if (review) g.click(g.m.Btnreturn2game);
        else g.platform.perform([&] { g.m.closeWindow(machine::WindowId::PayTable); });
        g.run(10);
        EXPECT_TRUE(g.m.pplay[6].live());
        test::queueStops(g.platform.draws, lose);
        g.tap(g.m.pplay[6]);
        g.run(10);
        EXPECT_EQ(g.s().games, 2);
        EXPECT_EQ(g.s().bank, kCoin - 20);
    }
}

// A lost gamble takes its win off the cabinet: no line, no pay, no frames.
TEST(WhatThePlayerSees, ALostGambleNoLongerShowsItsWin)
{
    Game g;
    startPlayer(g);
    play(g, winning());
    ASSERT_TRUE(g.settle());
    ASSERT_TRUE(g.m.Timer1.enabled()); // the win's lines are shown
    g.tap(g.m.doublebutton);
    g.run(10);
    g.platform.draws.push_back(0); // hearts
    g.click(g.m.betblack);
    ASSERT_TRUE(g.settle());
    EXPECT_EQ(g.m.LABWIN.caption(), "No Win");
    EXPECT_FALSE(g.m.Timer1.enabled());
    EXPECT_FALSE(g.m.Timer2.enabled());
    for (int c = 1; c <= 15; ++c) EXPECT_FALSE(g.m.flasher[c].visible()) << c;
    for (int n = 1; n <= kLines; ++n) EXPECT_TRUE(g.m.l[n].visible()) << n;
    g.run(5000);
    for (int n = 1; n <= kLines; ++n) EXPECT_TRUE(g.m.l[n].visible()) << n;
}

// After the feature the meters and markers are the paid game's again, and a
// feature that ended under autoplay is offered to the gamble at AUTO OFF.
TEST(WhatThePlayerSees, AfterTheFeatureTheMetersAndMarkersAreThePaidGamesAgain)
{
    for (const bool autoplay : {false, true}) {
        SCOPED_TRACE(autoplay ? "under autoplay" : "by hand");
        Game g;
        startPlayer(g);
        test::queueStops(g.platform.draws, kTrigger);
        g.tap(autoplay ? g.m.autoplayon : g.m.pplay[6]); // BET 20 by hand; 1 under autoplay
        const int bet = autoplay ? 1 : 20;
        ASSERT_TRUE(g.platform.runUntil([&] { return g.s().howmanyspins > 0 && g.s().featurecount == 0; },
                                        15 * 30000));
        EXPECT_EQ(g.m.lbllast.caption(), std::to_string(bet * kLines));
        for (int n = 1; n <= kLines; ++n) EXPECT_TRUE(g.m.l[n].visible()) << n;
        const int credit = g.s().bank;
        const int featureWin = g.m.held().offered();
        ASSERT_GT(featureWin, 0);
        if (autoplay) {
            EXPECT_FALSE(g.m.doublebutton.live());
            g.run(500); // autoplay waits eight seconds after a feature
            g.tap(g.m.autoplayoff);
            g.run(10);
        }
        ASSERT_TRUE(g.m.doublebutton.live());
        g.tap(g.m.doublebutton);
        g.run(10);
        EXPECT_EQ(g.s().bank, credit - featureWin);
        EXPECT_EQ(g.m.held().stake(), featureWin);
    }
}

// At the credit limit nothing held is dropped: a gamble bet whose win the
// credit could not take is drawn dead, so COLLECT always pays all of it; a
// note that would not fit is drawn dead too.
TEST(WhatThePlayerSees, AtTheCreditLimitNothingHeldIsDropped)
{
    Game g;
    startPlayer(g);
    const int win = test::playStops(winning(), kLines, 1).wins.gamewin;
    // Room for any game at one credit a line, but not at twenty: the BET
    // faces that could win more than the credit can take are dead.
    const int start = INT_MAX - 1'000'000;
    g.s().bank = start;
    g.run(200); // the controls are drawn at the next tick
    ASSERT_TRUE(g.m.pplay[1].live());
    ASSERT_FALSE(g.m.pplay[6].live());
    play(g, winning());
    ASSERT_TRUE(g.settle());
    std::int64_t ledger = std::int64_t{start} - kLines + win;
    ASSERT_EQ(g.s().bank, ledger);
    ASSERT_EQ(g.m.mode(), machine::Mode::WinOffered);
    ASSERT_TRUE(g.m.doublebutton.live());
    g.tap(g.m.doublebutton);
    g.run(10);
    ASSERT_EQ(g.m.mode(), machine::Mode::Gamble) << machine::modeName(g.m.mode());
    // Suit after suit while the credit has room for what a suit pays.
    std::int64_t stake = win;
    int bets = 0;
    while (g.m.suitbet[2].live()) {
        ASSERT_LE(ledger - stake + 4 * stake, INT_MAX);
        g.platform.draws.push_back(1); // clubs
        g.click(g.m.suitbet[2]);
        ASSERT_TRUE(g.settle());
        ledger += 3 * stake;
        stake *= 4;
        ++bets;
    }
    EXPECT_GT(bets, 2);
    EXPECT_GT(ledger - stake + 4 * stake, INT_MAX) << "a suit was drawn dead with room for its win";
    EXPECT_EQ(g.m.betred.live(), ledger + stake <= INT_MAX);
    g.click(g.m.cancelbet);
    g.run(10);
    EXPECT_EQ(g.s().bank, ledger);
    EXPECT_EQ(g.m.held().sum(), 0);
    EXPECT_EQ(g.m.mode(), machine::Mode::Idle);
    // A note that would not fit is refused by its look.
    EXPECT_EQ(g.m.notes.live(), ledger + kNote <= INT_MAX);
    g.closeWindow();
    g.run(10);
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), std::to_string(ledger));
}

} // namespace

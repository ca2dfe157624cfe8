// Input that arrives at the wrong moment never loses the player's money: a
// game pressed while a gamble is open, the feature between its grant and its
// first free game, a close during an evaluation or a card's reveal, credit put
// in during a gamble, a second game pressed inside the first, and a coin still
// falling when the player changes.
#include <gtest/gtest.h>

#include <string>

#include "support/game.h"
#include "support/oracle.h"
#include "support/stops.h"
#include "support/record.h"

namespace {

using test::Game;
using test::Stops;

constexpr int kStart = 1000;
constexpr int kBet = 20; // 1 credit on 20 lines

// A player well down on the machine, so that the payout control grants a
// triggered feature, with the stops of a winning game and of a trigger.
struct Machine {
    Game g;
    const Stops trigger = test::kFeatureTrigger;
    Stops winning{};
    int win = 0;

    Machine()
    {
        g.storePlayer(1, "bank", std::to_string(kStart));
        g.storePlayer(1, "wager", "100000");
        g.storePlayer(1, "total", "50000");
        g.start();
        winning = *test::findStops(
            [](const test::PaidResult& r) { return r.wins.gamewin >= 40 && r.table.featurecount < 2; });
        win = test::playStops(winning, 20, 1).wins.gamewin;
    }

    int featureTotal() const
    {
        test::OracleStops st;
        for (int k = 1; k <= 5; ++k) st[k] = trigger[static_cast<std::size_t>(k - 1)];
        int total = test::oraclePaid(st).win(20, 1);
        for (int n = 1; n <= 15; ++n) total += test::oracleFreeWin(st, n, 20, 1);
        return total;
    }

    void play(const Stops& stops)
    {
        test::queueStops(g.platform.draws, stops);
        g.tap(g.m.pplay[1]);
        g.run(8000);
    }

    // A winning game, then its win on the gamble.
    void gamble()
    {
        play(winning);
        g.tap(g.m.doublebutton);
        g.run(50);
        ASSERT_TRUE(g.m.pandouble.visible());
        ASSERT_EQ(g.s().bank, kStart - kBet);
    }

    void collect()
    {
        g.click(g.m.cancelbet);
        g.run(50);
    }

    int stored(const char* key, int slot = 1) const
    {
        const std::string text = g.platform.get(test::kRecordApp, "player" + std::to_string(slot), key);
        return text.empty() ? 0 : std::stoi(text);
    }
};

// Five ways a paid game used to start behind an open gamble panel: the game
// cleared the stake and collecting then paid nothing.
TEST(MoneySafety, NoGameStartsWhileTheGambleIsOpen)
{
    struct Way {
        const char* name;
        void (*prepare)(Machine&); // before the winning game
        void (*during)(Machine&);  // with the panel open
        int credit;                    // put in on the way
    };
    const Way ways[] = {
        {"AUTO ON", [](Machine&) {},
         [](Machine& t) {
             t.g.tap(t.g.m.autoplayon);
             t.g.run(5000);
         },
         0},
        {"AUTO OFF after autoplay was used",
         [](Machine& t) {
             t.g.tap(t.g.m.autoplayon);
             t.g.settle();
             t.g.tap(t.g.m.autoplayoff);
             t.g.run(100);
         },
         [](Machine& t) {
             t.g.tap(t.g.m.autoplayoff);
             t.g.run(100);
             t.g.tap(t.g.m.pplay[1]);
             t.g.run(5000);
         },
         0},
        {"NOTE", [](Machine&) {},
         [](Machine& t) {
             t.g.tap(t.g.m.notes);
             t.g.run(100);
             t.g.tap(t.g.m.pplay[1]);
             t.g.key(' ');
             t.g.run(5000);
         },
         5000},
        {"a coin landing", [](Machine&) {},
         [](Machine& t) {
             t.g.run(1000);
             t.g.key(' ');
             t.g.run(5000);
         },
         25},
        {"the payline screen's return", [](Machine&) {},
         [](Machine& t) {
             t.g.menu(t.g.m.mnupaylines);
             t.g.run(100);
             t.g.click(t.g.m.Btnreturn2game);
             t.g.run(100);
             t.g.key(' ');
             t.g.run(5000);
         },
         0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Machine t;
        way.prepare(t);
        const int before = t.g.s().bank;
        const int gamesBefore = t.g.s().games;
        test::queueStops(t.g.platform.draws, t.winning);
        t.g.tap(t.g.m.pplay[1]);
        t.g.run(8000);
        if (way.credit == 25) t.g.tap(t.g.m.coinsin); // lands once the panel is open
        t.g.tap(t.g.m.doublebutton);
        t.g.run(50);
        ASSERT_TRUE(t.g.m.pandouble.visible());
        way.during(t);
        EXPECT_EQ(t.g.s().games, gamesBefore + 1);
        t.collect();
        EXPECT_EQ(t.g.s().bank, before - kBet + t.win + way.credit);
        EXPECT_EQ(t.stored("bank"), t.g.s().bank);
    }
}

// Between the triggering game and the first free game, the payline screen's
// return or a coin landing used to let the space bar start a paid game that
// threw the feature away.
TEST(MoneySafety, TheFeatureCannotBeThrownAway)
{
    for (const bool coin : {false, true}) {
        SCOPED_TRACE(coin ? "a coin landing" : "the payline screen's return");
        Machine t;
        test::queueStops(t.g.platform.draws, t.trigger);
        if (coin) t.g.tap(t.g.m.coinsin);
        t.g.tap(t.g.m.pplay[1]);
        t.g.run(500);
        if (!coin) {
            t.g.menu(t.g.m.mnupaylines);
            t.g.run(100);
            t.g.click(t.g.m.Btnreturn2game);
            t.g.run(100);
        }
        t.g.key(' ');
        t.g.run(400000);
        EXPECT_EQ(t.g.s().games, 1);
        EXPECT_EQ(t.g.s().freespin, 0);
        EXPECT_TRUE(t.g.m.panfreespin.visible());
        EXPECT_EQ(t.g.s().bank, kStart - kBet + t.featureTotal() + (coin ? 25 : 0));
        EXPECT_EQ(t.stored("bank"), t.g.s().bank);
    }
}

// A close handled while the triggering game is evaluated keeps the whole
// feature: its free games replay the triggering stops, so all of it is known.
TEST(MoneySafety, ClosingDuringTheTriggeringGameKeepsTheFeature)
{
    Machine t;
    auto& g = t.g;
    int served = 0;
    g.platform.drawSource = [&](int n) {
        const int stop = t.trigger[static_cast<std::size_t>(served)] - 1;
        if (++served == 5) g.closeWindow(); // handled once the press has decided the game
        EXPECT_EQ(n, 22);
        return stop;
    };
    g.tap(g.m.pplay[1]);
    g.run(10000);
    ASSERT_TRUE(g.platform.ended());
    EXPECT_EQ(t.stored("bank"), kStart - kBet + t.featureTotal());
    EXPECT_EQ(t.stored("total"), 50000 + t.featureTotal());
    EXPECT_EQ(t.stored("wager"), 100000 + kBet);
    EXPECT_EQ(t.stored("games"), 1);
    EXPECT_EQ(t.stored("howmanyspins"), 1);
}

// The card is drawn before it is uncovered: a close during the reveal settles
// it, so a losing stake is not refunded and a winning one is paid.
TEST(MoneySafety, ClosingDuringARevealSettlesTheDrawnCard)
{
    for (const int card : {2, 1}) { // red bet: black loses, hearts wins
        SCOPED_TRACE(card == 2 ? "lost" : "won");
        Machine t;
        t.gamble();
        t.g.platform.drawSource = [&t, card](int) {
            t.g.closeWindow();
            return card - 1;
        };
        t.g.click(t.g.m.betred);
        t.g.run(5000);
        ASSERT_TRUE(t.g.platform.ended());
        EXPECT_EQ(t.stored("bank"), kStart - kBet + (card == 2 ? 0 : 2 * t.win));
    }
}

// Credit put in while the stake is on the gamble is saved with the stake: a
// process killed then keeps both.
TEST(MoneySafety, CreditDuringAGambleIsSavedWithTheStake)
{
    for (const bool coin : {false, true}) {
        SCOPED_TRACE(coin ? "coin" : "note");
        Machine t;
        t.play(t.winning);
        if (coin) t.g.tap(t.g.m.coinsin);
        t.g.tap(t.g.m.doublebutton);
        t.g.run(50);
        if (!coin) t.g.tap(t.g.m.notes);
        t.g.run(1000);
        ASSERT_TRUE(t.g.m.pandouble.visible());
        EXPECT_EQ(t.stored("bank"), kStart - kBet + t.win + (coin ? 25 : 5000));
    }
}

// A space press or AUTO ON that landed in a mouse-started game used to play
// a whole second game inside the first.
TEST(MoneySafety, OneGameAtATime)
{
    for (const bool autoplay : {false, true}) {
        SCOPED_TRACE(autoplay ? "AUTO ON" : "space bar");
        Machine t;
        test::queueStops(t.g.platform.draws, t.winning);
        int draws = 0;
        t.g.platform.drawSource = [&draws](int) {
            ++draws;
            return 0;
        };
        t.g.press(t.g.m.pplay[1]);
        if (autoplay) t.g.tap(t.g.m.autoplayon);
        else t.g.key(' ');
        t.g.release(t.g.m.pplay[1]);
        ASSERT_TRUE(t.g.settle());
        EXPECT_EQ(draws, 0);
        EXPECT_EQ(t.g.s().games, 1);
        EXPECT_EQ(t.g.s().bank, kStart - kBet + t.win);
    }
}

// A coin still falling when the options window changes the player is the
// previous player's.
TEST(MoneySafety, AFallingCoinBelongsToThePlayerWhoPutItIn)
{
    Machine t;
    auto& g = t.g;
    g.tap(g.m.coinsin);
    g.tap(g.m.btnoptions);
    g.run(10);
    ASSERT_NE(g.m.options(), nullptr);
    g.platform.post([&g] { g.m.options()->machine_Click(2); });
    g.run(1000);
    EXPECT_EQ(t.stored("bank", 1), kStart + 25);
    EXPECT_EQ(t.stored("amountinvested", 1), 25);
    EXPECT_EQ(t.stored("bank", 2), 0);
    EXPECT_EQ(g.s().bank, 0);
}

} // namespace

namespace {

// Every control of the window pressed, released and clicked, and keys, while
// a game runs: none starts a second game or moves money beyond credit put in. It walks the
// window's own list of controls, so a face added later is pressed too.
TEST(MoneySafety, NoControlActsInsideAGame)
{
    Machine t;
    auto& g = t.g;
    auto& m = g.m;
    int served = 0;
    g.platform.drawSource = [&](int) {
        const int stop = t.winning[static_cast<std::size_t>(served % 5)] - 1;
        if (++served == 5) {
            // Handled once the press has decided the game, during its spin.
            for (machine::Control* c : m.controls()) {
                g.press(*c);
                g.release(*c);
                g.click(*c);
                g.platform.post([&m, c] { m.mouseMove(*c); });
            }
            for (int key : {32, 97, 13}) g.key(key);
        }
        return stop;
    };
    g.tap(m.pplay[1]);
    g.run(100);
    EXPECT_EQ(served, 5);
    EXPECT_EQ(g.s().games, 1);
    // Credit may go in meanwhile (AUTO OFF reopens the note); nothing else.
    EXPECT_EQ(t.stored("bank") - t.stored("amountinvested"), kStart - kBet + t.win);
    EXPECT_EQ(t.stored("bank"), g.s().bank + m.held().sum());
}

} // namespace

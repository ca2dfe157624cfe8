// The history window: five games — a loss, a gamble lost, a gamble collected,
// a feature and a plain win — shown exactly as they were played, with meters
// that balance, and the same after a restart.
#include <gtest/gtest.h>

#include "support/game.h"
#include "support/oracle.h"
#include "support/stops.h"

namespace {

using machine::GambleCard;
using machine::HistoryView;
using test::Game;
using test::Stops;

// One game as the test played it; expectShown derives each game's credit step from these fields as
// win - 20 + feature + gambled, so a gamble that lost the whole win carries gambled = -win.
struct Played {
    Stops stops;
    int win = 0;     // the game's own win
    int feature = 0; // its free games' win
    std::vector<GambleCard> cards;
    int gambled = 0; // what the gamble added (or, negative, took)
};

// Copies the zero-based stops into the oracle's slots 1 to 5; e.g. stops {3, 7, ...} put 3 in
// st[1] and 7 in st[2].
test::OracleStops oracleStops(const Stops& s)
{
    test::OracleStops st;
    for (int k = 1; k <= 5; ++k) st[k] = s[static_cast<std::size_t>(k - 1)];
    return st;
}

// Walks the played games oldest first against the view's list, rebuilding every line pay from the
// oracle and carrying a running credit from startCredit, so each game's creditBefore must equal
// the previous game's creditAfter.
void expectShown(const HistoryView& v, const std::vector<Played>& played, int startCredit)
{
    ASSERT_EQ(v.games.size(), played.size());
    std::int64_t credit = startCredit;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Played& p = played[i];
        // Game i of n sits at index n - 1 - i: with five games the first one played is v.games[4].
        const auto& shown = v.games[played.size() - 1 - i]; // newest first
        SCOPED_TRACE("game " + std::to_string(i + 1));
        const test::OracleGame oracle = test::oraclePaid(oracleStops(p.stops));
        for (int k = 0; k < 5; ++k) EXPECT_EQ(shown.game.stops[static_cast<std::size_t>(k)], p.stops[static_cast<std::size_t>(k)]);
        EXPECT_EQ(shown.game.lines, 20);
        EXPECT_EQ(shown.game.betperline, 1);
        std::vector<int> paid;
        // The oracle's line table is indexed from 1 and linepay from 0, so only linepay takes the
        // line - 1 shift.
        for (int line = 1; line <= 20; ++line) {
            EXPECT_EQ(shown.game.linepay[static_cast<std::size_t>(line - 1)], oracle.lines[static_cast<std::size_t>(line)].pay);
            if (oracle.lines[static_cast<std::size_t>(line)].pay > 0) paid.push_back(line);
        }
        EXPECT_EQ(shown.paidLines, paid);
        EXPECT_EQ(shown.game.gameWin(), p.win);
        EXPECT_EQ(shown.game.feature, p.feature > 0);
        EXPECT_EQ(shown.game.featurewin, p.feature);
        EXPECT_EQ(shown.game.cards, p.cards);
        EXPECT_EQ(shown.game.creditBefore, credit);
        // Each game stakes 20, one credit on 20 lines; e.g. the lost gamble adds win - 20 + 0 -
        // win, a net -20.
        credit += p.win - 20 + p.feature + p.gambled;
        EXPECT_EQ(shown.game.creditAfter, credit);
        // Unlike v.games, v.credits is checked in play order.
        EXPECT_EQ(v.credits[i], credit);
        EXPECT_EQ(shown.symbols[0][1], machine::windowSymbol(1, p.stops[0], 2));
    }
    EXPECT_EQ(v.credit, credit);
    EXPECT_EQ(v.unexplained, 0);
    // totalbet grows by 20 per game, so five games give 100.
    EXPECT_EQ(v.meters.totalbet, 20 * static_cast<int>(played.size()));
}

TEST(HistoryWindow, ShowsEachGameExactlyAndAgainAfterARestart)
{
    Game g;
    g.storePlayer(1, "bank", "1000");
    g.storePlayer(1, "wager", "100000"); // well down: the payout control grants the feature
    g.storePlayer(1, "total", "50000");
    g.storePlayer(1, "currentplayer", "Zoe");
    g.platform.set("lerov", "notice", "autoplay", "-1");
    g.start();

    // Keeping featurecount below 2 keeps these stops from acting as a trigger.
    const Stops losing = *test::findStops(
        [](const test::PaidResult& r) { return r.wins.gamewin == 0 && r.table.featurecount < 2; });
    const Stops winning = *test::findStops(
        [](const test::PaidResult& r) { return r.wins.gamewin >= 10 && r.table.featurecount < 2; });
    const Stops trigger = test::kFeatureTrigger;
    // The oracle's win on 20 lines at 1 per line, the same stake each play makes.
    const int win = test::oraclePaid(oracleStops(winning)).win(20, 1);
    int freeWins = 0;
    // The feature's worth is its 15 free games' wins, taken one by one from the trigger's stops.
    for (int n = 1; n <= 15; ++n) freeWins += test::oracleFreeWin(oracleStops(trigger), n, 20, 1);

    // Queues the stops the next draws return, presses the first bet face and runs the clock ms
    // milliseconds; the feature game passes 400000 so every free game finishes.
    const auto play = [&](const Stops& stops, std::int64_t ms = 8000) {
        test::queueStops(g.platform.draws, stops);
        g.tap(g.m.pplay[1]);
        g.run(ms);
    };
    // The queued draw is drawn - 1, so card 2 queues index 1; clicking the bet then reveals it.
    const auto card = [&](machine::Control& bet, int drawn) {
        g.platform.draws.push_back(drawn - 1);
        g.click(bet);
        g.run(5000);
    };

    std::vector<Played> played;
    play(losing);
    played.push_back({losing, 0, 0, {}, 0});

    play(winning);
    g.tap(g.m.doublebutton);
    g.run(50);
    card(g.m.betred, 2); // clubs: lost
    // Losing the red bet takes the whole win back.
    played.push_back({winning, win, 0, {{'R', 2, false}}, -win});

    play(winning);
    g.tap(g.m.doublebutton);
    g.run(50);
    card(g.m.betred, 1); // hearts: doubled
    // Collecting after one doubling keeps the doubled win, so the gamble added +win.
    g.click(g.m.cancelbet);
    g.run(50);
    played.push_back({winning, win, 0, {{'R', 1, true}}, win});

    play(trigger, 400000);
    // After the free games the machine waits with the feature's win offered; the next play starts
    // from that state.
    ASSERT_EQ(g.m.mode(), machine::Mode::WinOffered);
    played.push_back({trigger, test::oraclePaid(oracleStops(trigger)).win(20, 1), freeWins, {}, 0});

    play(winning);
    played.push_back({winning, win, 0, {}, 0});

    g.menu(g.m.mnuhistory);
    g.run(10);
    ASSERT_TRUE(g.platform.openWindows.count(machine::WindowId::History));
    EXPECT_FALSE(g.m.form.enabled);
    const HistoryView& v = g.m.historyview();
    EXPECT_EQ(v.player, "ZOE");
    expectShown(v, played, 1000);
    EXPECT_EQ(v.meters.featurewins, freeWins);
    // Two gambles each staked the same win: one lost it and one won it.
    EXPECT_EQ(v.meters.gamblestaked, 2 * win);
    EXPECT_EQ(v.meters.gamblelost, win);
    EXPECT_EQ(v.meters.gamblewon, win);
    EXPECT_EQ(v.meters.collected, 2 * win);
    // carried is the 1000 bank the player began with.
    EXPECT_EQ(v.meters.carried, 1000);
    EXPECT_GT(v.runSeconds, 0);
    // runNet is what this run gained: the final credit less the 1000 carried in.
    EXPECT_EQ(v.runNet, v.credit - 1000);
    // settledAt must never rise along the newest-first list.
    for (std::size_t i = 1; i < v.games.size(); ++i)
        EXPECT_GE(v.games[i - 1].game.settledAt, v.games[i].game.settledAt);

    g.platform.perform([&] { g.m.closeWindow(machine::WindowId::History); });
    EXPECT_TRUE(g.m.form.enabled);
    EXPECT_EQ(g.m.mode(), machine::Mode::WinOffered); // the last win is still offered
    g.closeWindow();
    g.run(10);
    // Closing the main window ends the platform, leaving in the store only what was saved.
    ASSERT_TRUE(g.platform.ended());

    Game next;
    // The second machine starts from a copy of the first's store, so only saved state can rebuild
    // the history.
    next.platform.store = g.platform.store;
    next.start();
    next.menu(next.m.mnuhistory);
    next.run(10);
    expectShown(next.m.historyview(), played, 1000);
    EXPECT_EQ(next.m.historyview().meters, v.meters);
    // The meters carry over, but a fresh run has gained nothing yet, so runNet starts at zero.
    EXPECT_EQ(next.m.historyview().runNet, 0);
}

// A store edited by hand so that the credit is no longer what the meters
// account for: the window says by how much.
TEST(HistoryWindow, SaysWhenTheMetersDoNotBalance)
{
    Game g;
    g.storePlayer(1, "bank", "7000");
    g.storePlayer(1, "totalbet", "100");
    g.storePlayer(1, "innotes", "5000");
    g.start();
    g.menu(g.m.mnuhistory);
    g.run(10);
    // With 5000 in notes and 100 bet, the meters account for 4900; a bank of 7000 leaves 2100
    // unexplained.
    EXPECT_EQ(g.m.historyview().unexplained, 7000 - 4900);
}

} // namespace

namespace {

// A game on every bet face, whatever the ladder holds, is recalled after a
// restart with its bet.
TEST(HistoryWindow, EveryBetFacesGameIsRecalledAfterARestart)
{
    const auto nothing = test::findStops([](const test::PaidResult& r) {
        return r.wins.gamewin == 0 && r.table.featurecount < 2;
    });
    ASSERT_TRUE(nothing);
    Game g;
    g.storePlayer(1, "bank", "1000000");
    g.start();
    std::vector<int> bets;
    // Plays one losing game on each bet face from 1 to kBetLevels and records the stake per line
    // each face gave.
    for (int face = 1; face <= machine::kBetLevels; ++face) {
        test::queueStops(g.platform.draws, *nothing);
        g.tap(g.m.pplay[face]);
        ASSERT_TRUE(g.settle());
        bets.insert(bets.begin(), g.s().betperline); // newest first
    }
    g.closeWindow();
    g.run(10);

    Game next;
    next.platform.store = g.platform.store;
    next.start();
    std::vector<int> recalled;
    // history.games is read straight from the restarted state and is compared with bets in the
    // same newest-first order.
    for (const machine::GameRecord& game : next.s().history.games) recalled.push_back(game.betperline);
    EXPECT_EQ(recalled, bets);
}

} // namespace

// What the machine tells the window to draw over the reels, reckoned here
// from the symbols in the window and the pay rules as a player reads them:
// each paid line with the cells of its run and its pay, the paying scatters,
// a big win's number counting with the WIN meter, the feature's end plate,
// and nothing of a win that the gamble lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "reels/paylines.h"
#include "reels/symbols.h"
#include "support/game.h"
#include "support/oracle.h"
#include "support/stops.h"

namespace {

using machine::Party;
using machine::Presentation;
using test::Game;
using test::Stops;

constexpr int kBet = 1; // BET 1 on the twenty lines a player starts with
constexpr int kTotalBet = 20;

test::OracleStops oracleStops(const Stops& st)
{
    test::OracleStops o;
    for (int k = 1; k <= 5; ++k) o[k] = st[static_cast<std::size_t>(k - 1)];
    return o;
}

// Scatters pay the total bet times this, by how many are in the window.
int scatterTimes(int n)
{
    const int times[] = {0, 0, 1, 3, 5, 10};
    return times[std::clamp(n, 0, 5)];
}

// The lines a player sees paid: a run of 3, 4 or 5 from reel 1 covers
// reels 1 up to 3, 4 or 5; a run of 3 or 4 ending on reel 5 (kinds 7, 8)
// covers reels 3 or 2 up to 5.
std::vector<machine::ShownLine> paidLines(const Stops& stops)
{
    const test::OracleGame game = test::oraclePaid(oracleStops(stops));
    std::vector<machine::ShownLine> lines;
    for (int line = 1; line <= 20; ++line) {
        const test::LineResult r = game.lines[static_cast<std::size_t>(line)];
        if (r.pay == 0) continue;
        machine::ShownLine l;
        l.line = line;
        l.pay = r.pay * kBet;
        l.fromRight = r.kind > 5;
        l.firstReel = l.fromRight ? 5 - (r.kind - 4) + 1 : 1;
        l.lastReel = l.fromRight ? 5 : r.kind;
        for (int reel = 1; reel <= 5; ++reel) l.rows[static_cast<std::size_t>(reel - 1)] = machine::paylineRow(line, reel);
        lines.push_back(l);
    }
    return lines;
}

std::int64_t number(const std::string& caption)
{
    std::string digits;
    for (char c : caption)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

struct Shown : ::testing::Test {
    Game g;
    void SetUp() override
    {
        g.storePlayer(1, "bank", "100000");
        g.storePlayer(1, "winroll", "1"); // the win counts up
        g.start();
    }
    void play(const Stops& stops)
    {
        test::queueStops(g.platform.draws, stops);
        g.tap(g.m.pplay[1]);
        g.platform.run(0);
        ASSERT_TRUE(g.platform.runUntil([&] { return g.m.waiting() == machine::Wait::None; }, 60'000));
    }
    Presentation shown() const { return g.m.presentation(); }
};

Stops stopsWhere(const std::function<bool(const test::OracleGame&)>& wanted)
{
    // A fixed walk over the stops, judged by the plain evaluator alone.
    for (int n = 0; n < 22 * 22 * 22 * 22 * 22; ++n) {
        unsigned v = (static_cast<unsigned>(n) * 2654435761u) % (22u * 22 * 22 * 22 * 22);
        Stops s{};
        for (int k = 0; k < 5; ++k) {
            s[static_cast<std::size_t>(k)] = static_cast<int>(v % 22) + 1;
            v /= 22;
        }
        if (wanted(test::oraclePaid(oracleStops(s)))) return s;
    }
    ADD_FAILURE() << "no such stops";
    return {1, 1, 1, 1, 1};
}

int paidLineCount(const test::OracleGame& game, bool onlyFromRight = false)
{
    int n = 0;
    for (int line = 1; line <= 20; ++line) {
        const test::LineResult r = game.lines[static_cast<std::size_t>(line)];
        n += r.pay > 0 && (!onlyFromRight || r.kind > 5);
    }
    return n;
}

TEST_F(Shown, PaidLinesWithTheCellsOfTheirRunAndTheirPayInTheFlashersOrder)
{
    const Stops stops = stopsWhere([](const test::OracleGame& game) {
        return paidLineCount(game) >= 3 && paidLineCount(game, true) >= 1 && game.scatters < 2 && !game.triggers() &&
               game.win(20, kBet) < 50 * kTotalBet;
    });
    play(stops);
    const std::vector<machine::ShownLine> expected = paidLines(stops);
    const Presentation p = shown();
    ASSERT_EQ(p.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(p.lines[i], expected[i]) << "line " << expected[i].line << " shown as line " << p.lines[i].line
                                           << " reels " << p.lines[i].firstReel << ".." << p.lines[i].lastReel
                                           << " pay " << p.lines[i].pay;
    }
    EXPECT_TRUE(p.scatterCells.empty());
    EXPECT_EQ(p.party.kind, Party::None);
    EXPECT_FALSE(p.winLost);

    // The line whose tag shows goes round the paid lines in ascending order,
    // each for a while.
    std::vector<int> seen;
    for (int t = 0; t < 2 * static_cast<int>(expected.size()) * 9 + 9; ++t) {
        const int now = shown().flashLine;
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        g.platform.run(200);
    }
    ASSERT_GE(seen.size(), expected.size() + 1);
    std::size_t at = 0;
    while (at < expected.size() && expected[at].line != seen.front()) ++at;
    ASSERT_LT(at, expected.size()) << "flash line " << seen.front() << " did not win";
    for (const int line : seen) {
        EXPECT_EQ(line, expected[at].line);
        at = (at + 1) % expected.size();
    }
}

TEST_F(Shown, PayingScattersAreFramedWithTheirPay)
{
    const Stops stops =
        stopsWhere([](const test::OracleGame& game) { return game.scatters >= 3 && !game.triggers(); });
    play(stops);
    std::set<int> cells;
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (machine::windowSymbol(reel, stops[static_cast<std::size_t>(reel - 1)], row) == machine::Scatter)
                cells.insert(machine::cellNumber(reel, row));
    const Presentation p = shown();
    EXPECT_EQ(std::set<int>(p.scatterCells.begin(), p.scatterCells.end()), cells);
    EXPECT_EQ(p.scatterCells.size(), cells.size());
    EXPECT_EQ(p.scatterPay, scatterTimes(static_cast<int>(cells.size())) * kTotalBet);
}

TEST_F(Shown, ABigWinsNumberIsTheWinMetersCountThenItGoes)
{
    const Stops stops = stopsWhere([](const test::OracleGame& game) {
        return game.win(20, kBet) >= 50 * kTotalBet && game.scatters < 2 && !game.triggers();
    });
    const std::int64_t win = test::oraclePaid(oracleStops(stops)).win(20, kBet);
    const Party kind = win >= 500 * kTotalBet ? Party::MegaWin : win >= 150 * kTotalBet ? Party::SuperWin : Party::BigWin;
    play(stops);
    std::int64_t last = -1;
    int steps = 0;
    for (; steps < 10'000 && g.m.Timerwincounter.enabled(); ++steps) {
        const Presentation p = shown();
        ASSERT_EQ(p.party.kind, kind);
        ASSERT_EQ(p.party.total, win);
        const std::int64_t meter = number(g.m.LABWIN.caption());
        if (meter >= 0) {
            EXPECT_EQ(p.party.amount, meter) << "the WIN meter reads " << g.m.LABWIN.caption();
        }
        // Once counting (the meter shows the whole win until its first tick),
        // the number only grows.
        if (last >= 0) {
            EXPECT_GE(p.party.amount, last);
        }
        if (last >= 0 || p.party.amount < win) last = p.party.amount;
        g.platform.run(10);
    }
    EXPECT_GT(steps, 3) << "the win did not count up";
    EXPECT_EQ(shown().party.amount, win);
    EXPECT_EQ(number(g.m.LABWIN.caption()), win);
    // It ends on the machine's clock; the win's lines stay.
    g.platform.run(8000);
    EXPECT_EQ(shown().party.kind, Party::None);
    EXPECT_FALSE(shown().lines.empty());
}

TEST_F(Shown, TheGambleTakesTheWinOffTheReelsAndALossLeavesNothingOfIt)
{
    const Stops stops = stopsWhere([](const test::OracleGame& game) {
        return paidLineCount(game) >= 1 && game.scatters >= 2 && !game.triggers();
    });
    play(stops);
    g.platform.run(500);
    ASSERT_FALSE(shown().lines.empty());
    ASSERT_FALSE(shown().scatterCells.empty());
    g.platform.run(8000); // the count-up done and the win offered
    g.tap(g.m.doublebutton);
    g.platform.run(0);
    ASSERT_TRUE(g.m.pandouble.shown());
    // The win is now the stake: nothing of it over the reels, and no cell
    // blinking beside the panel.
    for (int t = 0; t < 20; ++t) {
        const Presentation p = shown();
        EXPECT_TRUE(p.lines.empty() && p.scatterCells.empty() && p.party.kind == Party::None);
        for (const machine::Control& cover : g.m.flasher) EXPECT_FALSE(cover.shown()) << "cell " << cover.index();
        g.platform.run(100);
    }
    g.platform.draws.push_back(1); // clubs: red loses
    g.click(g.m.betred);
    ASSERT_TRUE(g.settle());
    const Presentation p = shown();
    EXPECT_TRUE(p.winLost);
    EXPECT_TRUE(p.lines.empty());
    EXPECT_TRUE(p.scatterCells.empty());
    EXPECT_EQ(p.party.kind, Party::None);
    for (const machine::Control& cover : g.m.flasher) EXPECT_FALSE(cover.shown()) << "cell " << cover.index();
}

TEST(ShownFeature, ItsEndIsAPlateWithTheWholeWinningsAfterACounterThatCountsWithTheWinMeter)
{
    Game g;
    // A player well down on the machine: the payout control grants.
    g.storePlayer(1, "bank", "1000");
    g.storePlayer(1, "wager", "100000");
    g.storePlayer(1, "total", "50000");
    g.start();
    const Stops trigger{20, 5, 9, 12, 18}; // the wild on reel 1, a marked cowrie on reel 5
    const test::OracleStops o = oracleStops(trigger);
    std::int64_t whole = test::oraclePaid(o).win(20, kBet);
    for (int n = 1; n <= 15; ++n) whole += test::oracleFreeWin(o, n, 20, kBet);
    test::queueStops(g.platform.draws, trigger);
    g.tap(g.m.pplay[1]);

    int lastGame = -1;
    bool counterShown = false;
    const bool ended = g.platform.runUntil(
        [&] {
            const Presentation p = g.m.presentation();
            if (p.freeGame >= 0) {
                counterShown = true;
                EXPECT_GE(p.freeGame, lastGame);
                lastGame = p.freeGame;
                const std::int64_t meter = number(g.m.LABWIN.caption());
                if (p.freeGame >= 1 && meter >= 0) {
                    EXPECT_EQ(p.featureWin, meter) << "free game " << p.freeGame;
                }
            }
            return p.party.kind == Party::FeatureWin;
        },
        600'000);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(counterShown);
    EXPECT_EQ(lastGame, 15);
    const Presentation p = g.m.presentation();
    EXPECT_EQ(p.party.amount, whole);
    EXPECT_EQ(p.party.total, whole);
    EXPECT_EQ(p.party.emphasis, whole < 25 * kTotalBet ? 1 : whole < 100 * kTotalBet ? 2 : 3);
    EXPECT_EQ(p.freeGame, -1);
    EXPECT_EQ(number(g.m.LABWIN.caption()), whole) << "the plate and the WIN meter agree";
    // The plate stays until the player goes on; the next game takes it away.
    g.platform.run(10'000);
    EXPECT_EQ(g.m.presentation().party.kind, Party::FeatureWin);
    g.tap(g.m.pplay[1]);
    g.platform.run(0);
    EXPECT_EQ(g.m.presentation().party.kind, Party::None);
}

TEST(ShownParties, ByTheWinAgainstTheTotalBet)
{
    const struct {
        std::int64_t win, bet;
        Party paid;
        int feature;
    } cases[] = {{49 * 20, 20, Party::None, 2},    {50 * 20, 20, Party::BigWin, 2},  {149, 1, Party::BigWin, 3},
                 {150, 1, Party::SuperWin, 3},     {499 * 5, 5, Party::SuperWin, 3}, {500 * 5, 5, Party::MegaWin, 3},
                 {24 * 20, 20, Party::None, 1},    {25 * 20, 20, Party::None, 2},    {1000, 0, Party::None, 1},
                 {0, 20, Party::None, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(machine::partyOf(c.win, c.bet), c.paid) << c.win << " on " << c.bet;
        EXPECT_EQ(machine::featureEmphasis(c.win, c.bet), c.feature) << c.win << " on " << c.bet;
    }
}

} // namespace

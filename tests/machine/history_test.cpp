// The recent games in the store: their text form reads back exactly, and text
// that is not such a record (a hand-edited or damaged store) gives none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "players/history.h"
#include "reels/reeldata.h"

namespace {

using machine::GameRecord;

GameRecord sample()
{
    GameRecord g;
    g.settledAt = 1765500000;
    g.stops = {20, 5, 9, 12, 18};
    g.lines = 20;
    g.betperline = 3;
    g.linepay[2] = 15;
    g.linepay[19] = 90;
    g.scatterwin = 60;
    g.feature = true;
    g.featurewin = 0;
    g.cards = {{'R', 1, true}, {'3', 2, false}};
    g.creditBefore = 1000;
    g.creditAfter = -5; // a hand-edited store may hold anything the numbers allow
    return g;
}

TEST(HistoryText, ReadsBackExactly)
{
    const GameRecord g = sample();
    EXPECT_EQ(machine::gameText(g), "t=1765500000 stops=20.5.9.12.18 lines=20 bet=3 pays=3:15/20:90 scatter=60 "
                                    "feature=0 cards=R1+/32- before=1000 after=-5");
    EXPECT_EQ(machine::parseGame(machine::gameText(g)), g);
    GameRecord plain;
    plain.stops = {1, 1, 1, 1, 1};
    plain.lines = 1;
    plain.betperline = 1;
    EXPECT_EQ(machine::parseGame(machine::gameText(plain)), plain);
}

TEST(HistoryText, RefusesWhatIsNotARecord)
{
    const std::string good = machine::gameText(sample());
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const std::string bad[] = {
        "",
        "t=1",
        with("stops=20.5.9.12.18", "stops=20.5.9.12"),
        with("stops=20.5.9.12.18", "stops=23.5.9.12.18"),
        with("stops=20.5.9.12.18", "stops=0.5.9.12.18"),
        with("lines=20", "lines=21"),
        with("bet=3", "bet=x"),
        with("pays=3:15/20:90", "pays=3:15/3:90"),
        with("pays=3:15/20:90", "pays=3:15//20:90"),
        with("pays=3:15/20:90", "pays=0:15"),
        with("cards=R1+/32-", "cards=X1+"),
        with("cards=R1+/32-", "cards=R5+"),
        with("cards=R1+/32-", "cards=R1*"),
        with("before=1000", "before=1000 before=1"),
        with("after=-5", "after=-5 colour=red"),
        with("t=1765500000", "t=-1"),
        with("t=1765500000 ", "t=1765500000  "),
        with("scatter=60", "scatter=99999999999999999999"),
        good + "\n",
    };
    for (const std::string& text : bad) EXPECT_FALSE(machine::parseGame(text).has_value()) << "\"" << text << "\"";
}

// Whatever the game can play, its record reads back: every bet on the ladder,
// every line setting, every stop of every reel, a pay on every payline, every
// ace on every bet; one past the game's tables does not read. The limits are
// the game's tables, so a longer ladder or more lines read back as well.
TEST(HistoryText, EveryGameTheTablesAllowReadsBackAndNothingPast)
{
    const auto readsBack = [](const GameRecord& g) {
        const auto back = machine::parseGame(machine::gameText(g));
        return back && *back == g;
    };
    // Every value of a table in one field of the record; returns the largest.
    const auto everyValue = [&](const auto& table, std::int16_t GameRecord::*field, const char* what) {
        int top = 0;
        for (const int value : table) {
            GameRecord g = sample();
            g.*field = static_cast<std::int16_t>(value);
            EXPECT_TRUE(readsBack(g)) << what << " " << value;
            top = std::max(top, value);
        }
        return top;
    };
    const int topBet = everyValue(machine::reeldata::kBetLadder, &GameRecord::betperline, "bet");
    const int topLines = everyValue(machine::reeldata::kLineSettings, &GameRecord::lines, "lines");
    for (std::size_t reel = 0; reel < machine::kReels; ++reel)
        for (int stop = 1; stop <= machine::kStops; ++stop) {
            GameRecord g = sample();
            g.stops[reel] = static_cast<std::int16_t>(stop);
            EXPECT_TRUE(readsBack(g)) << "reel " << reel + 1 << " stop " << stop;
        }
    GameRecord everyLine = sample();
    everyLine.linepay.fill(7);
    EXPECT_TRUE(readsBack(everyLine));
    GameRecord everyCard = sample();
    everyCard.cards.clear();
    for (const char bet : std::string("RB") + std::string("1234").substr(0, machine::kSuits))
        for (int ace = 1; ace <= machine::kSuits; ++ace) everyCard.cards.push_back({bet, static_cast<std::int8_t>(ace), ace % 2 == 0});
    EXPECT_TRUE(readsBack(everyCard));

    GameRecord past = sample();
    past.betperline = static_cast<std::int16_t>(topBet + 1);
    EXPECT_FALSE(machine::parseGame(machine::gameText(past))) << "bet " << topBet + 1;
    past = sample();
    past.lines = static_cast<std::int16_t>(topLines + 1);
    EXPECT_FALSE(machine::parseGame(machine::gameText(past))) << "lines " << topLines + 1;
    past = sample();
    past.stops[2] = machine::kStops + 1;
    EXPECT_FALSE(machine::parseGame(machine::gameText(past)));
}

TEST(HistoryText, CreditsAreAListOfNumbersOrNothing)
{
    EXPECT_EQ(machine::parseCredits("1000 980 -20 5000"), (std::deque<std::int64_t>{1000, 980, -20, 5000}));
    EXPECT_EQ(machine::creditsText({1000, 980}), "1000 980");
    EXPECT_TRUE(machine::parseCredits("1000 x 5").empty());
    EXPECT_TRUE(machine::parseCredits("1000  5").empty());
    EXPECT_TRUE(machine::parseCredits("").empty());
    std::string many;
    for (int i = 0; i < 600; ++i) many += (i ? " " : "") + std::to_string(i);
    const auto kept = machine::parseCredits(many);
    ASSERT_EQ(kept.size(), machine::History::kCredits);
    EXPECT_EQ(kept.front(), 100); // the newest 500
}

} // namespace

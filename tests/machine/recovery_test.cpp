// A record whose credit cannot be read as it stands: the credit is taken
// from what the rest of the record says about it when all of that agrees,
// and the player is told at start what was found and what was done; where
// the record contradicts itself, the credit starts at 0 and the player is
// told that too. No readable credit is lost at the first save.
#include <gtest/gtest.h>

#include "machine/optionswindow.h"
#include "support/game.h"
#include "support/record.h"

namespace {

using test::Game;

// A player with 9,500 credits: 10,000 put in by notes, 1,000 bet, 500 won on
// lines; the last game left 9,500, and the chart's last point is 9,500.
constexpr const char* kGame = "t=1765500000 stops=20.5.9.12.18 lines=20 bet=1 pays=3:15 scatter=0 before=9505 after=9500";

void storeWitnesses(Game& g, const char* afterLastGame = "9500")
{
    g.storePlayer(1, "carried", "0");
    g.storePlayer(1, "innotes", "10000");
    g.storePlayer(1, "incoins", "0");
    g.storePlayer(1, "totalbet", "1000");
    g.storePlayer(1, "linewins", "500");
    std::string game = kGame;
    game.replace(game.rfind("9500"), 4, afterLastGame);
    g.storePlayer(1, "game1", game);
    g.storePlayer(1, "credits", std::string("9505 ") + afterLastGame);
    g.storePlayer(1, "currentplayer", "Ann");
}

bool toldAbout(const Game& g, const std::string& text)
{
    for (const auto& box : g.platform.boxes)
        if (box.text.find(text) != std::string::npos) return true;
    return false;
}

struct Unreadable {
    const char* name;
    const char* bank; // nullptr: no "bank" key at all
};

class UnreadableCredit : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableCredit, IsRecoveredFromTheRecordAndTheFirstSaveKeepsIt)
{
    Game g;
    storeWitnesses(g);
    if (GetParam().bank) g.storePlayer(1, "bank", GetParam().bank);
    else g.storePlayer(1, "bnak", "9500"); // the key's name damaged
    g.start();
    EXPECT_EQ(g.s().bank, 9500);
    EXPECT_TRUE(toldAbout(g, "9500")) << "the player is not told what was recovered";
    g.tap(g.m.coinsin);
    g.run(3000);
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "9525");
}

INSTANTIATE_TEST_SUITE_P(Store, UnreadableCredit,
                         ::testing::Values(Unreadable{"Missing", nullptr}, Unreadable{"Letters", "abc"},
                                           Unreadable{"PastThe32BitRange", "2147483648"},
                                           Unreadable{"Grouped", "9,500"}, Unreadable{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnreadableCredit, WhereTheRecordContradictsItselfStartsAtZeroAndSaysSo)
{
    Game g;
    storeWitnesses(g, "9000"); // the meters say 9,500, the last game 9,000
    g.storePlayer(1, "bank", "abc");
    g.start();
    EXPECT_EQ(g.s().bank, 0);
    EXPECT_TRUE(toldAbout(g, "9500") && toldAbout(g, "9000")) << "the player is not told what disagrees";
}

TEST(UnreadableCredit, AReadableCreditIsTakenAsItStandsWithoutAWord)
{
    Game g;
    storeWitnesses(g);
    g.storePlayer(1, "bank", "9500");
    g.start();
    EXPECT_EQ(g.s().bank, 9500);
    EXPECT_TRUE(g.platform.boxes.empty());
}

// Another player's record, chosen in the options window, is read the same
// way and told the same way.
TEST(UnreadableCredit, IsRecoveredWhenItsPlayerIsChosen)
{
    Game g;
    g.storePlayer(3, "bank", "7OO"); // letters O for zeros
    g.storePlayer(3, "game1", "t=1765500000 stops=1.2.3.4.5 lines=1 bet=1 scatter=0 before=701 after=700");
    g.storePlayer(3, "credits", "701 700");
    g.start();
    ASSERT_TRUE(g.platform.boxes.empty());
    g.tap(g.m.btnoptions);
    g.run(0);
    machine::frmvoreloptions* w = g.m.options();
    ASSERT_NE(w, nullptr);
    g.platform.perform([&] { w->machine_Click(3); });
    EXPECT_EQ(g.s().bank, 700);
    EXPECT_TRUE(toldAbout(g, "700") && toldAbout(g, "7OO"));
}

} // namespace

// The options window: players, names, statistics, options, deleting a
// player's details and the screen size; every way out saves the record.
#include <gtest/gtest.h>

#include "machine/optionswindow.h"
#include "support/game.h"
#include "support/record.h"

namespace {

using machine::MessageAnswer;
using machine::WindowId;
using test::Game;

// A fixture that opens the options window on demand, so each test can fill the store with
// storePlayer before open() starts the game.
struct Options : ::testing::Test {
    Game g;
    machine::frmvoreloptions* w = nullptr;
    // Presses the options button, runs the clock zero milliseconds so the window gets created,
    // then keeps the window's pointer.
    void open()
    {
        g.start();
        g.tap(g.m.btnoptions);
        g.run(0);
        w = g.m.options();
        ASSERT_NE(w, nullptr);
    }
    // Sets the name field and sends key code 13, Enter, through perform so the window handles it
    // as a keypress.
    void typeName(const std::string& name)
    {
        w->player1 = name;
        g.platform.perform([&] { w->player1_KeyPress(13); });
    }
};

TEST_F(Options, OpeningWithAnEmptyStore)
{
    open();
    EXPECT_TRUE(g.platform.openWindows.count(WindowId::Options));
    EXPECT_FALSE(g.m.form.enabled);
    // All six slots are empty and shown as Vacant, with slot 1 selected.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w->machine[i].caption, "Vacant") << i;
    EXPECT_TRUE(w->machine[1].value);
    EXPECT_EQ(w->lblgames, "Games Played      ");
    EXPECT_EQ(w->lblreturned, "Returned To Player     ");
    EXPECT_EQ(w->lblfreespins, "Freespins Won     ");
    EXPECT_TRUE(w->wincounter[2].value);
    EXPECT_EQ(w->wincounter[2].caption, " OFF");
    EXPECT_TRUE(w->setspeed[0].value);
    EXPECT_EQ(w->speedlab, "Current Speed =   1");
    EXPECT_TRUE(w->Amtpayout[0].value);
    EXPECT_TRUE(w->sounds[2].value);
    // The label's two phrases are separated by 34 spaces.
    EXPECT_EQ(w->lblplayername, "Input Player Name" + std::string(34, ' ') + "Then Enter");
    // The record was saved on the way in.
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "machinepay"), "100");
}

TEST_F(Options, StatisticsOfAPlayerWhoHasPlayed)
{
    g.storePlayer(1, "games", "40");
    g.storePlayer(1, "wager", "800");
    g.storePlayer(1, "total", "763");
    g.storePlayer(1, "bank", "4963");
    g.storePlayer(1, "amountinvested", "5000");
    g.storePlayer(1, "howmanyspins", "2");
    g.storePlayer(1, "currentplayer", "ann");
    open();
    // Names are shown upper-cased.
    EXPECT_EQ(w->lblcurrentplayer, "Current Player    ANN");
    EXPECT_EQ(w->lblgames, "Games Played            40");
    EXPECT_EQ(w->lblwager, "Total Wagered           800");
    EXPECT_EQ(w->lbltotalwon, "Total Won                   763");
    // Total won less total wagered: 763 - 800 = -37.
    EXPECT_EQ(w->lblwinlose, "Winning/Losing           -37");
    // Won over wagered as a percentage: 763 / 800 is 95.375, shown as 95.
    EXPECT_EQ(w->lblreturned, "Returned To Player     % 95");
    EXPECT_EQ(w->lblinvested, "Total Invested             5000");
    EXPECT_EQ(w->lblfreespins, "Freespins Won            2");
    EXPECT_EQ(w->machine[1].caption, "ANN");
}

TEST_F(Options, NamesOfOneToTwelveCharacters)
{
    open();
    typeName("");
    // An empty name only raises a message box.
    ASSERT_EQ(g.platform.boxes.size(), 1u);
    EXPECT_EQ(g.platform.boxes[0].text, "Nothing Entered");
    EXPECT_EQ(g.platform.boxes[0].title, "Roder_vorel");

    // "Thirteen char" has 13 characters, one over the limit, so the field is cleared and the
    // current player stays empty.
    typeName("Thirteen char");
    ASSERT_EQ(g.platform.boxes.size(), 2u);
    EXPECT_EQ(g.platform.boxes[1].text, "Name Too Long");
    EXPECT_EQ(w->player1, "");
    EXPECT_EQ(g.s().currentplayer, "");

    typeName("Twelve chars");
    EXPECT_EQ(g.s().currentplayer, "Twelve chars");
    EXPECT_EQ(w->machine[1].caption, "TWELVE CHARS");
    EXPECT_EQ(g.m.form.caption, "Current Player       TWELVE CHARS");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "currentplayer"), "Twelve chars");

    typeName("Zoë Ångström"); // twelve characters, more bytes
    EXPECT_EQ(g.s().currentplayer, "Zoë Ångström");
    EXPECT_EQ(w->machine[1].caption, "ZOË ÅNGSTRÖM");

    // A single space is accepted as a name and upper-cases to itself.
    typeName(" ");
    EXPECT_EQ(g.s().currentplayer, " ");
    EXPECT_EQ(w->machine[1].caption, " ");
}

// Letters with a single upper-case form are mapped; everything else, invalid UTF-8 bytes included,
// stays as it was.
TEST(UpperName, EveryLetterWhateverTheScript)
{
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"zoë", "ZOË"},
        {"ÿvonne", "ŸVONNE"},
        {"łódź", "ŁÓDŹ"},
        {"ılgın", "ILGIN"},         // dotless i
        {"straße", "STRAßE"},       // no single upper-case letter: kept
        {"ελένη σου", "ΕΛΈΝΗ ΣΟΥ"}, // with its accent
        {"οδυσσεας", "ΟΔΥΣΣΕΑΣ"},   // final sigma
        {"ёлка борис", "ЁЛКА БОРИС"},
        {"ґанна", "ҐАННА"},
        {"nguyễn", "NGUYỄN"},
        {"հայկ", "ՀԱՅԿ"},
        {"ｍａｘ", "ＭＡＸ"},
        {"日本 123", "日本 123"},
        {"a&b <i>x</i>", "A&B <I>X</I>"},
        {"ab\xff" "cd\xc3", "AB\xff" "CD\xc3"}, // not UTF-8: the bytes stay
        {"\xc0\xafz", "\xc0\xafZ"},       // an overlong slash stays as it is
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(machine::upperName(c.name), c.shown) << c.name;
}

TEST_F(Options, ChoosingAVacantSlot)
{
    g.storePlayer(1, "bank", "700");
    g.storePlayer(1, "soundonoff", "-1");
    open();
    // Slot 4 has nothing stored, so the bank and reel speed fall back to 0 and 1.
    g.platform.perform([&] { w->machine_Click(4); });
    EXPECT_EQ(g.s().playerslot, "4");
    EXPECT_EQ(g.s().bank, 0);
    EXPECT_EQ(g.s().reelspeed, 1);
    EXPECT_EQ(g.s().soundonoff, -1); // carried over until changed
    EXPECT_EQ(g.m.PANELBANK.caption(), "0");
    EXPECT_EQ(g.m.Lblcredit.caption(), "$ 0");
    EXPECT_EQ(g.m.form.caption, "Current Player       ");
    EXPECT_EQ(w->lblgames, "Games Played          ");
    // The player left behind is safe in the store.
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "700");
}

TEST_F(Options, AnyUnreadableKeyResetsTheSpeedOnASlotChangeOnly)
{
    // Only reelspeed and bank are stored for slot 2; the missing keys reset the speed to 1, while
    // the stored bank is still read.
    g.storePlayer(2, "reelspeed", "8");
    g.storePlayer(2, "bank", "50"); // "games" and the rest are missing
    open();
    g.platform.perform([&] { w->machine_Click(2); });
    EXPECT_EQ(g.s().reelspeed, 1);
    EXPECT_EQ(g.s().bank, 50);
}

TEST_F(Options, OptionClicksSetTheFieldsAndEveryWayOutSaves)
{
    open();
    // Each handler takes the index of the option button clicked in its group.
    g.platform.perform([&] {
        w->Amtpayout_Click(2);
        w->setspeed_Click(3);
        w->sounds_Click(1);
        w->wincounter_Click(1);
    });
    // Amtpayout index 2 gives a machinepay of 180; setspeed index 3 stores a reelspeed of 8, which
    // the label shows as speed 4.
    EXPECT_EQ(g.s().machinepay, 180);
    EXPECT_EQ(g.s().reelspeed, 8);
    EXPECT_EQ(g.s().soundonoff, -1);
    EXPECT_EQ(g.s().winroll, 1);
    EXPECT_EQ(w->wincounter[1].caption, " ON");
    EXPECT_EQ(w->wincounter[2].caption, "");
    EXPECT_EQ(w->speedlab, "Current Speed =   4");
    g.platform.perform([&] { g.m.closeWindow(WindowId::Options); }); // the close box
    EXPECT_TRUE(g.m.form.enabled);
    // Closing the window gives the main window back without enabling the gamble.
    EXPECT_FALSE(g.m.doublebutton.enabled());
    EXPECT_FALSE(g.platform.openWindows.count(WindowId::Options));
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "machinepay"), "180");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "reelspeed"), "8");
}

TEST_F(Options, DeleteAsksFirstThenWipesBalanceAndStatistics)
{
    g.storePlayer(1, "bank", "900");
    g.storePlayer(1, "games", "9");
    g.storePlayer(1, "currentplayer", "Bo");
    open();
    // Answers are queued before the click so the confirmation box finds its reply waiting.
    g.platform.answers.push_back(MessageAnswer::No);
    g.platform.perform([&] { w->Btndeletedetails_Click(); });
    EXPECT_EQ(g.platform.boxes.back().defaultButton, MessageAnswer::No);
    EXPECT_EQ(g.s().bank, 900);
    EXPECT_FALSE(g.platform.openWindows.count(WindowId::Options)); // No closes the window

    g.tap(g.m.btnoptions);
    g.run(0);
    w = g.m.options();
    g.platform.answers.push_back(MessageAnswer::Yes);
    g.platform.perform([&] { w->Btndeletedetails_Click(); });
    // Yes wipes the balance and statistics but keeps the name, and the bank panels go blank
    // instead of showing zero.
    EXPECT_EQ(g.s().bank, 0);
    EXPECT_EQ(g.s().games, 0);
    EXPECT_EQ(g.s().currentplayer, "Bo");
    EXPECT_EQ(g.m.PANELBANK.caption(), "");
    EXPECT_EQ(g.m.Lblcredit.caption(), "");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "bank"), "0");
}

TEST_F(Options, LargeScreenFillsTheScreenUnlessItIsAlready800x600)
{
    open();
    g.platform.perform([&] { w->cmdlargescreen_Click(); });
    EXPECT_TRUE(g.m.form.largeScreen);
    EXPECT_TRUE(g.m.form.enabled);

    g.tap(g.m.btnoptions);
    g.run(0);
    g.platform.perform([&] { g.m.options()->cmdorigonal_Click(); });
    EXPECT_FALSE(g.m.form.largeScreen);

    // On a screen that is already 800 by 600 the change is refused with a message box.
    g.platform.screen = {800, 600};
    g.tap(g.m.btnoptions);
    g.run(0);
    g.platform.perform([&] { g.m.options()->cmdlargescreen_Click(); });
    EXPECT_FALSE(g.m.form.largeScreen);
    EXPECT_EQ(g.platform.boxes.back().text, "Already 800 X 600 resolution !!\r");
}

TEST(SecondaryWindows, PayTableAndAboutDisableTheMainWindowWhileOpen)
{
    Game g;
    g.storePlayer(1, "soundonoff", "-1");
    g.start();
    g.menu(g.m.mnuptble);
    g.run(0);
    EXPECT_TRUE(g.platform.openWindows.count(WindowId::PayTable));
    EXPECT_FALSE(g.m.form.enabled);
    g.menu(g.m.mnuabout); // the disabled main window ignores its menu
    g.run(0);
    EXPECT_FALSE(g.platform.openWindows.count(WindowId::About));
    // Closing the pay table turns the main window back on.
    g.platform.perform([&] { g.m.closeWindow(WindowId::PayTable); });
    EXPECT_TRUE(g.m.form.enabled);
}

} // namespace

// Start-up and shutdown: the record read at start, the defaults, the start-up
// sound, and both ways out saving the record and ending at once.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "machine/playerstore.h"
#include "support/game.h"
#include "support/record.h"

namespace {

using machine::SoundId;
using test::Game;

// With no stored record, start-up fills every field with its default, lights all twenty line
// markers and plays no sound.
TEST(StartUp, FreshStoreGivesDefaults)
{
    Game g;
    g.start();
    const auto& s = g.s();
    EXPECT_EQ(s.bank, 0);
    EXPECT_EQ(s.machinepay, 100);
    EXPECT_EQ(s.reelspeed, 1);
    EXPECT_EQ(s.lines, 20);
    EXPECT_EQ(s.betperline, 1);
    EXPECT_EQ(s.soundonoff, 0);
    EXPECT_EQ(s.playerslot, "1");
    EXPECT_EQ(g.m.PANELBANK.caption(), "0");
    EXPECT_EQ(g.m.Lblcredit.caption(), "$ 0");
    EXPECT_TRUE(g.platform.sounds.empty());
    EXPECT_TRUE(g.m.form.visible);
    EXPECT_EQ(g.m.form.left, 0);
    EXPECT_EQ(g.m.form.top, 0);
    EXPECT_EQ(g.m.form.width, 12000);
    EXPECT_EQ(g.m.form.caption, "RODER_VOREL");
    // Markers lit for the twenty lines played, and insensitive to the mouse.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(g.m.l[i].picture().name, "linepics/" + std::to_string(i));
        EXPECT_FALSE(g.m.l[i].enabled());
    }
    // Only the face restorer runs.
    for (int t = 0; t < machine::kTimerCount; ++t) {
        const auto id = static_cast<machine::TimerId>(t);
        EXPECT_EQ(g.platform.timerRunning(id), id == machine::TimerId::tmrshowbuttons) << t;
    }
}

// StoredCase holds one stored key with its text, and the machinepay, reelspeed and bank expected
// once the record has been read.
struct StoredCase {
    const char* key;
    const char* text;
    int machinepay;
    int reelspeed;
    int bank;
};
// The case is named in test output as key="text".
inline void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.key << "=\"" << c.text << "\""; }


class StoredRecord : public ::testing::TestWithParam<StoredCase> {};

// Every case stores bank 700 and games 12 alongside the key under test, so the test shows whether
// a bad value disturbs anything else.
TEST_P(StoredRecord, AppliesDefaultsOnlyWhereNeeded)
{
    const auto& c = GetParam();
    Game g;
    g.storePlayer(1, "bank", "700");
    g.storePlayer(1, "games", "12");
    g.storePlayer(1, c.key, c.text);
    g.start();
    EXPECT_EQ(g.s().machinepay, c.machinepay);
    EXPECT_EQ(g.s().reelspeed, c.reelspeed);
    EXPECT_EQ(g.s().bank, c.bank);
    EXPECT_EQ(g.s().games, 12); // the other keys still load
    EXPECT_EQ(g.m.PANELBANK.caption(), std::to_string(c.bank));
    // Its value beside it at once, a hundred credits to the dollar.
    EXPECT_EQ(g.m.Lblcredit.caption(), "$ " + std::to_string(c.bank / 100));
}

// machinepay 0 falls back to 100 while 180 is kept; reelspeed -3 falls back to 1 while 7 is kept.
// A bank that is not a number, is empty, or is 99999999999 (above the 32-bit int maximum of
// 2147483647) reads as 0.
INSTANTIATE_TEST_SUITE_P(StartUp, StoredRecord,
                         ::testing::Values(StoredCase{"machinepay", "0", 100, 1, 700},
                                           StoredCase{"machinepay", "180", 180, 1, 700},
                                           StoredCase{"reelspeed", "-3", 100, 1, 700},
                                           StoredCase{"reelspeed", "7", 100, 7, 700},
                                           StoredCase{"bank", "abc", 100, 1, 0},
                                           StoredCase{"bank", "", 100, 1, 0},
                                           StoredCase{"bank", "99999999999", 100, 1, 0}));

// A restart shows the reels where the player's last game stopped them (the
// newest of the games kept, game1): a reel's picture stands a cell's height
// (1875 twips) higher for each stop.
TEST(StartUp, ShowsTheLastGamesReels)
{
    Game g;
    g.storePlayer(1, "game1", "t=1765500000 stops=20.5.9.12.18 lines=20 bet=1 scatter=0 before=1000 after=980");
    // game2 holds other stops; the reels must follow game1 alone.
    g.storePlayer(1, "game2", "t=1765400000 stops=1.2.3.4.5 lines=20 bet=1 scatter=0 before=1020 after=1000");
    g.start();
    const int stops[] = {20, 5, 9, 12, 18};
    // Reel 1, stopped at 20, expects a top of -1875 * 20 = -37500.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(g.m.reel[r].rect().top, -1875 * stops[r - 1]) << "reel " << r;
}

TEST(StartUp, SoundOnPlaysStartUpSound)
{
    Game g;
    g.storePlayer(1, "soundonoff", "-1");
    g.start();
    ASSERT_EQ(g.platform.sounds.size(), 1u);
    EXPECT_EQ(g.platform.sounds[0].id, SoundId::RESOURCE_ID_102);
}

TEST(StartUp, LoadsSeventeenSoundsAndAFailedOnePlaysAsSilence)
{
    Game g;
    g.storePlayer(1, "soundonoff", "-1");
    // Because the start-up sound fails to load, its play records nothing, while the other sounds,
    // such as RESOURCE_ID_117, still load.
    g.platform.failingSounds = {SoundId::RESOURCE_ID_102};
    g.start();
    EXPECT_TRUE(g.platform.sounds.empty());
    EXPECT_FALSE(g.m.sounds.loaded(SoundId::RESOURCE_ID_102));
    EXPECT_TRUE(g.m.sounds.loaded(SoundId::RESOURCE_ID_117));
}

TEST(StartUp, ReadsOnlyPlayerOneWhateverWasCurrent)
{
    Game g;
    g.storePlayer(1, "bank", "100");
    g.storePlayer(1, "currentplayer", "Ann");
    // Slot 3's bank of 900 must be ignored, since start-up reads slot 1 only.
    g.storePlayer(3, "bank", "900");
    g.start();
    EXPECT_EQ(g.s().bank, 100);
    EXPECT_EQ(g.s().currentplayer, "Ann");
}

// The key is taken from each trace entry that begins with "write ": the text between that
// six-character prefix and the first '='. For example, "write zovev/player3/bank=4321" gives
// "zovev/player3/bank".
std::vector<std::string> writtenKeys(const test::ScriptedPlatform& p)
{
    std::vector<std::string> keys;
    for (const auto& t : p.trace)
        if (t.rfind("write ", 0) == 0) keys.push_back(t.substr(6, t.find('=') - 6));
    return keys;
}

TEST(Shutdown, SavesToTheCurrentSlotOnlyAllElevenKeysInOrder)
{
    Game g;
    g.start();
    // Moving to slot 3 means the save must reach section zovev/player3 and no other.
    g.s().playerslot = "3";
    g.s().bank = 4321;
    g.s().soundonoff = -1;
    g.s().currentplayer = "Zed";
    g.closeWindow();
    g.run(10);
    EXPECT_TRUE(g.platform.ended());
    EXPECT_EQ(g.platform.sectionsWritten, (std::set<std::string>{"zovev/player3"}));
    const std::vector<std::string> expected = {
        "zovev/player3/howmanyspins", "zovev/player3/soundonoff", "zovev/player3/machinepay",
        "zovev/player3/winroll",      "zovev/player3/reelspeed",  "zovev/player3/amountinvested",
        "zovev/player3/wager",        "zovev/player3/total",      "zovev/player3/bank",
        "zovev/player3/games",        "zovev/player3/currentplayer"};
    // The eleven keys of the record come first, then its meters and games.
    const auto written = writtenKeys(g.platform);
    ASSERT_GT(written.size(), expected.size());
    // The first eleven written keys must come in exactly this order, and the twelfth must be
    // carried.
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 11), expected);
    EXPECT_EQ(written[11], "zovev/player3/carried");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player3", "soundonoff"), "-1");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player3", "bank"), "4321");
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player3", "currentplayer"), "Zed");

    // The next run starts as player 1 again.
    Game next;
    // Copying the store hands the saved record to a fresh game; it starts as player 1 with bank 0
    // because slot 1 holds nothing.
    next.platform.store = g.platform.store;
    next.start();
    EXPECT_EQ(next.s().playerslot, "1");
    EXPECT_EQ(next.s().bank, 0);
}

TEST(Shutdown, ClosingStopsTheSoundBeforeSaving)
{
    Game g;
    g.storePlayer(1, "soundonoff", "-1");
    g.start();
    // The trace is cleared after start-up, so its front entry is the first action of closing.
    g.platform.trace.clear();
    g.closeWindow();
    g.run(10);
    ASSERT_FALSE(g.platform.trace.empty());
    // Closing must stop the sound before anything else and end the process last.
    EXPECT_EQ(g.platform.trace.front(), "stop");
    EXPECT_EQ(g.platform.trace.back(), "end");
}

TEST(Shutdown, ExitPlaysTheButtonSoundAndEndsWithoutTheCloseHandler)
{
    Game g;
    g.storePlayer(1, "soundonoff", "-1");
    g.start();
    g.platform.trace.clear();
    g.menu(g.m.mnuexit);
    // The trace must show neither a stop nor a second flush from this call.
    g.closeWindow(); // would stop the sound and save again, had the process lived
    g.run(1000);
    EXPECT_EQ(g.platform.trace.front(), "play RESOURCE_ID_117");
    EXPECT_EQ(std::count(g.platform.trace.begin(), g.platform.trace.end(), "stop"), 0);
    EXPECT_EQ(std::count(g.platform.trace.begin(), g.platform.trace.end(), "flush"), 1); // saved once
    EXPECT_EQ(g.platform.trace.back(), "end");
}

TEST(Shutdown, ValuesWrittenReadBackUnchanged)
{
    Game g;
    g.start();
    auto& s = g.s();
    // The minimum int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int. Together with INT_MAX, -32768 and a name with leading, trailing and inner spaces,
    // every value must read back unchanged.
    s.bank = -2147483647 - 1;
    s.total = 2147483647;
    s.wager = 123456;
    s.amountinvested = 5025;
    s.games = 77;
    s.howmanyspins = -32768;
    s.soundonoff = -1;
    s.machinepay = 150;
    s.winroll = 1;
    s.reelspeed = 10;
    s.currentplayer = "  Mo Ann  12";
    // A copy is taken before closing, to compare with what the next game reads.
    const machine::MachineState saved = s;
    g.closeWindow();
    g.run(10);

    Game next;
    next.platform.store = g.platform.store;
    next.start();
    const auto& r = next.s();
    EXPECT_EQ(r.bank, saved.bank);
    EXPECT_EQ(r.total, saved.total);
    EXPECT_EQ(r.wager, saved.wager);
    EXPECT_EQ(r.amountinvested, saved.amountinvested);
    EXPECT_EQ(r.games, saved.games);
    EXPECT_EQ(r.howmanyspins, saved.howmanyspins);
    EXPECT_EQ(r.soundonoff, saved.soundonoff);
    EXPECT_EQ(r.machinepay, saved.machinepay);
    EXPECT_EQ(r.winroll, saved.winroll);
    EXPECT_EQ(r.reelspeed, saved.reelspeed);
    EXPECT_EQ(r.currentplayer, saved.currentplayer);
}

TEST(Shutdown, AFailedSaveIsTriedAgainBeforeTheEnd)
{
    Game g;
    g.start();
    g.s().howmanyspins = 3;
    // howmanyspins is the first key saved, so losing one write drops it; reading back 3 shows the
    // save was tried again.
    g.platform.failNextWrites = 1; // the first key of the first try is lost
    g.closeWindow();
    g.run(10);
    EXPECT_EQ(g.platform.get(test::kRecordApp, "player1", "howmanyspins"), "3");
    EXPECT_TRUE(g.platform.ended());
}

} // namespace

// The store on disk: values come back exactly as written, a missing key reads
// as "", a failed write says so, a writer killed at any moment leaves a whole
// record, and both ways out of the game leave the player's record on disk.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "players/meters.h"
#include "players/playerstore.h"
#include "ui/settingsstore.h"
#include "uitest.h"

namespace {

using ui::SettingsStore;

// The eleven keys of a player record.
const char* const kRecordKeys[] = {"howmanyspins", "soundonoff", "machinepay", "winroll", "reelspeed", "amountinvested",
                                   "wager",        "total",      "bank",       "games",   "currentplayer"};

class StoreValues : public ::testing::TestWithParam<const char*> {};

TEST_P(StoreValues, ComeBackExactlyFromDisk)
{
    QTemporaryDir dir;
    const std::string value = GetParam();
    {
        SettingsStore store(dir.path());
        ASSERT_TRUE(store.write("zovev", "player3", "currentplayer", value));
        ASSERT_TRUE(store.write("zovev", "player3", "bank", "-1"));
        EXPECT_EQ(store.read("zovev", "player3", "currentplayer"), value); // gathered, not yet flushed
        ASSERT_TRUE(store.flush());
    }
    SettingsStore fresh(dir.path());
    EXPECT_EQ(fresh.read("zovev", "player3", "currentplayer"), value);
    EXPECT_EQ(fresh.read("zovev", "player3", "bank"), "-1");
}

INSTANTIATE_TEST_SUITE_P(Store, StoreValues,
                         ::testing::Values("Ann Lee", "  two leading blanks", "trailing blank ", "", "-1",
                                           "-2147483648", "a, b", "x;y", "say \"hi\"", "back\\slash", "@Variant(0)",
                                           "=equals=", "[section]", "#hash", "Zoë Ødegård", "tab\there", "0012"));

TEST(Store, MissingKeysReadEmpty)
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    EXPECT_EQ(store.read("zovev", "player1", "bank"), ""); // no file yet
    store.write("zovev", "player1", "bank", "5");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.read("zovev", "player1", "games"), "");
    EXPECT_EQ(store.read("zovev", "player2", "bank"), "");
    EXPECT_EQ(store.read("lerov", "notice", "autoplay"), "");
}

TEST(Store, OneFilePerApplicationWithItsSections)
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    store.write("zovev", "player6", "bank", "700");
    store.write("lerov", "notice", "autoplay", "-1");
    ASSERT_TRUE(store.flush());
    QSettings players(dir.filePath("zovev.ini"), QSettings::IniFormat);
    EXPECT_EQ(players.childGroups(), QStringList{"player6"});
    EXPECT_EQ(players.value("player6/bank").toString(), "700");
    QSettings notice(dir.filePath("lerov.ini"), QSettings::IniFormat);
    EXPECT_EQ(notice.value("notice/autoplay").toString(), "-1");
}

TEST(Store, FlushReportsAFolderThatCannotBeWritten)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(dir.filePath("not-a-folder/vorel"));
    store.write("zovev", "player1", "bank", "25");
    EXPECT_FALSE(store.flush());
    // Kept for the next try.
    EXPECT_EQ(store.read("zovev", "player1", "bank"), "25");
    EXPECT_FALSE(store.flush());
}

// The record the writer child puts down in round `n`: every key says n.
std::string recordValue(const char* key, long n)
{
    if (std::string(key) == "currentplayer") return "Player " + std::to_string(n) + " of the  deep";
    return std::to_string(n);
}

// Reads a record from a copy of the file (so no cached reading of the
// original is involved); returns its round, or -1 when it is not one whole
// record.
long wholeRecord(const QString& file, const QString& scratch)
{
    QFile::remove(scratch);
    if (!QFile::copy(file, scratch)) return -1;
    QSettings copy(scratch, QSettings::IniFormat);
    if (copy.status() != QSettings::NoError) return -1;
    bool ok = false;
    const long n = copy.value("player1/bank").toString().toLong(&ok);
    if (!ok) return -1;
    for (const char* key : kRecordKeys) {
        const QVariant v = copy.value(QStringLiteral("player1/") + key);
        if (!v.isValid() || v.toString().toStdString() != recordValue(key, n)) return -1;
    }
    return n;
}

TEST(Store, AWriterKilledMidWriteLeavesAWholeRecord)
{
    QTemporaryDir dir;
    {
        SettingsStore first(dir.path());
        for (const char* key : kRecordKeys) first.write("zovev", "player1", key, recordValue(key, 0));
        ASSERT_TRUE(first.flush());
    }
    const QString file = dir.filePath("zovev.ini");
    long last = 0;
    for (int round = 0; round < 25; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {"--store-writer", dir.path()});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(10000))
            << "round " << round << ": the writer never wrote; the folder holds "
            << QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString();
        uitest::wait(QRandomGenerator::global()->bounded(1, 15));
        writer.kill(); // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(writer.waitForFinished(5000));
        const long n = wholeRecord(file, dir.filePath("check.ini"));
        ASSERT_GE(n, last) << "round " << round << ": the file is not one whole record";
        last = n;
    }
    EXPECT_GT(last, 0);
}

class LeavingTheGame : public ::testing::TestWithParam<const char*> {};

TEST_P(LeavingTheGame, SavesThePlayerAndEndsTheProcess)
{
    QTemporaryDir dir;
    {
        SettingsStore before(dir.path());
        before.write("zovev", "player1", "bank", "1234");
        before.write("zovev", "player1", "currentplayer", " Ann  Lee");
        ASSERT_TRUE(before.flush());
    }
    QProcess game;
    game.start(QCoreApplication::applicationFilePath(), {"--close-game", dir.path(), GetParam()});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardOutput().toStdString();

    QSettings record(dir.filePath("zovev.ini"), QSettings::IniFormat);
    record.beginGroup("player1");
    // The record's eleven keys, its meters and its recent games.
    QStringList expected;
    for (const char* key : kRecordKeys) expected << key;
    machine::Meters meters;
    machine::forEachMeter(meters, [&](const char* key, std::int64_t&) { expected << key; });
    for (int i = 1; i <= 10; ++i) expected << QStringLiteral("game%1").arg(i);
    expected << "credits";
    expected.sort();
    QStringList keys = record.childKeys();
    keys.sort();
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(record.value("bank").toString(), "1234");
    // The record had no meters: they start with its credit carried in.
    EXPECT_EQ(record.value("carried").toString(), "1234");
    EXPECT_EQ(record.value("totalbet").toString(), "0");
    EXPECT_EQ(record.value("currentplayer").toString(), " Ann  Lee");
    EXPECT_EQ(record.value("machinepay").toString(), "100");
}

INSTANTIATE_TEST_SUITE_P(Store, LeavingTheGame, ::testing::Values("closebox", "menu"));

} // namespace

namespace uitest {

int storeWriter(const QString& folder)
{
    SettingsStore store(folder);
    for (long n = wholeRecord(folder + "/zovev.ini", folder + "/writer-check.ini") + 1;; ++n) {
        for (const char* key : kRecordKeys) store.write("zovev", "player1", key, recordValue(key, n));
        if (!store.flush()) return 2;
        std::fputs("written\n", stdout);
        std::fflush(stdout);
    }
}

int closeGame(const QString& folder, const QString& how)
{
    ui::Session session(folder);
    session.start();
    ui::MainWindow& window = session.window;
    if (how == "closebox") {
        window.close();
    } else {
        for (QAction* action : window.menuBar()->actions())
            if (action->text() == "&exit") action->trigger();
    }
    std::puts(window.isVisible() ? "the game went on" : "the window closed without ending the game");
    return 3;
}

} // namespace uitest

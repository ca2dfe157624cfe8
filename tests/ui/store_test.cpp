// The store on disk: values come back exactly as written, a missing key reads
// as "", a failed write says so, a writer killed at any moment leaves a whole
// record, and both ways out of the game leave the player's record on disk.
// Nothing in the store's way makes it wait without limit (a lock that is a
// folder, a stale lock in a read-only folder, a pipe for a record); start-up
// clears what killed saves left; and the game tells the player when the
// record cannot be saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenuBar>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "players/meters.h"
#include "machine/playerstore.h"
#include "ui/cabinetview.h"
#include "ui/settingsstore.h"
#include "uitest.h"
#include "support/record.h"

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
        ASSERT_TRUE(store.write(test::kRecordApp, "player3", "currentplayer", value));
        ASSERT_TRUE(store.write(test::kRecordApp, "player3", "bank", "-1"));
        EXPECT_EQ(store.read(test::kRecordApp, "player3", "currentplayer"), value); // gathered, not yet flushed
        ASSERT_TRUE(store.flush());
    }
    SettingsStore fresh(dir.path());
    EXPECT_EQ(fresh.read(test::kRecordApp, "player3", "currentplayer"), value);
    EXPECT_EQ(fresh.read(test::kRecordApp, "player3", "bank"), "-1");
}

INSTANTIATE_TEST_SUITE_P(Store, StoreValues,
                         ::testing::Values("Ann Lee", "  two leading blanks", "trailing blank ", "", "-1",
                                           "-2147483648", "a, b", "x;y", "say \"hi\"", "back\\slash", "@Variant(0)",
                                           "=equals=", "[section]", "#hash", "Zoë Ødegård", "tab\there", "0012"));

TEST(Store, MissingKeysReadEmpty)
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    EXPECT_EQ(store.read(test::kRecordApp, "player1", "bank"), ""); // no file yet
    store.write(test::kRecordApp, "player1", "bank", "5");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.read(test::kRecordApp, "player1", "games"), "");
    EXPECT_EQ(store.read(test::kRecordApp, "player2", "bank"), "");
    EXPECT_EQ(store.read("lerov", "notice", "autoplay"), "");
}

TEST(Store, OneFilePerApplicationWithItsSections)
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    store.write(test::kRecordApp, "player6", "bank", "700");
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
    store.write(test::kRecordApp, "player1", "bank", "25");
    EXPECT_FALSE(store.flush());
    // Kept for the next try.
    EXPECT_EQ(store.read(test::kRecordApp, "player1", "bank"), "25");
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
        for (const char* key : kRecordKeys) first.write(test::kRecordApp, "player1", key, recordValue(key, 0));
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
        before.write(test::kRecordApp, "player1", "bank", "1234");
        before.write(test::kRecordApp, "player1", "currentplayer", " Ann  Lee");
        ASSERT_TRUE(before.flush());
    }
    QProcess game;
    game.start(QCoreApplication::applicationFilePath(), {"--close-game", dir.path(), GetParam()});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardOutput().toStdString();

    QSettings record(dir.filePath("zovev.ini"), QSettings::IniFormat);
    record.beginGroup("player1");
    // The record's eleven keys, its meters, its recent games and the volume.
    QStringList expected;
    for (const char* key : kRecordKeys) expected << key;
    machine::Meters meters;
    machine::forEachMeter(meters, [&](const char* key, std::int64_t&) { expected << key; });
    for (int i = 1; i <= 10; ++i) expected << QStringLiteral("game%1").arg(i);
    expected << "credits" << "volume";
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

// ---- what may stand in the store's way ---------------------------------

void putRecord(const QString& folder, const char* bank)
{
    SettingsStore store(folder);
    store.write(test::kRecordApp, "player1", "bank", bank);
    ASSERT_TRUE(store.flush()) << store.problem();
}

bool contains(const std::string& text, const QString& part)
{
    return text.find(part.toStdString()) != std::string::npos;
}

TEST(Store, ALockThatIsAFolderFailsTheFlushAndTheNextFlushTriesAgain)
{
    QTemporaryDir dir;
    putRecord(dir.path(), "100");
    ASSERT_TRUE(QDir(dir.path()).mkdir("zovev.ini.lock"));
    SettingsStore store(dir.path());
    store.write(test::kRecordApp, "player1", "bank", "250");
    EXPECT_FALSE(store.flush()); // returns: nothing waits without limit
    EXPECT_TRUE(contains(store.problem(), dir.path())) << store.problem();
    EXPECT_TRUE(contains(store.problem(), "zovev.ini.lock is a folder")) << store.problem();
    EXPECT_EQ(SettingsStore(dir.path()).read(test::kRecordApp, "player1", "bank"), "100");

    ASSERT_TRUE(QDir(dir.path()).rmdir("zovev.ini.lock"));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(SettingsStore(dir.path()).read(test::kRecordApp, "player1", "bank"), "250");
}

// Locks a writer killed at some moment leaves behind: one naming a process
// that is gone; one killed the instant it was made, naming nobody; and that
// one again with the removal lock that taking it over needs, likewise left
// empty. Each is taken over within the flush.
class LockLeftByAKill : public ::testing::TestWithParam<const char*> {};

TEST_P(LockLeftByAKill, IsTakenOver)
{
    namespace fs = std::filesystem;
    const std::string left = GetParam();
    QTemporaryDir dir;
    putRecord(dir.path(), "100");
    const QString lock = dir.filePath("zovev.ini.lock");
    auto emptyAndOld = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        const fs::path p = QFile::encodeName(path).toStdString();
        fs::last_write_time(p, fs::last_write_time(p) - std::chrono::seconds(2));
    };
    auto emptyAndNew = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    if (left == "a fresh empty lock and removal lock") {
        // A writer killed while it took over a stale lock, a moment ago:
        // both come of age during the save's wait.
        emptyAndNew(lock);
        emptyAndNew(lock + ".rmlock");
    } else if (left == "a dead writer's lock" || left == "an empty removal lock") {
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {"--hold-lock", lock});
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        holder.kill();
        ASSERT_TRUE(holder.waitForFinished(5000));
    } else {
        emptyAndOld(lock);
    }
    if (left == "an empty removal lock") emptyAndOld(lock + ".rmlock");

    SettingsStore store(dir.path());
    store.write(test::kRecordApp, "player1", "bank", "250");
    EXPECT_TRUE(store.flush()) << store.problem();
    EXPECT_EQ(SettingsStore(dir.path()).read(test::kRecordApp, "player1", "bank"), "250");
}

INSTANTIATE_TEST_SUITE_P(Store, LockLeftByAKill,
                         ::testing::Values("a dead writer's lock", "an empty lock", "an empty removal lock",
                                           "a fresh empty lock and removal lock"),
                         [](const auto& info) {
                             std::string name;
                             bool word = true;
                             for (char c : std::string(info.param)) {
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += word ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                                 word = c == ' ';
                             }
                             return name;
                         });

// What stops every save until someone changes it is found at once, not
// waited out, and named: a folder where the lock goes, a full disk, a file
// system mounted read-only. The last two need a small file system of their
// own, which only root can mount.
class LastingTrouble : public ::testing::TestWithParam<const char*> {};

TEST_P(LastingTrouble, FailsTheFlushAtOnceAndIsNamed)
{
    const std::string what = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.filePath("vorel");
    const QByteArray mountPoint = QFile::encodeName(folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    bool mounted = false;
    if (what != "lock folder") {
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "no small file system can be mounted here";
        mounted = true;
    }
    putRecord(folder, "100");
    std::string named;
    if (what == "lock folder") {
        ASSERT_TRUE(QDir(folder).mkdir("zovev.ini.lock"));
        named = "zovev.ini.lock is a folder";
    } else if (what == "full disk") {
        QFile filler(folder + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        named = "disk is full";
    } else {
        ASSERT_EQ(::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
        named = "read-only";
    }
    SettingsStore store(folder);
    store.write(test::kRecordApp, "player1", "bank", "250");
    const bool flushed = store.flush();
    const int waits = store.lockWaits();
    const std::string problem = store.problem();
    const std::string kept = SettingsStore(folder).read(test::kRecordApp, "player1", "bank");
    if (mounted) ::umount2(mountPoint.constData(), MNT_DETACH);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(waits, 0) << "the flush waited for a lock that could never be had";
    EXPECT_TRUE(contains(problem, QString::fromStdString(named))) << problem;
    EXPECT_EQ(kept, "100");
}

INSTANTIATE_TEST_SUITE_P(Store, LastingTrouble, ::testing::Values("lock folder", "full disk", "read-only file system"),
                         [](const auto& info) {
                             std::string name;
                             for (char c : std::string(info.param))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

class RecordInTheWay : public ::testing::TestWithParam<const char*> {};

TEST_P(RecordInTheWay, IsNeitherReadNorWritten)
{
    QTemporaryDir dir;
    const QString record = dir.filePath("zovev.ini");
    if (std::string(GetParam()) == "folder") ASSERT_TRUE(QDir().mkdir(record));
    else ASSERT_EQ(::mkfifo(QFile::encodeName(record).constData(), 0600), 0); // reading it would wait
    SettingsStore store(dir.path());
    EXPECT_EQ(store.read(test::kRecordApp, "player1", "bank"), "");
    store.write(test::kRecordApp, "player1", "bank", "250");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(contains(store.problem(), "zovev.ini is not a file")) << store.problem();
}

INSTANTIATE_TEST_SUITE_P(Store, RecordInTheWay, ::testing::Values("folder", "pipe"));

// A lock left by a writer killed while it held it, in a folder that has
// since become read-only: the lock can be neither taken nor cleared. The
// flush runs in a child; as root, where permission bits stop nothing, the
// child runs as the unprivileged user "nobody".
TEST(Store, AStaleLockInAReadOnlyFolderFailsTheFlushInsteadOfWaiting)
{
    QTemporaryDir dir;
    putRecord(dir.path(), "100");
    const QString lock = dir.filePath("zovev.ini.lock");
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {"--hold-lock", lock});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo(lock).isFile());

    // The record itself stays writable (for whoever the child runs as): only
    // the folder is read-only.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("zovev.ini"), QFile::ReadOwner | QFile::WriteOwner |
                                                                     QFile::ReadGroup | QFile::WriteGroup |
                                                                     QFile::ReadOther | QFile::WriteOther));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    QProcess flusher;
    QString program = QCoreApplication::applicationFilePath();
    if (::geteuid() == 0) {
        flusher.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
        });
        program = QStringLiteral("/proc/self/exe"); // no folder on the way to the program needs to be open
    }
    flusher.start(program, {"--flush-locked-out", dir.path()});
    const bool finished = flusher.waitForFinished(30000);
    if (!finished) flusher.kill();
    QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
    ASSERT_TRUE(finished) << "the flush is still waiting";
    if (flusher.exitCode() == 77) GTEST_SKIP() << "running as root, and the user nobody cannot be taken on here";
    const std::string said = flusher.readAllStandardOutput().toStdString();
    EXPECT_EQ(flusher.exitCode(), 1) << said;
    EXPECT_TRUE(contains(said, dir.path())) << said;
    EXPECT_TRUE(contains(said, "read-only")) << said;
    EXPECT_EQ(SettingsStore(dir.path()).read(test::kRecordApp, "player1", "bank"), "100");
}

TEST(Store, StartUpRemovesOnlyTheSavesOwnLeftoversThatAreStale)
{
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    putRecord(dir.path(), "700");
    {
        SettingsStore notice(dir.path());
        notice.write("lerov", "notice", "autoplay", "-1");
        ASSERT_TRUE(notice.flush());
    }
    const fs::path folder = QFile::encodeName(dir.path()).toStdString();
    const auto recordTime = fs::last_write_time(folder / "zovev.ini");
    auto put = [&](const char* name, const char* text, int secondsAfterRecord) {
        const fs::path p = folder / name;
        QFile f(QString::fromStdString(p.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        fs::last_write_time(p, recordTime + std::chrono::seconds(secondsAfterRecord));
    };
    const char* record = "[player1]\nbank=9\n";
    put("zovev.ini.Ab12Cd", record, -60); // older than the record: gone
    put("zovev.ini.Xy34Zw", record, 60);  // newer and readable: maybe the only copy of a later record
    put("zovev.ini.Em0pty", "", 60);      // newer but empty: gone
    put("zovev.ini.Sa3eAg", record, 0);   // as old as the record: gone
    put("lerov.ini.Qq11Rr", "[notice]\nautoplay=-1\n", -60); // the notice's own: gone
    // Not the save's own pattern: kept whatever their age.
    for (const char* other : {"zovev.ini.bak", "zovev.ini.Ab12Cd7", "zovev.ini.Ab-2Cd", "other.ini.Ab12Cd",
                              "zovev.iniXAb12Cd", "Zovev.ini.Ab12Cd"})
        put(other, record, -60);
    ASSERT_TRUE(fs::create_directory(folder / "zovev.ini.D1r123"));

    ui::Session session(dir.path());
    session.start();
    EXPECT_EQ(session.model.s.bank, 700);
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.sort();
    QStringList expected{"Zovev.ini.Ab12Cd", "lerov.ini",         "other.ini.Ab12Cd", "zovev.ini",
                         "zovev.ini.Ab-2Cd", "zovev.ini.Ab12Cd7", "zovev.ini.D1r123", "zovev.ini.Xy34Zw",
                         "zovev.ini.bak",    "zovev.iniXAb12Cd"};
    expected.sort();
    EXPECT_EQ(left, expected);
}

// A face pressed when the box opens: the player lets go of the button while
// the box is up, and the blocked window never sees that release; the face
// comes back all the same, and the note is in.
TEST(Store, AFaceHeldWhenTheBoxOpensShowsAgain)
{
    uitest::StartedGame game;
    ASSERT_TRUE(QDir(game.folder.path()).mkdir("zovev.ini.lock"));
    machine::vorel& m = game.session.model;
    ui::CabinetView& view = game.session.window.view();
    const QPoint note = view.mapping().rect(m.notes.windowRect()).center();
    uitest::BoxAnswerer answerer([&](ui::GameBox&) {
        QTest::mouseRelease(view.window()->windowHandle(), Qt::LeftButton, {}, view.mapTo(view.window(), note));
        return machine::MessageAnswer::Ok;
    });
    QTest::mousePress(view.window()->windowHandle(), Qt::LeftButton, {}, view.mapTo(view.window(), note));
    ASSERT_EQ(answerer.texts.size(), 1u);
    EXPECT_TRUE(answerer.texts[0].contains("Your credits could not be saved"));
    EXPECT_TRUE(m.notes.shown());
    EXPECT_EQ(m.s.bank, 5000);
}

// Autoplay between two games when a save fails: the box is modal, but the
// window's loop runs the machine's timers while it waits, and the player
// cannot reach AUTO OFF. No game starts until the box is answered; then
// autoplay goes on.
TEST(Store, NoGameStartsBehindTheBox)
{
    uitest::StartedGame game;
    machine::vorel& m = game.session.model;
    uitest::BoxAnswerer answerer([&](ui::GameBox& box) {
        if (box.text().contains("could not be saved")) uitest::wait(3000); // the player reads it
        return machine::MessageAnswer::Ok;
    });
    m.notes_MouseDown();
    m.autoplayon_MouseDown(); // its notice is answered at once
    ASSERT_TRUE(uitest::waitUntil([&] { return m.s.games >= 1 && m.mode() == machine::Mode::Idle; }, 20'000));
    ASSERT_GT(m.s.autoplaying, 0);

    ASSERT_TRUE(QDir(game.folder.path()).mkdir("zovev.ini.lock")); // saves fail from here
    const int games = m.s.games;
    m.coinsin_MouseDown(); // a coin between two games: its save fails
    ASSERT_EQ(answerer.texts.size(), 2u);
    EXPECT_EQ(m.s.games, games);
    ASSERT_TRUE(QDir(game.folder.path()).rmdir("zovev.ini.lock"));
    EXPECT_TRUE(uitest::waitUntil([&] { return m.s.games > games; }, 20'000));
}

// The game in its window with a store that stops working: the player is told
// once, in the game's message box, with the folder and the reason; at Exit
// the player is asked, and either tries again (and the record is saved) or
// quits anyway (and the record keeps what was last saved).
class BrokenStoreAtExit : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenStoreAtExit, ThePlayerIsToldAndChooses)
{
    const std::string answer = GetParam();
    QTemporaryDir dir;
    QProcess game;
    game.start(QCoreApplication::applicationFilePath(), {"--exit-broken-store", dir.path(), GetParam()});
    ASSERT_TRUE(game.waitForFinished(60000));
    const QString said = QString::fromUtf8(game.readAllStandardOutput());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << said.toStdString();

    const QStringList boxes = said.split("\n--box--\n", Qt::SkipEmptyParts);
    ASSERT_EQ(boxes.size(), 2) << said.toStdString(); // the second failing note is not told again
    for (const QString& box : boxes) {
        EXPECT_TRUE(box.contains("Your credits could not be saved")) << box.toStdString();
        EXPECT_TRUE(box.contains(dir.path() + ": zovev.ini.lock is a folder")) << box.toStdString();
    }
    EXPECT_TRUE(boxes[0].endsWith("[OK]")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[1].endsWith("[Try again][Quit without saving]")) << boxes[1].toStdString();
    EXPECT_EQ(SettingsStore(dir.path()).read(test::kRecordApp, "player1", "bank"), answer == "retry" ? "15000" : "5000");
}

INSTANTIATE_TEST_SUITE_P(Store, BrokenStoreAtExit, ::testing::Values("retry", "quit"));

} // namespace

namespace uitest {

int storeWriter(const QString& folder)
{
    SettingsStore store(folder);
    for (long n = wholeRecord(folder + "/zovev.ini", folder + "/writer-check.ini") + 1;; ++n) {
        for (const char* key : kRecordKeys) store.write(test::kRecordApp, "player1", key, recordValue(key, n));
        if (!store.flush()) return 2;
        std::fputs("written\n", stdout);
        std::fflush(stdout);
    }
}

int holdLock(const QString& path)
{
    QLockFile lock(path);
    if (!lock.tryLock(5000)) return 2;
    std::puts("locked");
    std::fflush(stdout);
    for (;;) QThread::sleep(1);
}

int flushLockedOut(const QString& folder)
{
    SettingsStore store(folder);
    store.write(test::kRecordApp, "player1", "bank", "250");
    const bool flushed = store.flush();
    std::puts(flushed ? "saved" : store.problem().c_str());
    return flushed ? 0 : 1;
}

int exitWithBrokenStore(const QString& folder, const QString& answer)
{
    const QString lock = folder + "/zovev.ini.lock";
    BoxAnswerer answerer([&](ui::GameBox& box) {
        // The buttons say what they do.
        QString buttons;
        for (const machine::MessageAnswer a : box.answers()) buttons += "[" + box.button(a)->caption() + "]";
        std::printf("%s\n%s\n--box--\n", qPrintable(box.text()), qPrintable(buttons));
        std::fflush(stdout);
        if (!box.button(machine::MessageAnswer::Yes)) return machine::MessageAnswer::Ok;
        if (answer == "quit") return machine::MessageAnswer::No;
        QDir().rmdir(lock); // the player clears the way, then tries again
        return machine::MessageAnswer::Yes;
    });
    ui::Session session(folder);
    session.start();
    machine::vorel& m = session.model;
    auto note = [&] {
        m.mouseDown(m.notes);
        m.mouseUp(m.notes);
    };
    note(); // saved
    QDir().mkdir(lock);
    note(); // not saved: told
    note(); // not saved: not told again
    for (QAction* action : session.window.menuBar()->actions())
        if (action->text() == "&exit") action->trigger();
    std::puts("the game went on");
    return 3;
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

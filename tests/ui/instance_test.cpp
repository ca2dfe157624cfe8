// One copy of the game per user: a second start finds the first and brings
// it to the front instead of opening a second machine on the same records,
// and a copy that was killed leaves nothing that stops the next start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>

#include "ui/settingsstore.h"
#include "ui/singleinstance.h"
#include "uitest.h"
#include "support/record.h"

namespace {

using Claim = ui::SingleInstance::Claim;

// Both sides run in this one process: `first` holds the claim on the temporary runtime folder, and
// its knock handler stands in for the running game by counting the knock and raising the window.
TEST(OneCopy, ASecondStartKnocksAndTheFirstComesToTheFront)
{
    QTemporaryDir runtime;
    uitest::StartedGame game;
    ui::MainWindow& window = game.session.window;
    ui::SingleInstance first(runtime.path());
    ASSERT_EQ(first.claim(), Claim::First);
    int knocks = 0;
    // The handler is set before any second claim is made, so the count starts from zero and every
    // knock that comes back is counted.
    first.setOnKnock([&] {
        ++knocks;
        window.bringToFront();
    });
    // Minimizing first gives bringToFront something to undo, so the later isMinimized check shows
    // the knock reached the window.
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    {
        ui::SingleInstance second(runtime.path());
        // Handed means this claim found the first copy on the same folder and knocked; the braces
        // destroy `second` before the wait.
        EXPECT_EQ(second.claim(), Claim::Handed);
    }
    // The knock arrives through the event loop, so the test polls for up to ten seconds for the
    // count to reach exactly one.
    ASSERT_TRUE(uitest::waitUntil([&] { return knocks == 1; }, 10000));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST(OneCopy, ACopyThatWasKilledLeavesNothingInTheWay)
{
    QTemporaryDir runtime;
    ui::SingleInstance next(runtime.path());
    QProcess killed;
    // The killed copy is this test binary run again with --hold-instance, which ends in
    // holdInstance below; its "first" line on stdout marks the moment it holds the claim.
    killed.start(QCoreApplication::applicationFilePath(), {"--hold-instance", runtime.path()});
    ASSERT_TRUE(killed.waitForReadyRead(10000));
    // kill() ends the copy with no chance to release, so its lock and socket files are left
    // behind, as the next two assertions check.
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(next.lockPath()));
    ASSERT_TRUE(QFileInfo::exists(next.socketPath()));

    // Despite those leftovers the new claim must come out First and then answer a later knock
    // itself.
    ASSERT_EQ(next.claim(), Claim::First);
    int knocks = 0;
    next.setOnKnock([&] { ++knocks; });
    ui::SingleInstance another(runtime.path());
    EXPECT_EQ(another.claim(), Claim::Handed);
    EXPECT_TRUE(uitest::waitUntil([&] { return knocks == 1; }, 10000));
}

TEST(OneCopy, ReleasedItLeavesNeitherLockNorSocket)
{
    QTemporaryDir runtime;
    ui::SingleInstance first(runtime.path());
    ASSERT_EQ(first.claim(), Claim::First);
    ASSERT_TRUE(QFileInfo::exists(first.lockPath()));
    ASSERT_TRUE(QFileInfo::exists(first.socketPath()));
    // After release neither file remains, and a fresh instance on the same folder claims First
    // again.
    first.release();
    EXPECT_FALSE(QFileInfo::exists(first.lockPath()));
    EXPECT_FALSE(QFileInfo::exists(first.socketPath()));
    EXPECT_EQ(ui::SingleInstance(runtime.path()).claim(), Claim::First);
}

TEST(OneCopy, TheGameStartedTwiceRunsOnce)
{
    QTemporaryDir home;
    const QString runtime = home.filePath("run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The runtime folder is made owner-only, as XDG_RUNTIME_DIR is expected to be, and both XDG
    // folders point into the temporary home so the real game's socket and record live there.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    {
        // The 1234 seeded here is read back at the end to show that the second start, which exits,
        // leaves the first's record as it was.
        ui::SettingsStore store(home.filePath("config/vorel"));
        store.write(test::kRecordApp, "player1", "bank", "1234");
        ASSERT_TRUE(store.flush());
    }

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(VOREL_GAME);
    ASSERT_TRUE(first.waitForStarted());
    // Waiting for the socket means the first copy has claimed before the second starts, so the two
    // never race for the claim.
    ASSERT_TRUE(uitest::waitUntil([&] { return QFileInfo::exists(runtime + "/vorel.socket"); }, 30000));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(VOREL_GAME);
    // The second start must end by itself, normally and with code 0, while the first keeps
    // running.
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
    EXPECT_EQ(ui::SettingsStore(home.filePath("config/vorel")).read(test::kRecordApp, "player1", "bank"), "1234");
}

// What stands in the one-copy lock's way never keeps the game from starting:
// a lock that cannot be made leaves the game unguarded, and a first copy
// that is there but does not answer is told apart from one that came to the
// front.
TEST(OneCopy, ALockThatIsAFolderLeavesTheGameUnguarded)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(QDir(runtime.path()).mkdir("vorel.lock"));
    EXPECT_EQ(ui::SingleInstance(runtime.path()).claim(), Claim::Unguarded);
}

TEST(OneCopy, AHungFirstCopyDoesNotAnswer)
{
    QTemporaryDir runtime;
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {"--hold-instance", runtime.path()});
    ASSERT_TRUE(first.waitForReadyRead(10000));
    // SIGSTOP leaves the holder alive with its socket in place but unable to answer; the claim is
    // taken while it is stopped, and only then is it resumed and killed.
    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0); // hung: alive, its loop still
    const Claim claim = ui::SingleInstance(runtime.path()).claim();
    ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
    first.kill();
    first.waitForFinished(5000);
    EXPECT_EQ(claim, Claim::Unanswered);
}

TEST(OneCopy, TheGameStartsWhenItsLockIsAFolder)
{
    QTemporaryDir home;
    const QString runtime = home.filePath("run");
    // mkpath makes both the runtime folder and, inside it, a folder where the lock file should go.
    ASSERT_TRUE(QDir().mkpath(runtime + "/vorel.lock"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(VOREL_GAME);
    ASSERT_TRUE(game.waitForStarted());
    // It plays (its message about the missing guard waits for an answer)
    // instead of ending.
    const bool ended = game.waitForFinished(10000);
    if (!ended) game.kill();
    game.waitForFinished(5000);
    const std::string said = game.readAllStandardError().toStdString();
    // Still running after ten seconds counts as starting; the stderr text is shown if it ended.
    EXPECT_FALSE(ended) << "exit code " << game.exitCode() << ": " << said;
    // Here no first copy exists, only a lock that cannot be made, so the message for a silent
    // first copy must not appear.
    EXPECT_EQ(said.find("does not answer"), std::string::npos) << said;
}

} // namespace

namespace uitest {

int holdInstance(const QString& folder)
{
    ui::SingleInstance instance(folder);
    // Exit code 2 when the claim is not First means "first" is never printed, so the parent's
    // waitForReadyRead fails.
    if (instance.claim() != Claim::First) return 2;
    std::puts("first");
    // stdout to a pipe is buffered, so without the flush the parent would not see "first"; exec
    // then keeps the claim and serves knocks until the process is killed.
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace uitest

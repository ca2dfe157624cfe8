// The window tests' entry point. Run with a child mode, the program plays a
// part for a test instead: "--store-writer <folder>" rewrites a player record
// in a tight loop until killed; "--close-game <folder> closebox|menu" starts
// the game and asks it to end; "--hold-lock <file>" and "--hold-instance
// <folder>" take a lock and wait to be killed; "--flush-locked-out <folder>"
// tries one flush and says how it went; "--exit-broken-store <folder>
// retry|quit" plays with a store that stops working and leaves the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "ui/session.h"
#include "uitest.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/vorel-ui-tests-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    if (argc >= 3) {
        const std::string mode = argv[1];
        const QString arg = QString::fromLocal8Bit(argv[2]);
        if (mode == "--store-writer") return uitest::storeWriter(arg);
        if (mode == "--hold-lock") return uitest::holdLock(arg);
        if (mode == "--flush-locked-out") return uitest::flushLockedOut(arg);
    }

    QApplication app(argc, argv);
    ui::prepareApplication();
    if (argc >= 4 && std::string(argv[1]) == "--close-game")
        return uitest::closeGame(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc >= 4 && std::string(argv[1]) == "--exit-broken-store")
        return uitest::exitWithBrokenStore(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc >= 3 && std::string(argv[1]) == "--hold-instance")
        return uitest::holdInstance(QString::fromLocal8Bit(argv[2]));

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// vorel-savebench: plays the game on autoplay while its store cannot be
// written, and reports the window's longest unanswered moment: the longest
// gap between two ticks of a 5 ms timer on the window's thread.
//
//   vorel-savebench [--seconds S] [--store read-only|lock-folder]
//
// "read-only": the store's folder is read-only and holds a lock an earlier
// run left behind; "lock-folder": a folder stands where the lock goes. Run
// as root, the program takes on the user "nobody" first, as permission bits
// stop nothing for root. Message boxes are answered at once.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/gamebox.h"
#include "ui/piecewidgets.h"
#include "ui/session.h"
#include "ui/settingsstore.h"

int main(int argc, char** argv)
{
    double seconds = 20;
    std::string kind = "read-only";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1.0, std::atof(argv[i + 1]));
        if (std::strcmp(argv[i], "--store") == 0) kind = argv[i + 1];
    }
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        std::fputs("cannot become the user nobody\n", stderr);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::prepareApplication();

    const QString folder = QDir::tempPath() + "/vorel-savebench-" + QString::number(::getpid());
    QDir().mkpath(folder);
    {
        ui::SettingsStore store(folder);
        store.write("zovev", "player1", "bank", "0");
        store.write("lerov", "notice", "autoplay", "-1");
        if (!store.flush()) return 2;
    }
    const QString lock = folder + "/zovev.ini.lock";
    if (kind == "lock-folder") {
        QDir().mkdir(lock);
    } else {
        QFile left(lock); // empty: a writer killed the moment it made it
        if (!left.open(QIODevice::WriteOnly)) return 2;
        left.close();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }

    QTimer answer; // every box is answered at once
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<ui::GameBox*>(QApplication::activeModalWidget()))
            if (QAbstractButton* b = box->button(machine::MessageAnswer::Ok)) b->click();
    });
    answer.start(5);

    ui::Session session(folder);
    session.start();
    machine::vorel& m = session.model;
    m.mouseDown(m.notes);
    m.mouseUp(m.notes);
    m.mouseDown(m.autoplayon);
    m.mouseUp(m.autoplayon);

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0, over100 = 0, stalled = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed() / 1000;
        const qint64 gap = now - last;
        last = now;
        longest = std::max(longest, gap);
        if (gap > 100'000) {
            ++over100;
            stalled += gap;
        }
        if (now < static_cast<qint64>(seconds * 1e6)) return;
        // The end is not measured, nor asked about: the process just ends.
        std::printf("store %s, %.0f s of autoplay, %d games: longest unanswered moment %.1f ms; "
                    "%lld gaps over 100 ms, %.1f %% of the time\n",
                    kind.c_str(), seconds, m.s.games, longest / 1000.0, static_cast<long long>(over100),
                    100.0 * static_cast<double>(stalled) / (seconds * 1e6));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(folder).removeRecursively();
        std::fflush(stdout);
        std::_Exit(0);
    });
    probe.start(5);
    return QApplication::exec();
}

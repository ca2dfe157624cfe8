// vorel-soundbench: plays the game on autoplay with the sound on and prints,
// for each second, the window's longest unanswered moment in it: the longest
// gap between two ticks of a 2 ms timer on the window's thread.
//
//   vorel-soundbench [--seconds S]
//
// Each line is "<unix time> <longest gap in ms> <games>". Whatever the sound
// server does meanwhile (tools/soundcheck/stall.sh stops it, kills it and
// starts it again) shows in these lines. Message boxes are answered at once.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/session.h"
#include "ui/settingsstore.h"

int main(int argc, char** argv)
{
    double seconds = 60;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1.0, std::atof(argv[i + 1]));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::prepareApplication();

    const QString folder = QDir::tempPath() + "/vorel-soundbench-" + QString::number(::getpid());
    QDir().mkpath(folder);
    {
        ui::SettingsStore store(folder);
        store.write("zovev", "player1", "bank", "100000");
        store.write("zovev", "player1", "soundonoff", "-1");
        store.write("lerov", "notice", "autoplay", "-1");
        if (!store.flush()) return 2;
    }

    QTimer answer; // every box is answered at once
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (QAbstractButton* b = box->button(QMessageBox::Ok)) b->click();
    });
    answer.start(5);

    ui::Session session(folder);
    session.start();
    machine::vorel& m = session.model;
    m.mouseDown(m.autoplayon);
    m.mouseUp(m.autoplayon);

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0, second = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed() / 1000;
        longest = std::max(longest, now - last);
        last = now;
        if (now / 1'000'000 == second) return;
        second = now / 1'000'000;
        std::printf("%.3f %.1f %d\n", static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0,
                    static_cast<double>(longest) / 1000.0, m.s.games);
        std::fflush(stdout);
        longest = 0;
        if (now < static_cast<qint64>(seconds * 1e6)) return;
        QDir(folder).removeRecursively();
        std::_Exit(0); // the end is not measured
    });
    probe.start(2);
    return QApplication::exec();
}

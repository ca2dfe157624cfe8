// Spins the reels in the real game window at each speed and prints, per
// speed, the sum of the spin's pauses, the measured wall time and their ratio
// (how much drawing the frames adds to the pacing the machine asks for), and
// the longest moment during the spins in which the window answered nothing.
//
//   vorel-spinbench [--spins N]      (needs a display, e.g. Xvfb)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/spin.h"
#include "ui/session.h"

int main(int argc, char** argv)
{
    int spins = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--spins" && i + 1 < argc) {
            spins = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: vorel-spinbench [--spins N]\n");
            return 2;
        }
    }
    if (spins < 1) {
        std::fprintf(stderr, "vorel-spinbench: --spins takes a whole number above 0\n");
        return 2;
    }

    QApplication app(argc, argv);
    ui::prepareApplication();
    QTemporaryDir store;
    ui::Session session(store.path());
    session.start();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(); // let the window settle

    // A probe on the window's thread: the longest gap between its ticks is
    // the longest moment in which the window answered nothing.
    QElapsedTimer probeClock;
    qint64 lastProbe = 0;
    qint64 longestGap = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = probeClock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastProbe);
        lastProbe = now;
    });

    auto& m = session.model;
    m.s.bank = 1000000;
    std::printf("%-6s %10s %10s %7s %14s\n", "speed", "pauses ms", "wall ms", "ratio", "unanswered ms");
    for (int speed : {1, 2, 4, 8, 10}) {
        m.s.reelspeed = static_cast<machine::i16>(speed);
        double wall = 0;
        longestGap = 0;
        for (int n = 0; n < spins; ++n) {
            // A real game at one credit on one line; the spin's end is the
            // moment the machine stops waiting on its frames.
            m.payline_MouseDown(1);
            m.payline_MouseUp(1);
            probeClock.start();
            lastProbe = 0;
            probe.start(1);
            // The press decides the game and saves the record, then asks for
            // the spin's first wait: the spin is timed from there.
            m.play_Click(1);
            QElapsedTimer clock;
            clock.start();
            while (m.waiting() == machine::Wait::SpinFrame)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            wall += static_cast<double>(clock.nsecsElapsed()) / 1e6;
            probe.stop();
            // What follows the spin (a feature's opening, a count-up) is not timed.
            while (m.mode() != machine::Mode::Idle && m.mode() != machine::Mode::WinOffered)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            m.s.bank = 1000000;
        }
        wall /= spins;
        const int pauses = machine::spinPauseTotal(speed);
        std::printf("%-6d %10d %10.1f %7.3f %14.1f\n", speed, pauses, wall, wall / pauses,
                    static_cast<double>(longestGap) / 1e6);
    }
    return 0;
}

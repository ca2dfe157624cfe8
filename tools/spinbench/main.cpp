// Spins the reels in the real game window at each speed and prints, per
// speed, the sum of the spin's pauses, the measured wall time and their ratio:
// how much drawing the frames adds to the pacing the machine asks for.
//
//   vorel-spinbench [--spins N]      (needs a display, e.g. Xvfb)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/spin.h"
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

    auto& m = session.model;
    std::printf("%-6s %10s %10s %7s\n", "speed", "pauses ms", "wall ms", "ratio");
    for (int speed : {1, 2, 4, 8, 10}) {
        m.s.reelspeed = static_cast<machine::i16>(speed);
        double wall = 0;
        for (int n = 0; n < spins; ++n) {
            for (int k = 1; k <= 5; ++k) {
                m.s.stop[k] = static_cast<machine::i16>(1 + (n * 7 + k * 5) % 22);
                m.s.reeltop[k] = -1875 * m.s.stop[k];
            }
            QElapsedTimer clock;
            clock.start();
            m.spinreels();
            wall += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        }
        wall /= spins;
        const int pauses = machine::spinPauseTotal(speed);
        std::printf("%-6d %10d %10.1f %7.3f\n", speed, pauses, wall, wall / pauses);
    }
    return 0;
}

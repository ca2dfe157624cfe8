// vorel-startbench: starts the game's window in fresh processes and reports
// the time from process start to the first painted frame, and the processor
// time (user + system) its idle window uses per second of wall time.
//
//   vorel-startbench [--runs N] [--idle SECONDS]
//
// Runs on whatever Qt platform the environment gives (an X display, or
// QT_QPA_PLATFORM=offscreen). Each run is a new process of this program that
// starts the game exactly as the game does, with its store in a temporary
// folder; the parent takes the clock before it spawns the child.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "ui/cabinetview.h"
#include "ui/session.h"

extern char** environ;

namespace {

double monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// The child: the game's start-up, then (unless `idleSeconds` is 0) an idle
// window for that long.
int child(int argc, char** argv, double idleSeconds)
{
    QApplication app(argc, argv);
    ui::prepareApplication();
    QTemporaryDir store;
    ui::Session session(store.path());
    QObject::connect(&session.window.view(), &ui::CabinetView::firstFramePainted, [&] {
        std::printf("frame %.3f %s\n", monotonicMs(), qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        if (idleSeconds <= 0) std::_Exit(0);
        // Let start-up settle, then measure the idle window.
        QTimer::singleShot(1000, Qt::PreciseTimer, [&, idleSeconds] {
            const double cpu0 = cpuSeconds(), wall0 = monotonicMs();
            QTimer::singleShot(static_cast<int>(idleSeconds * 1000), Qt::PreciseTimer, [&, cpu0, wall0] {
                const double cpu = cpuSeconds() - cpu0, wall = (monotonicMs() - wall0) / 1e3;
                const int paints = session.window.view().paintCount();
                std::printf("idle %.4f %.3f %d\n", cpu, wall, paints);
                std::fflush(stdout);
                std::_Exit(0);
            });
        });
    });
    session.start();
    return QApplication::exec();
}

struct Run {
    double firstFrameMs = -1;
    std::string platform;
    double idleCpu = -1, idleWall = 0;
    int paints = 0;
};

Run spawnRun(const char* self, double idleSeconds)
{
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string idle = std::to_string(idleSeconds);
    char* args[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(idle.c_str()), nullptr};
    const double start = monotonicMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Run run;
    if (spawned == 0) {
        FILE* in = fdopen(out[0], "r");
        char line[256];
        while (in && std::fgets(line, sizeof line, in)) {
            double at = 0;
            char platform[64] = {};
            if (std::sscanf(line, "frame %lf %63s", &at, platform) == 2) {
                run.firstFrameMs = at - start;
                run.platform = platform;
            }
            std::sscanf(line, "idle %lf %lf %d", &run.idleCpu, &run.idleWall, &run.paints);
        }
        if (in) std::fclose(in);
        int status = 0;
        waitpid(pid, &status, 0);
    } else {
        close(out[0]);
    }
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return child(argc, argv, std::atof(argv[2]));

    int runs = 5;
    double idleSeconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--idle") == 0) idleSeconds = std::max(1.0, std::atof(argv[i + 1]));
    }
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 1;

    std::vector<double> starts;
    Run last;
    for (int i = 0; i < runs; ++i) {
        // The last run also measures the idle window.
        last = spawnRun(self, i + 1 == runs ? idleSeconds : 0.0);
        if (last.firstFrameMs < 0) {
            std::fprintf(stderr, "run %d: the window never painted\n", i + 1);
            return 1;
        }
        starts.push_back(last.firstFrameMs);
        std::printf("run %d: first frame after %.1f ms\n", i + 1, last.firstFrameMs);
    }
    std::sort(starts.begin(), starts.end());
    std::printf("platform: %s\n", last.platform.c_str());
    std::printf("process start to first painted frame: median %.1f ms (min %.1f, max %.1f, %d runs)\n",
                starts[starts.size() / 2], starts.front(), starts.back(), runs);
    if (last.idleCpu < 0) {
        std::fprintf(stderr, "the idle measurement did not finish\n");
        return 1;
    }
    std::printf("idle window: %.3f s of processor in %.1f s = %.2f %% of one core (%d paints in all)\n",
                last.idleCpu, last.idleWall, 100.0 * last.idleCpu / last.idleWall, last.paints);
    return 0;
}

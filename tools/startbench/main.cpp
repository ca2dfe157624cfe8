// vorel-startbench: starts the game's window in fresh processes and reports
// the time from process start to the first painted frame against a plain Qt
// Widgets window of the same size (vorel-plainwindow, which links nothing
// but Qt Widgets) started the same way, run by run in turns; the longest moment the window's thread is busy (and so cannot
// answer the player) in the seconds after the first frame; and the
// processor time (user + system) the idle window uses per second.
//
//   vorel-startbench [--runs N] [--idle SECONDS] [--scale S[,S...]]
//                    [--before OTHER-STARTBENCH]
//   vorel-startbench --check [--scale S[,S...]]
//
// --scale sets the device pixel ratio the windows are drawn at
// (QT_SCALE_FACTOR); with several, one table row each. --before also times
// another build's vorel-startbench (its game) in the same turns, so a change
// is measured against what came before on the same machine at the same
// moment. --idle 0 leaves the idle measurement out.
//
// --check grabs the first frame the game paints and the window once it has
// settled, and the window drawn afresh from the pictures themselves with no
// cache, and compares them pixel for pixel at each scale; it fails when any
// pixel differs.
//
// Each scale's runs share one picture cache folder, made for this run; the
// first start at a scale (which fills it) is reported apart and not counted.
// Runs on whatever Qt platform the environment gives (an X display, or
// QT_QPA_PLATFORM=offscreen); the parent takes the clock before it spawns
// the child.
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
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

// How long after the first frame the window's thread is watched.
constexpr int kWatchMs = 3000;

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

void say(const char* format, double a, const char* text = "")
{
    std::printf(format, a, text);
    std::fflush(stdout);
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Watches the window's thread for `ms` from now with a timer due every
// millisecond: the longest wait between two of its calls is the longest
// moment nothing else (a key, a click) could have been answered; of that,
// the longest the thread itself was working (its processor time), which a
// busy machine's other processes do not lengthen.
void watchThread(int ms, std::function<void(double, double)> done)
{
    auto* timer = new QTimer;
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(1);
    const double start = monotonicMs();
    struct Watch {
        double last, lastCpu, longest = 0, longestCpu = 0;
    };
    auto w = std::make_shared<Watch>(Watch{start, threadCpuMs()});
    QObject::connect(timer, &QTimer::timeout, [=] {
        const double now = monotonicMs(), cpu = threadCpuMs();
        w->longest = std::max(w->longest, now - w->last);
        w->longestCpu = std::max(w->longestCpu, cpu - w->lastCpu);
        w->last = now;
        w->lastCpu = cpu;
        if (now - start >= ms) {
            timer->stop();
            timer->deleteLater();
            done(w->longest, w->longestCpu);
        }
    });
    timer->start();
}

// The part of the window's backing store that `widget` covers, as painted.
QImage backingPixels(QWidget& widget)
{
    QWidget* top = widget.window();
    QBackingStore* store = top->backingStore();
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (!image) return {};
    const double ratio = image->devicePixelRatio();
    const QPoint at = widget.mapTo(top, QPoint(0, 0));
    const QRect part(QPointF(at * ratio).toPoint(), (QSizeF(widget.size()) * ratio).toSize());
    return image->copy(part).convertToFormat(QImage::Format_ARGB32);
}

// How many pixels differ between two pictures (all of them when their sizes differ).
long long differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) return std::max<long long>(1, 1LL * a.width() * a.height());
    long long n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += la[x] != lb[x];
    }
    return n;
}

// The child: the game's start-up; then, as asked, the window's thread
// watched, the idle window measured, or the first frame compared.
enum class After { Nothing, Watch, Idle, Check };

int gameChild(int argc, char** argv, After after, double idleSeconds)
{
    QApplication app(argc, argv);
    ui::prepareApplication();
    QTemporaryDir store;
    ui::Session session(store.path());
    ui::CabinetView& view = session.window.view();
    // As the game keeps its picture packs.
    view.pictures().setCacheFolder(ui::PictureCache::defaultCacheFolder());
    QImage first;
    QObject::connect(&view, &ui::CabinetView::firstFramePainted, [&] {
        say("frame %.3f %s\n", monotonicMs(), qPrintable(QGuiApplication::platformName()));
        switch (after) {
        case After::Nothing: std::_Exit(0);
        case After::Watch:
            watchThread(kWatchMs, [](double longest, double working) {
                std::printf("block %.3f %.3f\n", longest, working);
                std::fflush(stdout);
                std::_Exit(0);
            });
            break;
        case After::Idle:
            // Let start-up settle, then measure the idle window.
            QTimer::singleShot(1000, Qt::PreciseTimer, [&, idleSeconds] {
                const double cpu0 = cpuSeconds(), wall0 = monotonicMs();
                QTimer::singleShot(static_cast<int>(idleSeconds * 1000), Qt::PreciseTimer, [&, cpu0, wall0] {
                    const double cpu = cpuSeconds() - cpu0, wall = (monotonicMs() - wall0) / 1e3;
                    std::printf("idle %.4f %.3f %d\n", cpu, wall, view.paintCount());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            });
            break;
        case After::Check:
            first = backingPixels(view);
            QTimer::singleShot(kWatchMs, [&] {
                view.repaint();
                const QImage settled = backingPixels(view);
                // Drawn again with nothing kept: every picture from its SVG.
                view.pictures().setRasterCache(false);
                view.pictures().clear();
                view.repaint();
                const QImage fresh = backingPixels(view);
                std::printf("check %dx%d %lld %lld\n", first.width(), first.height(), differing(first, settled),
                            differing(first, fresh));
                std::fflush(stdout);
                std::_Exit(0);
            });
            break;
        }
    });
    session.start();
    return QApplication::exec();
}

struct Run {
    double firstFrameMs = -1;
    std::string platform;
    double idleCpu = -1, idleWall = 0;
    int paints = 0;
    double longestBlock = -1, longestWork = -1;
    int checkWidth = 0, checkHeight = 0;
    long long settledDiffer = -1, freshDiffer = -1;
};

// One child of `program`: `args` after the program's name, `env` added to
// this process's environment.
Run spawnRun(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envText(env);
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('=') + 1);
        const bool replaced =
            std::any_of(env.begin(), env.end(), [&](const std::string& mine) { return mine.rfind(key, 0) == 0; });
        if (!replaced) envText.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    const double start = monotonicMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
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
            std::sscanf(line, "block %lf %lf", &run.longestBlock, &run.longestWork);
            std::sscanf(line, "check %dx%d %lld %lld", &run.checkWidth, &run.checkHeight, &run.settledDiffer,
                        &run.freshDiffer);
        }
        if (in) std::fclose(in);
        int status = 0;
        waitpid(pid, &status, 0);
    } else {
        close(out[0]);
    }
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<std::string> scalesFrom(const char* text)
{
    std::vector<std::string> scales;
    std::string s(text);
    for (std::size_t at = 0; at <= s.size();) {
        const std::size_t comma = std::min(s.find(',', at), s.size());
        const std::string one = s.substr(at, comma - at);
        if (!one.empty()) scales.push_back(one);
        at = comma + 1;
    }
    return scales;
}

int check(const std::string& self, const std::vector<std::string>& scales)
{
    bool same = true;
    for (const std::string& scale : scales) {
        QTemporaryDir cache;
        const std::vector<std::string> env{"QT_SCALE_FACTOR=" + scale,
                                           "XDG_CACHE_HOME=" + cache.path().toStdString()};
        // Once with an empty cache (the start that fills it), once from the cache.
        for (const char* start : {"cold", "warm"}) {
            const Run r = spawnRun(self, {"--child", "check"}, env);
            const bool ok = r.settledDiffer == 0 && r.freshDiffer == 0;
            same = same && ok;
            if (r.checkWidth == 0) {
                std::printf("scale %s, %s start: the window never painted\n", scale.c_str(), start);
                same = false;
                continue;
            }
            std::printf("scale %s, %s start: first frame %dx%d device pixels; against the settled window %lld "
                        "pixels differ, against the window drawn afresh from the pictures %lld%s\n",
                        scale.c_str(), start, r.checkWidth, r.checkHeight, r.settledDiffer, r.freshDiffer,
                        ok ? " (identical)" : "");
        }
    }
    std::printf(same ? "every first frame is the settled window\n" : "a first frame differs\n");
    return same ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const std::string what = argv[2];
        if (what == "watch") return gameChild(argc, argv, After::Watch, 0);
        if (what == "check") return gameChild(argc, argv, After::Check, 0);
        const double idle = std::atof(argv[2]);
        return gameChild(argc, argv, idle > 0 ? After::Idle : After::Nothing, idle);
    }

    int runs = 5;
    double idleSeconds = 10;
    bool checking = false;
    std::vector<std::string> scales{"1"};
    std::string before;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--check") {
            checking = true;
        } else if (arg == "--runs" && value) {
            runs = std::max(1, std::atoi(value));
            ++i;
        } else if (arg == "--idle" && value) {
            idleSeconds = std::max(0.0, std::atof(value));
            ++i;
        } else if (arg == "--scale" && value) {
            scales = scalesFrom(value);
            ++i;
        } else if (arg == "--before" && value) {
            before = value;
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: vorel-startbench [--runs N] [--idle SECONDS] [--scale S[,S...]] [--before PROGRAM]\n"
                         "       vorel-startbench --check [--scale S[,S...]]\n");
            return 2;
        }
    }
    for (const std::string& s : scales) {
        if (std::atof(s.c_str()) <= 0) {
            std::fprintf(stderr, "vorel-startbench: not a scale: %s\n", s.c_str());
            return 2;
        }
    }
    char selfPath[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
    if (n <= 0) return 1;
    const std::string self = selfPath;
    if (checking) return check(self, scales);
    const std::string plainWindow = self.substr(0, self.rfind('/') + 1) + "vorel-plainwindow";

    struct Row {
        std::string scale;
        double baselineMin = 0, beforeMin = 0, gameMin = 0;
        double baseline = 0, before = 0, game = 0, cold = 0, block = -1, blockCold = -1, work = -1, workCold = -1;
    };
    std::vector<Row> rows;
    std::string platform;
    for (const std::string& scale : scales) {
        QTemporaryDir cache, beforeCache;
        const std::vector<std::string> env{"QT_SCALE_FACTOR=" + scale, "XDG_CACHE_HOME=" + cache.path().toStdString()};
        const std::vector<std::string> beforeEnv{"QT_SCALE_FACTOR=" + scale,
                                                 "XDG_CACHE_HOME=" + beforeCache.path().toStdString()};
        Row row;
        row.scale = scale;
        // The first start at this scale fills the picture cache.
        const Run cold = spawnRun(self, {"--child", "watch"}, env);
        if (cold.firstFrameMs < 0) {
            std::fprintf(stderr, "scale %s: the window never painted\n", scale.c_str());
            return 1;
        }
        row.cold = cold.firstFrameMs;
        row.blockCold = cold.longestBlock;
        row.workCold = cold.longestWork;
        if (!before.empty()) spawnRun(before, {"--child", "0"}, beforeEnv);
        std::vector<double> plain, game, old;
        for (int i = 0; i < runs; ++i) {
            const Run b = spawnRun(plainWindow, {}, env);
            // The last run also watches the window's thread after its first frame.
            const Run g = spawnRun(self, {"--child", i + 1 == runs ? "watch" : "0"}, env);
            Run o;
            if (!before.empty()) o = spawnRun(before, {"--child", "0"}, beforeEnv);
            if (b.firstFrameMs < 0 || g.firstFrameMs < 0 || (!before.empty() && o.firstFrameMs < 0)) {
                std::fprintf(stderr, "scale %s, run %d: a window never painted\n", scale.c_str(), i + 1);
                return 1;
            }
            plain.push_back(b.firstFrameMs);
            game.push_back(g.firstFrameMs);
            if (!before.empty()) old.push_back(o.firstFrameMs);
            if (i + 1 == runs) {
                row.block = g.longestBlock;
                row.work = g.longestWork;
            }
            platform = g.platform;
            std::printf("scale %s run %d: plain window %.1f ms, game %.1f ms", scale.c_str(), i + 1, b.firstFrameMs,
                        g.firstFrameMs);
            if (!before.empty()) std::printf(", before %.1f ms", o.firstFrameMs);
            std::printf("\n");
            std::fflush(stdout);
        }
        row.baseline = median(plain);
        row.game = median(game);
        row.baselineMin = *std::min_element(plain.begin(), plain.end());
        row.gameMin = *std::min_element(game.begin(), game.end());
        if (!before.empty()) {
            row.before = median(old);
            row.beforeMin = *std::min_element(old.begin(), old.end());
        }
        rows.push_back(row);
    }

    std::printf("\nplatform: %s; process start to first painted frame, median of %d runs in turns\n",
                platform.c_str(), runs);
    std::printf("%-6s %10s %10s %10s %8s %8s %14s %12s %12s\n", "scale", "plain ms", before.empty() ? "" : "before ms",
                "game ms", "before/", "game/", "first start ms", "longest", "longest");
    std::printf("%-6s %10s %10s %10s %8s %8s %14s %12s %12s\n", "", "", "", "", "plain", "plain", "(cache empty)",
                "wait ms", "work ms");
    for (const Row& r : rows) {
        char old[32] = "", oldRatio[32] = "";
        if (!before.empty()) {
            std::snprintf(old, sizeof old, "%.1f", r.before);
            std::snprintf(oldRatio, sizeof oldRatio, "%.2fx", r.before / r.baseline);
        }
        std::printf("%-6s %10.1f %10s %10.1f %8s %7.2fx %14.1f %5.1f/%5.1f  %5.1f/%5.1f\n", r.scale.c_str(), r.baseline,
                    old, r.game, oldRatio, r.game / r.baseline, r.cold, r.blockCold, r.block, r.workCold, r.work);
    }
    // The quickest start of each: on a busy machine the least disturbed.
    std::printf("\nquickest of the %d runs:\n%-6s %10s %10s %10s %8s %8s\n", runs, "scale", "plain ms",
                before.empty() ? "" : "before ms", "game ms", "before/", "game/");
    for (const Row& r : rows) {
        char old[32] = "", oldRatio[32] = "";
        if (!before.empty()) {
            std::snprintf(old, sizeof old, "%.1f", r.beforeMin);
            std::snprintf(oldRatio, sizeof oldRatio, "%.2fx", r.beforeMin / r.baselineMin);
        }
        std::printf("%-6s %10.1f %10s %10.1f %8s %7.2fx\n", r.scale.c_str(), r.baselineMin, old, r.gameMin, oldRatio,
                    r.gameMin / r.baselineMin);
    }
    std::printf("(longest wait: the longest the window's thread did not answer in the %d s after the first frame;\n"
                " longest work: the most processor time it spent in one such stretch; each at the first start / at\n"
                " a later one)\n",
                kWatchMs / 1000);
    if (idleSeconds <= 0) return 0;
    QTemporaryDir cache;
    const Run idle = spawnRun(self, {"--child", std::to_string(idleSeconds)},
                              {"QT_SCALE_FACTOR=" + scales.front(), "XDG_CACHE_HOME=" + cache.path().toStdString()});
    if (idle.idleCpu < 0) {
        std::fprintf(stderr, "the idle measurement did not finish\n");
        return 1;
    }
    std::printf("idle window: %.3f s of processor in %.1f s = %.2f %% of one core (%d paints in all)\n",
                idle.idleCpu, idle.idleWall, 100.0 * idle.idleCpu / idle.idleWall, idle.paints);
    return 0;
}

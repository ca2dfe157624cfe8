// vorel-shots OUTDIR [--scale S] [--only NAME]... [--lettering]
// Drives the game into its main states on a virtual clock and writes
// OUTDIR/NAME.png for each, at S device pixels per pixel (QT_SCALE_FACTOR).
// Runs headless: QT_QPA_PLATFORM=offscreen unless a platform is set.
// Exits 1 when a state was not reached or its picture is empty or of the
// wrong size. With --lettering it also measures every piece of lettering on
// the cabinet in each state (size in pixels at 1x, contrast against what
// surrounds the letters), prints it, and exits 1 when any is under 12 px or
// under 4.5:1.
#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shots.h"
#include "ui/session.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says, for every window, what it cannot do (size
// hints, raising); none of it changes a picture.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, text);
}

int usage(const char* why)
{
    std::fprintf(stderr, "vorel-shots: %s\nusage: vorel-shots OUTDIR [--scale S] [--only NAME]... [--lettering]  (0.5 <= S <= 4)\n",
                 why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The scale is the application's pixel ratio, so it is set before Qt starts.
    std::string outdir;
    std::string scale = "1";
    std::vector<std::string> only;
    bool lettering = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--scale") {
            if (i + 1 >= argc) return usage("--scale needs a value");
            scale = argv[++i];
            char* end = nullptr;
            const double s = std::strtod(scale.c_str(), &end);
            if (end == scale.c_str() || *end != '\0' || !(s >= 0.5 && s <= 4.0))
                return usage("the scale must be a number from 0.5 to 4");
        } else if (a == "--only") {
            if (i + 1 >= argc) return usage("--only needs a state name");
            only.push_back(argv[++i]);
        } else if (a == "--lettering") {
            lettering = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else if (outdir.empty()) {
            outdir = a;
        } else {
            return usage("only one output folder");
        }
    }
    if (outdir.empty()) return usage("no output folder given");
    qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(scale));
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorel-shots"));
    ui::prepareApplication();
    previousHandler = qInstallMessageHandler(quietOffscreen);

    QStringList names = shotNames();
    for (const std::string& o : only)
        if (!names.contains(QString::fromStdString(o))) return usage(("no state named " + o).c_str());
    if (!only.empty())
        names.removeIf([&](const QString& n) {
            for (const std::string& o : only)
                if (n == QString::fromStdString(o)) return false;
            return true;
        });
    const QDir dir(QString::fromStdString(outdir));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "vorel-shots: cannot make %s\n", outdir.c_str());
        return 1;
    }

    measureLettering(lettering);
    int failures = 0;
    for (const QString& name : names) {
        const Shot shot = takeShot(name);
        const QString file = dir.filePath(name + QStringLiteral(".png"));
        QString problem = shot.problem;
        if (problem.isEmpty() && shot.image.isNull()) problem = QStringLiteral("nothing was drawn");
        if (problem.isEmpty() && shot.image.size() != shot.expected)
            problem = QStringLiteral("%1x%2, not %3x%4")
                          .arg(shot.image.width())
                          .arg(shot.image.height())
                          .arg(shot.expected.width())
                          .arg(shot.expected.height());
        if (!shot.image.isNull() && !shot.image.save(file, "PNG"))
            problem = QStringLiteral("cannot write ") + file;
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "vorel-shots: %s: %s\n", qPrintable(name), qPrintable(problem));
            ++failures;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(file), shot.image.width(), shot.image.height());
        if (lettering && !shot.lettering.empty()) {
            // The bar: no lettering under 12 px at 1x, none under 4.5:1.
            constexpr double kSmallest = 12;
            constexpr double kContrast = 4.5;
            double smallest = 1e9, lowest = 1e9;
            for (const ui::LetteringFinding& f : shot.lettering) {
                // Lettering that leaves no trace on the picture is covered
                // (a pressed face under its face): nobody reads it.
                if (f.contrast <= 0) continue;
                const double pixels = f.pixels; // measured on a paint at 1x
                const bool bad = pixels < kSmallest - 0.01 || f.contrast < kContrast;
                std::printf("  %s %-14s %5.1f px %5.2f:1  %s\n", bad ? "!!" : "  ", qPrintable(f.where), pixels,
                            f.contrast, qPrintable(f.text.simplified().left(60)));
                smallest = std::min(smallest, pixels);
                lowest = std::min(lowest, f.contrast);
                failures += bad;
            }
            std::printf("  %s: smallest %.1f px, lowest contrast %.2f:1\n", qPrintable(name), smallest, lowest);
        }
    }
    return failures == 0 ? 0 : 1;
}

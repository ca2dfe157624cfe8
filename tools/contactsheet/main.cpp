// vorel-contactsheet FILE.png [--scale S] [--only PREFIX]...
// Renders every picture of the machine (the vorel_pictures resource library)
// at its natural size times S onto one labelled sheet, grouped by folder, with
// the symbols again at half size and mock reel strips, and saves it as FILE.png.
// --only keeps the pictures whose names start with PREFIX (for a close look).
// Runs headless: QT_QPA_PLATFORM=offscreen.
#include "sheet.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

int usage(const char* why)
{
    std::fprintf(stderr, "vorel-contactsheet: %s\nusage: vorel-contactsheet FILE.png [--scale S] [--only PREFIX]...  (0 < S <= 8)\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    QString output;
    double scale = 1.0;
    QStringList only;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--scale")) {
            if (i + 1 >= args.size())
                return usage("--scale needs a value");
            bool ok = false;
            scale = args[++i].toDouble(&ok);
            if (!ok || !(scale > 0.0) || scale > 8.0)
                return usage("the scale must be a number above 0 and at most 8");
        } else if (a == QStringLiteral("--only")) {
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return usage("--only needs a name prefix");
            only << args[++i];
        } else if (a.startsWith(QStringLiteral("-"))) {
            return usage(qPrintable(QStringLiteral("unknown option ") + a));
        } else if (output.isEmpty()) {
            output = a;
        } else {
            return usage("only one output file");
        }
    }
    if (output.isEmpty())
        return usage("no output file given");

    QStringList names = resourcePictures();
    if (!only.isEmpty())
        names.removeIf([&](const QString& n) {
            return std::none_of(only.begin(), only.end(), [&](const QString& p) { return n.startsWith(p); });
        });
    if (names.isEmpty()) {
        std::fprintf(stderr, "vorel-contactsheet: no pictures to show\n");
        return 1;
    }
    QStringList problems;
    const QImage sheet = drawSheet(sheetGroups(names, scale), scale, problems);
    for (const auto& p : problems)
        std::fprintf(stderr, "vorel-contactsheet: %s\n", qPrintable(p));
    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "vorel-contactsheet: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %lld pictures, %dx%d\n", qPrintable(output), static_cast<long long>(names.size()),
                sheet.width(), sheet.height());
    return problems.isEmpty() ? 0 : 1;
}

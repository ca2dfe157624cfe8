// vorel-iconrender ICON.svg OUTDIR NAME SIZE...
// Renders the game's icon into the PNG sizes of the desktop's icon theme:
// OUTDIR/<size>x<size>/apps/NAME.png for every SIZE, the whole picture
// scaled into the square with its proportions kept, on a transparent ground.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

int usage(const char* why)
{
    std::fprintf(stderr, "vorel-iconrender: %s\nusage: vorel-iconrender ICON.svg OUTDIR NAME SIZE...\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) return usage("too few arguments");
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) return usage("the icon is not a readable SVG picture");
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);

    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long value = std::strtol(argv[i], &end, 10);
        if (*argv[i] == '\0' || *end != '\0' || value < 1 || value > 1024) return usage("a size is not a number from 1 to 1024");
        const int size = static_cast<int>(value);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "vorel-iconrender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

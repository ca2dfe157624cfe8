// vorel-prerender OUT.pack: renders what the game's first frame shows at a
// device pixel ratio of 1 (a fresh store, the window at its own size,
// offscreen) from the SVG pictures, and writes it as a picture pack with
// every picture's own size, stamped with what it was made from. Run by the
// build; the game compiles the pack in.
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>

#include "ui/cabinetview.h"
#include "ui/picturecache.h"
#include "ui/session.h"

namespace {

// The pictures' paths and contents, and how they are drawn into pixels.
QString stamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList paths;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    paths.sort();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        hash.addData(path.toUtf8());
        hash.addData(file.readAll());
    }
    return QStringLiteral("pictures %1 drawn %2")
        .arg(QString::fromLatin1(hash.result().toHex().left(24)))
        .arg(ui::PictureCache::kDrawingVersion);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorel-prerender OUT.pack\n");
        return 2;
    }
    QApplication app(argc, argv);
    ui::prepareApplication();
    QTemporaryDir store;
    ui::Session session(store.path());
    ui::CabinetView& view = session.window.view();
    view.pictures().setRasterCache(false);
    const QString out = QString::fromLocal8Bit(argv[1]);
    int status = 1;
    QObject::connect(&view, &ui::CabinetView::firstFramePainted, [&] {
        if (view.devicePixelRatioF() != 1.0) {
            std::fprintf(stderr, "vorel-prerender: the window is drawn at %g device pixels a pixel, not 1\n",
                         view.devicePixelRatioF());
            QApplication::exit(1);
        }
    });
    // Once the strips the first frame made in part are whole.
    QObject::connect(&view, &ui::CabinetView::settled, [&] {
        const std::vector<ui::RasterPack::Entry> entries = view.pictures().firstFramePictures();
        QSaveFile file(out);
        if (file.open(QIODevice::WriteOnly) &&
            file.write(ui::RasterPack::write(stamp(), 1.0, ui::PictureCache::librarySizes(), entries)) >= 0 &&
            file.commit()) {
            std::printf("vorel-prerender: %zu pictures\n", entries.size());
            status = 0;
        } else {
            std::fprintf(stderr, "vorel-prerender: cannot write %s\n", argv[1]);
        }
        QApplication::exit(status);
    });
    session.start();
    QApplication::exec();
    return status;
}

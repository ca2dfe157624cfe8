// Picture packs and the picture cache's start: a pack gives back exactly the
// pixels put in it, and only the rows asked for; a pack that is damaged, cut
// short, made from other pictures or at another ratio is not used; a cache
// folder's pack is written after a start that had to render, read by the
// next, and made again when damaged; a strip made only where it is seen has
// there the pixels of the whole strip.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <tuple>

#include "ui/picturecache.h"
#include "ui/rasterpack.h"

namespace {

using ui::PictureCache;
using ui::RasterPack;

// A picture whose every pixel differs from its neighbours: rows and columns
// that come back wrong or swapped show.
QImage pattern(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = 128 + (x * 7 + y * 3 + seed) % 128;
            image.setPixel(x, y, qRgba((x * 5 + seed) % a, (y * 11) % a, (x + y) % a, a));
        }
    return image;
}

bool sameRows(const QImage& a, const QImage& b, int first, int end)
{
    if (a.width() != b.width()) return false;
    for (int y = first; y < end; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0) return false;
    return true;
}

QByteArray twoPictures()
{
    return RasterPack::write(QStringLiteral("made from these"), 1.5, {{QStringLiteral("a"), QSizeF(10, 20)}},
                             {{QStringLiteral("wide"), pattern(70, 50, 1)}, {QStringLiteral("tall"), pattern(9, 100, 2)}});
}

std::optional<RasterPack> openBytes(const QByteArray& bytes, const QString& stamp = QStringLiteral("made from these"),
                                    double ratio = 1.5)
{
    return RasterPack::open(reinterpret_cast<const uchar*>(bytes.constData()), std::size_t(bytes.size()), nullptr,
                            stamp, ratio);
}

TEST(RasterPack, GivesBackThePixelsAndOnlyTheRowsAskedFor)
{
    const QByteArray bytes = twoPictures();
    const auto pack = openBytes(bytes);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->sizes().value(QStringLiteral("a")), QSizeF(10, 20));
    for (const auto& [key, seed, size] : {std::tuple{"wide", 1, QSize(70, 50)}, std::tuple{"tall", 2, QSize(9, 100)}}) {
        const QImage whole = pack->image(QString::fromLatin1(key));
        ASSERT_EQ(whole.size(), size) << key;
        EXPECT_EQ(whole.devicePixelRatio(), 1.5);
        EXPECT_TRUE(sameRows(whole, pattern(size.width(), size.height(), seed), 0, size.height())) << key;
    }
    // Rows 40..69 of the tall one: the bands they fall in (32..95) are
    // there, the rest is transparent.
    const QImage part = pack->image(QStringLiteral("tall"), 40, 70);
    const QImage want = pattern(9, 100, 2);
    EXPECT_TRUE(sameRows(part, want, 32, 96));
    for (int y : {0, 31, 96, 99})
        for (int x = 0; x < 9; ++x) ASSERT_EQ(part.pixel(x, y), 0u) << "row " << y;
    EXPECT_TRUE(pack->image(QStringLiteral("none")).isNull());
}

TEST(RasterPack, ADamagedOrForeignPackIsNotUsed)
{
    const QByteArray good = twoPictures();
    const auto flip = [&](qsizetype at) {
        QByteArray b = good;
        b[at] = char(b[at] ^ 0x10);
        return b;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        QString stamp;
        double ratio;
    };
    const QString same = QStringLiteral("made from these");
    const std::vector<Case> cases = {
        {"empty", QByteArray(), same, 1.5},
        {"cut in the header", good.left(20), same, 1.5},
        {"cut in the index", good.left(60), same, 1.5},
        {"cut in the pixels", good.left(good.size() - 1), same, 1.5},
        {"not a pack", QByteArray(4096, 'x'), same, 1.5},
        {"a byte changed in the index", flip(40), same, 1.5},
        {"made from other pictures", good, QStringLiteral("made from others"), 1.5},
        {"made at another ratio", good, same, 2.0},
    };
    for (const Case& c : cases) EXPECT_FALSE(openBytes(c.bytes, c.stamp, c.ratio)) << c.what;

    // A byte changed among the pixels spoils only its own picture.
    const QByteArray spoilt = flip(good.size() - 5); // the tall picture's last band
    const auto pack = openBytes(spoilt);
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->image(QStringLiteral("tall")).isNull());
    EXPECT_TRUE(pack->image(QStringLiteral("tall"), 96, 100).isNull());
    EXPECT_FALSE(pack->image(QStringLiteral("tall"), 0, 40).isNull());
    EXPECT_FALSE(pack->image(QStringLiteral("wide")).isNull());
}

// Starts of the cache at `ratio` with `folder` for its packs: asks for what
// a first frame would, finishes, and waits for the pack to be written.
QImage startOnce(const QString& folder, double ratio, const std::string& name, QSize size)
{
    PictureCache pictures;
    pictures.setCacheFolder(folder);
    pictures.setDevicePixelRatio(ratio);
    const QImage image = pictures.pixmap(name, size).toImage();
    pictures.firstFrameShown();
    while (pictures.finishStep()) {
    }
    pictures.waitForWrites();
    return image;
}

QImage rendered(double ratio, const std::string& name, QSize size)
{
    PictureCache pictures;
    pictures.setRasterCache(false);
    pictures.setDevicePixelRatio(ratio);
    return pictures.pixmap(name, size).toImage();
}

TEST(PictureCacheStart, TheFolderPackIsWrittenReadAndMadeAgainWhenDamaged)
{
    if (!QFile::exists(PictureCache::builtinPackPath())) GTEST_SKIP() << "built without the compiled-in pack";
    QTemporaryDir folder;
    const std::string name = "cabinet/panel";
    const QSize size(120, 80);
    const double ratio = 1.25;
    const QImage truth = rendered(ratio, name, size);

    startOnce(folder.path(), ratio, name, size);
    const QStringList packs = QDir(folder.path()).entryList({QStringLiteral("*.pack")}, QDir::Files);
    ASSERT_EQ(packs.size(), 1);
    const QString path = folder.filePath(packs.front());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The pack holds what was rendered.
    const auto pack = RasterPack::openFile(path, QString(), ratio);
    ASSERT_TRUE(pack);
    const QString key = QStringLiteral("cabinet/panel@120x80");
    EXPECT_EQ(pack->image(key).convertToFormat(QImage::Format_ARGB32), truth.convertToFormat(QImage::Format_ARGB32));

    // The next start reads it: a pack with other pixels under the same
    // stamp is what it shows.
    const QImage painted = pattern(150, 100, 3);
    const QByteArray planted = RasterPack::write(pack->stamp(), ratio, {}, {{key, painted}});
    const auto writeFile = [&](const QByteArray& b) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(b);
    };
    writeFile(planted);
    EXPECT_TRUE(sameRows(startOnce(folder.path(), ratio, name, size).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         painted, 0, 100));

    // Damaged pixels: rendered again, and the pack written afresh.
    QByteArray damaged = planted;
    damaged[damaged.size() - 7] = char(damaged[damaged.size() - 7] ^ 0x44);
    writeFile(damaged);
    EXPECT_EQ(startOnce(folder.path(), ratio, name, size).convertToFormat(QImage::Format_ARGB32),
              truth.convertToFormat(QImage::Format_ARGB32));
    const auto again = RasterPack::openFile(path, pack->stamp(), ratio);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->image(key).isNull());
}

TEST(PictureCacheStart, AStripMadeWhereItIsSeenHasThereTheWholeStripsPixels)
{
    // At whole and fractional device pixels per cell, with the cells in
    // view starting at a cell's edge (where at a fractional ratio a device
    // row is shared with the cell above) and mid-cell.
    for (const auto& [ratio, top] : {std::pair{1.0, 1250}, std::pair{1.25, 1250}, std::pair{1.5, 1250},
                                      std::pair{1.25, 1290}, std::pair{1.5, 1290}, std::pair{2.0, 1290}}) {
        const QSize size(125, 125 * 29);
        const QRect seen(0, top, 125, 3 * 125);
        PictureCache part;
        part.setRasterCache(false);
        part.setDevicePixelRatio(ratio);
        const QImage partial = part.pixmap("strip/3", size, seen).toImage();
        const QImage whole = rendered(ratio, "strip/3", size);
        const int first = int(std::floor(seen.top() * ratio)), end = int(std::ceil((seen.bottom() + 1) * ratio));
        EXPECT_TRUE(sameRows(partial, whole, first, end)) << "ratio " << ratio;
        // It was made in part (the far cells are still empty), and is whole
        // once finished.
        EXPECT_FALSE(sameRows(partial, whole, 0, whole.height())) << "ratio " << ratio;
        part.firstFrameShown();
        while (part.finishStep()) {
        }
        EXPECT_TRUE(sameRows(part.pixmap("strip/3", size).toImage(), whole, 0, whole.height())) << "ratio " << ratio;
    }
}

} // namespace

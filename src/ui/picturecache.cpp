// Rendering and keeping the cabinet's pictures.
#include "ui/picturecache.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "reels/symbols.h"
#include "ui/placeholder.h"

namespace ui {

namespace {

QString resourcePath(const std::string& name)
{
    // A name such as "a/b" becomes ":/pictures/a/b.svg".
    return QStringLiteral(":/pictures/") + QString::fromStdString(name) + QStringLiteral(".svg");
}

int stripReel(const std::string& name)
{
    // Only a seven-character name yields a number, its last character read as a digit, so
    // "strip/3" gives 3. Any other length gives 0, which isStrip rejects.
    return name.size() == 7 ? name[6] - '0' : 0;
}

std::string sizeKey(const std::string& name, QSize size)
{
    // Keys take the form "name@WxH", for example "strip/2@120x900", so each size is cached
    // separately.
    return name + '@' + std::to_string(size.width()) + 'x' + std::to_string(size.height());
}

// What the packs kept in the cache folder are made from: the compiled-in
// pack's stamp (the pictures it was made from) and the Qt that renders
// them here.
QString keptStamp(const RasterPack& builtin)
{
    // The stamp changes whenever the compiled-in pack or the running Qt changes. The kept pack is
    // opened against this stamp.
    return builtin.stamp() + QStringLiteral(" Qt ") + QString::fromLatin1(qVersion());
}

QString keptName(double ratio)
{
    // There is one kept pack per device pixel ratio: 1.5 gives "pictures-x1.5000.pack".
    return QStringLiteral("pictures-x%1.pack").arg(ratio, 0, 'f', 4);
}

} // namespace

PictureCache::PictureCache() = default;

PictureCache::~PictureCache()
{
    // A std::thread destroyed while still joinable terminates the program, so the writer must
    // finish first.
    waitForWrites();
}

void PictureCache::waitForWrites()
{
    // Safe to call with no writer started or after one has been joined.
    if (writer_.joinable()) writer_.join();
}

void PictureCache::setDevicePixelRatio(double ratio)
{
    // An unchanged ratio keeps every pixmap. A new one drops all pixmaps, the partial strips and
    // the kept pack made for the old ratio, and lets openPacks run again.
    if (ratio == ratio_) return;
    ratio_ = ratio;
    clear();
    kept_.reset();
    packsOpened_ = false;
}

void PictureCache::clear()
{
    pixmaps_.clear();
    partial_.clear();
}

void PictureCache::setRasterCache(bool on)
{
    // Drops both packs so the next openPacks reopens them under the new setting. Pixmaps already
    // made are kept.
    packsOn_ = on;
    builtin_.reset();
    kept_.reset();
    packsOpened_ = false;
}

QString PictureCache::defaultCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/vorel");
}

QString PictureCache::builtinPackPath()
{
    return QStringLiteral(":/prerendered/pictures.pack");
}

void PictureCache::openPacks()
{
    if (packsOpened_) return;
    // The flag is set before the packsOn_ check, so a disabled cache is not rechecked on every
    // lookup until something resets the flag.
    packsOpened_ = true;
    if (!packsOn_) return;
    if (!builtin_) {
        // Compiled in, uncompressed: read where it lies.
        const QResource resource(builtinPackPath());
        // QResource::data returns the stored bytes, which are not the pack itself when compressed,
        // so only an uncompressed resource is opened.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            builtin_ = RasterPack::open(resource.data(), std::size_t(resource.size()), nullptr, QString(), 1.0);
    }
    if (builtin_ && !folder_.isEmpty()) {
        // A kept pack is opened only beside a built-in one and only when a cache folder is set.
        kept_ = RasterPack::openFile(folder_ + QLatin1Char('/') + keptName(ratio_), keptStamp(*builtin_), ratio_);
    }
}

QImage PictureCache::fromPacks(const QString& key, int firstRow, int endRow)
{
    openPacks();
    // The built-in pack is used only at its own ratio. Keys it served are recorded so writePack
    // leaves them out of the kept pack.
    if (builtin_ && ratio_ == builtin_->ratio() && builtin_->contains(key)) {
        QImage image = builtin_->image(key, firstRow, endRow);
        if (!image.isNull()) {
            fromBuiltin_.insert(key.toStdString());
            return image;
        }
    }
    // A null image from the kept pack drops that pack, so later lookups skip it and a new one can
    // be written. An empty return tells the caller to render.
    if (kept_ && kept_->contains(key)) {
        QImage image = kept_->image(key, firstRow, endRow);
        if (!image.isNull()) return image;
        // A damaged band: the pack is made again.
        kept_.reset();
    }
    return {};
}

template <typename Make>
const QPixmap& PictureCache::obtain(const std::string& key, Make make)
{
    // Every new entry counts in rendered_, whether it came from a pack or from make().
    auto it = pixmaps_.find(key);
    if (it != pixmaps_.end()) return it->second;
    QImage packed = fromPacks(QString::fromStdString(key), 0, -1);
    // While recording, a pack miss sets missed_, which later lets finishStep write a kept pack.
    if (recording_ && packed.isNull()) missed_ = true;
    // As it was kept: opaque or not, without looking again.
    QPixmap made = packed.isNull() ? make() : QPixmap::fromImage(std::move(packed), Qt::NoOpaqueDetection);
    ++rendered_;
    return pixmaps_.emplace(key, std::move(made)).first->second;
}

std::string PictureCache::cellPicture(int reel, int cell)
{
    const machine::StripPicture p = machine::stripPicture(reel, cell);
    std::string name = machine::symbolName(p.symbol);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // Produces "symbols/<lowercase symbol name>", with "-marked" added for a marked cell.
    return "symbols/" + name + (p.marked ? "-marked" : "");
}

bool PictureCache::isStrip(const std::string& name)
{
    const int reel = stripReel(name);
    // "strip/3" passes when there are at least three reels. "strip/0" and "strip/10" do not.
    return name.rfind("strip/", 0) == 0 && reel >= 1 && reel <= machine::kReels;
}

QSvgRenderer* PictureCache::renderer(const std::string& name)
{
    auto it = renderers_.find(name);
    if (it == renderers_.end()) {
        std::unique_ptr<QSvgRenderer> r;
        const QString path = resourcePath(name);
        if (QFile::exists(path)) {
            r = std::make_unique<QSvgRenderer>(path);
            // A missing or invalid SVG is stored as null, so it is looked up only once and then
            // answered from the map.
            if (!r->isValid()) r.reset();
        }
        it = renderers_.emplace(name, std::move(r)).first;
    }
    return it->second.get();
}

bool PictureCache::has(const std::string& name)
{
    // Strips are always available because they are composed from cells. With a built-in pack, its
    // size table decides the rest, and without one the SVG's presence does.
    if (isStrip(name)) return true;
    openPacks();
    if (builtin_) return builtin_->sizes().contains(QString::fromStdString(name));
    return renderer(name) != nullptr;
}

QSizeF PictureCache::naturalSize(const std::string& name, QSizeF fallback)
{
    // A strip is one cell wide and kPictureCells cells tall.
    if (isStrip(name)) return QSizeF(kCellPixels, kCellPixels * machine::kPictureCells);
    openPacks();
    if (builtin_) return builtin_->sizes().value(QString::fromStdString(name), fallback);
    if (QSvgRenderer* r = renderer(name)) return r->defaultSize();
    return fallback;
}

QHash<QString, QSizeF> PictureCache::librarySizes()
{
    QHash<QString, QSizeF> sizes;
    const QString root = QStringLiteral(":/pictures/");
    QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QSvgRenderer r(path);
        if (!r.isValid()) continue;
        // ":/pictures/a/b.svg" becomes "a/b": the root is cut off, and chopped(4) removes ".svg".
        sizes.insert(path.mid(root.size()).chopped(4), r.defaultSize());
    }
    return sizes;
}

const QPixmap& PictureCache::pixmap(const std::string& name, QSize size, const QRect& needed)
{
    const std::string key = sizeKey(name, size);
    // While recording, each key is listed once, in the order first asked for, for
    // firstFramePictures.
    if (recording_ && firstSeen_.insert(key).second) firstKeys_.push_back(key);
    if (isStrip(name)) return strip(key, stripReel(name), size, needed);
    return obtain(key, [&] { return render(name, size); });
}

const QPixmap& PictureCache::shaded(const std::string& name, QSize size, Shade shade)
{
    // Each shade is cached under its own suffixed key, apart from the plain picture.
    const std::string key = sizeKey(name, size) + (shade == Shade::Off ? "#off" : "#down");
    if (recording_ && firstSeen_.insert(key).second) firstKeys_.push_back(key);
    return obtain(key, [&] { return makeShaded(name, size, shade); });
}

QPixmap PictureCache::makeShaded(const std::string& name, QSize size, Shade shade)
{
    // The plain picture is obtained, and so cached, under its own key, then converted so the
    // channel arithmetic works on premultiplied values.
    QImage image = obtain(sizeKey(name, size), [&] { return render(name, size); })
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0) continue;
            int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (shade == Shade::Off) {
                // Off: the colour drains to a dim slate, the shape stays.
                const int grey = (r * 5 + g * 9 + b * 2) / 16;
                r = (grey * 50 + r * 8) / 100;
                g = (grey * 54 + g * 8) / 100;
                b = (grey * 62 + b * 8) / 100 + a / 20;
            } else {
                // Pressed, the picture is darkened to 70 percent, with blue kept at 74.
                r = r * 70 / 100;
                g = g * 70 / 100;
                b = b * 74 / 100;
            }
            // Clamping each channel to alpha keeps the pixel validly premultiplied.
            line[x] = qRgba(std::min(r, a), std::min(g, a), std::min(b, a), a);
        }
    }
    return QPixmap::fromImage(std::move(image));
}

const QPixmap& PictureCache::stretched(const std::string& name, QSize size, int margin, double cornerScale)
{
    // Margin and corner scale are part of the key, so each stretch is cached separately.
    const std::string key = sizeKey(name, size) + '/' + std::to_string(margin) + '*' + std::to_string(cornerScale);
    if (recording_ && firstSeen_.insert(key).second) firstKeys_.push_back(key);
    return obtain(key, [&] { return renderStretched(name, size, margin, cornerScale); });
}

QPixmap PictureCache::renderStretched(const std::string& name, QSize size, int margin, double cornerScale)
{
    QSvgRenderer* r = renderer(name);
    if (!r) return QPixmap::fromImage(placeholderImage(name, size, ratio_));
    QImage image = transparentImage(size, ratio_);
    const QSizeF natural = r->defaultSize();
    // Cut lines in the picture and in the target; the target's fall on
    // device pixels so the nine pieces meet without seams.
    const auto snap = [this](double v) { return std::round(v * ratio_) / ratio_; };
    const double cornerX = std::min(margin * cornerScale, size.width() / 2.0);
    const double cornerY = std::min(margin * cornerScale, size.height() / 2.0);
    const double sx[4] = {0, double(margin), natural.width() - margin, natural.width()};
    const double sy[4] = {0, double(margin), natural.height() - margin, natural.height()};
    const double dx[4] = {0, snap(cornerX), snap(size.width() - cornerX), double(size.width())};
    const double dy[4] = {0, snap(cornerY), snap(size.height() - cornerY), double(size.height())};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const QRectF source(sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]);
            const QRectF target(dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]);
            // Skips pieces of no size, such as the middle row when the top and bottom corners
            // meet.
            if (source.isEmpty() || target.isEmpty()) continue;
            painter.save();
            painter.setClipRect(target);
            r->setViewBox(source);
            r->render(&painter, target);
            painter.restore();
        }
    // The renderer is shared through renderers_, so its full view box is restored for later
    // renders.
    r->setViewBox(QRectF(QPointF(0, 0), natural));
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap PictureCache::render(const std::string& name, QSize size)
{
    QSvgRenderer* r = renderer(name);
    // Without an SVG, a placeholder of the same size is returned, so callers always get a pixmap.
    if (!r) return QPixmap::fromImage(placeholderImage(name, size, ratio_));
    QImage image = transparentImage(size, ratio_);
    QPainter painter(&image);
    r->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

const QPixmap& PictureCache::strip(const std::string& key, int reel, QSize size, const QRect& needed)
{
    const int cells = machine::kPictureCells;
    // The rows in view, in device pixels.
    const QRect seen = needed.isNull() ? QRect(QPoint(0, 0), size) : needed & QRect(QPoint(0, 0), size);
    // Rows 100 to 199 of needed at ratio 1.5 become device rows 150 to 300.
    const int firstRow = int(std::floor(seen.top() * ratio_));
    const int endRow = int(std::ceil((seen.bottom() + 1) * ratio_));
    auto it = pixmaps_.find(key);
    if (it != pixmaps_.end()) {
        const auto part = partial_.find(key);
        // A whole strip, or a partial one that already covers the rows asked for, is returned as
        // it is. Otherwise buildStrip is stepped until it finishes.
        if (part == partial_.end() || (firstRow >= part->second.firstRow && endRow <= part->second.endRow))
            return it->second;
        // Made in part, and asked for beyond that part: made whole now.
        while (!buildStrip(part)) {
        }
        return pixmaps_.find(key)->second;
    }
    const QString name = QString::fromStdString(key);
    // Only while recording, and only with a needed rectangle, is a partial strip made. Every other
    // request gets the whole strip through obtain.
    if (recording_ && !needed.isNull()) {
        QImage packed = fromPacks(name, firstRow, endRow);
        QPixmap made;
        if (!packed.isNull()) {
            made = QPixmap::fromImage(std::move(packed), Qt::NoOpaqueDetection);
        } else {
            missed_ = true;
            // The cells over those rows, with a neighbour each side (whose
            // edges may reach into theirs).
            const double cellRows = double(size.height()) / cells * ratio_;
            // With 100 device rows per cell, rows 150 to 300 give cells 0 up to, but not
            // including, 4.
            const int firstCell = std::max(0, int(std::floor(firstRow / cellRows)) - 1);
            const int endCell = std::min(cells, int(std::ceil(endRow / cellRows)) + 1);
            made = composeStrip(reel, size, firstCell, endCell);
        }
        // The record marks which rows of the stored pixmap are valid, so a later request beyond
        // them rebuilds the strip.
        Partial& part = partial_[key];
        part.reel = reel;
        part.size = size;
        part.firstRow = firstRow;
        part.endRow = endRow;
        ++rendered_;
        return pixmaps_.emplace(key, std::move(made)).first->second;
    }
    return obtain(key, [&] { return composeStrip(reel, size, 0, cells); });
}

const RasterPack* PictureCache::packWith(const QString& key)
{
    openPacks();
    // Looks in the packs in the same order and under the same ratio rule as fromPacks.
    if (builtin_ && ratio_ == builtin_->ratio() && builtin_->contains(key)) return &*builtin_;
    if (kept_ && kept_->contains(key)) return &*kept_;
    return nullptr;
}

// Does one step per call and returns true only when the strip is whole. The first call only sets
// up, from the pack with the row range 0 to 0 or from a blank image. Later calls copy rows or draw
// three cells at a time.
bool PictureCache::buildStrip(std::unordered_map<std::string, Partial>::iterator it)
{
    // About this much is copied, or this many cells drawn, at a time.
    constexpr int kStepBytes = 1 << 20;
    constexpr int kStepCells = 3;
    // The key is copied because erasing the entry at the end invalidates it->first.
    const std::string key = it->first;
    const QString name = QString::fromStdString(key);
    Partial& part = it->second;
    const RasterPack* pack = packWith(name);
    if (part.building.isNull()) {
        if (pack) part.building = pack->image(name, 0, 0);
        part.fromPack = !part.building.isNull();
        if (!part.fromPack) part.building = transparentImage(part.size, ratio_);
        part.done = 0;
        return false;
    }
    bool whole = false;
    if (part.fromPack) {
        const int height = part.building.height();
        // At 4096 bytes a line, 1 MiB gives 256 lines, rounded down to whole bands and never less
        // than one band.
        const int rows = std::max(1, kStepBytes / int(part.building.bytesPerLine()) / RasterPack::kBandRows) *
                         RasterPack::kBandRows;
        const int end = std::min(height, part.done + rows);
        // A failed copy starts the strip again by drawing, and drops the kept pack if that pack
        // was the one that failed.
        if (!pack || !pack->fill(part.building, name, part.done, end)) {
            // Damaged on the way: drawn instead.
            if (kept_ && pack == &*kept_) kept_.reset();
            part.building = transparentImage(part.size, ratio_);
            part.fromPack = false;
            part.done = 0;
            return false;
        }
        part.done = end;
        whole = end >= height;
    } else {
        const int end = std::min(machine::kPictureCells, part.done + kStepCells);
        composeCells(part.building, part.reel, part.size, part.done, end);
        part.done = end;
        whole = end >= machine::kPictureCells;
    }
    if (!whole) return false;
    // Kept as a pack's picture is (as it was made), a drawn one as every
    // drawn picture is.
    QPixmap made = part.fromPack ? QPixmap::fromImage(std::move(part.building), Qt::NoOpaqueDetection)
                                 : QPixmap::fromImage(std::move(part.building));
    partial_.erase(it);
    pixmaps_.insert_or_assign(key, std::move(made));
    return true;
}

// Returns true while work remains and the caller should call again. Nothing runs while recording.
// Once every partial strip is done, the kept pack is written at most once, and only if some
// picture was missing from the packs.
bool PictureCache::finishStep()
{
    if (recording_) return true;
    if (!partial_.empty()) {
        buildStrip(partial_.begin());
        return true;
    }
    if (missed_ && !written_ && builtin_ && !folder_.isEmpty()) {
        written_ = true;
        writePack();
    }
    return false;
}

// Keeps only first-seen pictures that are still cached and complete, and only in the two 32-bit
// formats.
std::vector<RasterPack::Entry> PictureCache::firstFramePictures()
{
    std::vector<RasterPack::Entry> entries;
    for (const std::string& key : firstKeys_) {
        const auto it = pixmaps_.find(key);
        if (it == pixmaps_.end() || partial_.count(key)) continue;
        QImage image = it->second.toImage();
        if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32) continue;
        entries.push_back({QString::fromStdString(key), std::move(image)});
    }
    return entries;
}

void PictureCache::writePack()
{
    // What the first frame showed that the compiled-in pack does not have.
    std::vector<RasterPack::Entry> entries;
    for (RasterPack::Entry& e : firstFramePictures())
        if (!fromBuiltin_.count(e.key.toStdString())) entries.push_back(std::move(e));
    // Nothing is written when the built-in pack already held everything.
    if (entries.empty()) return;
    const QString stamp = keptStamp(*builtin_);
    const QString folder = folder_;
    const QString name = keptName(ratio_);
    const double ratio = ratio_;
    // Every value is copied before the thread starts, so the thread never touches this cache. The
    // previous writer is joined first, because assigning to a joinable std::thread terminates the
    // program.
    waitForWrites();
    // Written beside and renamed into place, on a thread of its own: the
    // window goes on answering meanwhile.
    writer_ = std::thread([entries = std::move(entries), stamp, folder, name, ratio] {
        if (!QDir().mkpath(folder)) return;
        // What a write cut short by a killed process left beside its pack.
        const QDir dir(folder);
        for (const QFileInfo& left : dir.entryInfoList({QStringLiteral("pictures-*.pack.*")}, QDir::Files))
            if (left.lastModified().secsTo(QDateTime::currentDateTime()) > 600) QFile::remove(left.filePath());
        QSaveFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(RasterPack::write(stamp, ratio, {}, entries));
        // QSaveFile writes to a temporary file and replaces the pack only on commit, so an
        // unfinished write leaves the old pack in place.
        file.commit();
    });
}

// Draws the cells from firstCell up to, but not including, endCell into a blank image of the whole
// strip's size.
QPixmap PictureCache::composeStrip(int reel, QSize size, int firstCell, int endCell)
{
    QImage image = transparentImage(size, ratio_);
    composeCells(image, reel, size, firstCell, endCell);
    return QPixmap::fromImage(std::move(image));
}

void PictureCache::composeCells(QImage& image, int reel, QSize size, int firstCell, int endCell)
{
    // Each cell is drawn at its exact place, so the strip keeps its height
    // whatever the scale: a copy of the cell's picture when the cells come to
    // whole device pixels, else the picture drawn as vectors there, so it
    // stays as crisp as at whole sizes. Cells drawn in turns, in order, come
    // out as when drawn at once.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double cellHeight = double(size.height()) / machine::kPictureCells;
    const QSize cellSize(size.width(), int(std::lround(cellHeight)));
    const double deviceCell = cellHeight * ratio_;
    // Cells 100 pixels high at ratio 1.5 give 150 device rows, which is whole, so cached pixmaps
    // are copied. At 101 pixels they give 151.5, so each cell is drawn from its SVG.
    const bool whole = std::abs(deviceCell - std::round(deviceCell)) < 1e-6;
    for (int cell = firstCell; cell < endCell; ++cell) {
        const std::string name = cellPicture(reel, cell);
        const QRectF place(0, cell * cellHeight, size.width(), cellHeight);
        QSvgRenderer* r = whole ? nullptr : renderer(name);
        if (r) {
            r->render(&painter, place);
            continue;
        }
        // The cell's pixmap is cached at the rounded cell height and then drawn into the cell's
        // exact place.
        const QPixmap& symbol = obtain(sizeKey(name, cellSize), [&] { return render(name, cellSize); });
        painter.drawPixmap(place, symbol, QRectF(QPointF(0, 0), QSizeF(symbol.size())));
    }
    painter.end();
}

} // namespace ui

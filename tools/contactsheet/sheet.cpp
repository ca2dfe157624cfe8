// Layout and drawing of the contact sheet.
#include "sheet.h"

#include <QDirIterator>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Root of the resource tree. Names on the sheet are paths below it without ".svg", and
// resourcePictures cuts this prefix off by its length.
const QString kRoot = QStringLiteral(":/pictures/");

// Mock reel strips: every symbol and marked cell, stacked as a reel shows them.
const QList<QStringList> kStrips = {
    {"scatter", "anchor", "king", "nine", "starfish", "jack"},
    {"jellyfish", "queen", "wild", "crab", "cowrie", "angelfish"},
    {"nine", "angelfish", "scatter", "jack", "king", "jellyfish"},
    {"crab", "starfish", "queen", "anchor", "wild", "cowrie"},
    {"starfish-marked", "king", "angelfish-marked", "queen", "cowrie-marked", "jack"},
};

// Compares names with their numbers as numbers: "ImageList1/2" < "ImageList1/10".
bool naturalLess(const QString& a, const QString& b)
{
    // i and j step through a and b separately, because digit runs of different lengths move them
    // by different amounts. Trace "ImageList1/2" against "ImageList1/10": the two match up to the
    // slash, then the runs "2" and "10" compare as 2 < 10, so the result is true.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype i2 = i, j2 = j;
            while (i2 < a.size() && a[i2].isDigit())
                ++i2;
            while (j2 < b.size() && b[j2].isDigit())
                ++j2;
            // Runs with the same value but different leading zeros, such as "07" and "7", count as
            // equal, and the walk carries on after both runs.
            const auto x = a.mid(i, i2 - i).toLongLong(), y = b.mid(j, j2 - j).toLongLong();
            if (x != y)
                return x < y;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // If one name runs out while the other still has characters, the shorter remainder sorts
    // first. Equal remainders give false, which a strict ordering for std::sort needs.
    return a.size() - i < b.size() - j;
}

// Gives the part before the last slash: "symbols/king" gives "symbols", and a top-level name like
// "icon" gives an empty folder.
QString folderOf(const QString& name)
{
    const auto slash = name.lastIndexOf('/');
    return slash < 0 ? QString() : name.left(slash);
}

// Whether the picture paints beyond its own rectangle (which a window that
// does not clip would show on its neighbours).
bool drawsOutside(QSvgRenderer& r)
{
    // A margin of 8 pixels around the picture's own rectangle. Paint that lands beyond this margin
    // falls off the probe image and is not detected.
    constexpr int pad = 8;
    const QSize size = r.defaultSize();
    QImage probe(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter p(&probe);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p, QRectF(QPointF(pad, pad), QSizeF(size)));
    }
    const QRect inside(QPoint(pad, pad), size);
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (!inside.contains(x, y) && qAlpha(probe.pixel(x, y)) > 8)
                return true;
    return false;
}

// Loads each picture once and remembers what went wrong with it.
class Pictures {
public:
    // Keeps a reference to the caller's problem list, so that list must outlive this object;
    // drawSheet owns both of them.
    explicit Pictures(QStringList& problems) : problems_(problems) {}

    // The first call for a name loads and checks it. Later calls return the cached renderer, so
    // the measuring pass and the drawing pass report each problem once. A picture that fails to
    // load is cached too, so this never returns null.
    QSvgRenderer* get(const QString& name)
    {
        auto it = cache_.find(name);
        if (it != cache_.end())
            return it->get();
        // The checks run in order (loads, viewBox matches size, stays inside its edges), and only
        // the first failing one is recorded for a picture.
        auto r = std::make_shared<QSvgRenderer>(kRoot + name + ".svg");
        if (!r->isValid())
            problems_ << name + ": does not load";
        else if (r->viewBoxF().size() != QSizeF(r->defaultSize()))
            problems_ << QStringLiteral("%1: viewBox %2x%3 but size %4x%5")
                             .arg(name)
                             .arg(r->viewBoxF().width())
                             .arg(r->viewBoxF().height())
                             .arg(r->defaultSize().width())
                             .arg(r->defaultSize().height());
        else if (drawsOutside(*r))
            problems_ << name + ": draws outside its edges";
        // The hash holds shared_ptr copies, so the raw pointer returned here stays valid for as
        // long as this object lives, even as the hash grows.
        cache_.insert(name, r);
        return r.get();
    }

    QSizeF size(const QString& name, double scale)
    {
        auto* r = get(name);
        // A picture that does not load still takes a 40x40 cell times the scale, so the layout
        // keeps moving forward.
        return r->isValid() ? QSizeF(r->defaultSize()) * scale : QSizeF(40, 40) * scale;
    }

private:
    QStringList& problems_;
    QHash<QString, std::shared_ptr<QSvgRenderer>> cache_;
};

// Walks the groups once to measure (painter null) and once to draw.
class Layout {
public:
    // A null painter means measuring only. Both passes run the same geometry code with the same
    // scale, so the measured height matches the drawing.
    Layout(double scale, Pictures& pictures, QPainter* painter)
        : s_(scale), pictures_(pictures), p_(painter),
          labelFont_(QStringLiteral("DejaVu Sans")), titleFont_(QStringLiteral("DejaVu Sans"))
    {
        // Pixel sizes have floors: at scale 0.5 the label font gets int(5.5) = 5, which is raised
        // to 9.
        labelFont_.setPixelSize(std::max(9, int(11 * s_)));
        titleFont_.setPixelSize(std::max(12, int(16 * s_)));
        titleFont_.setBold(true);
    }

    double width() const { return 1400 * s_; }

    // Returns the bottom edge of the last group plus one margin; drawSheet uses this as the sheet
    // height.
    double run(const QList<SheetGroup>& groups)
    {
        double y = margin();
        for (const auto& g : groups) {
            y = title(g.title, y);
            // A group with columns is drawn as strips and its pictures list is ignored;
            // sheetGroups never fills both.
            y = g.columns.isEmpty() ? rows(g.pictures, y) : strips(g, y);
            y += margin();
        }
        return y;
    }

private:
    double margin() const { return 16 * s_; }
    double gap() const { return 14 * s_; }

    double title(const QString& text, double y)
    {
        const QFontMetricsF fm(titleFont_);
        if (p_) {
            p_->setFont(titleFont_);
            p_->setPen(QColor(0xe8, 0xec, 0xf2));
            p_->drawText(QPointF(margin(), y + fm.ascent()), text);
        }
        return std::ceil(y + fm.height() + 6 * s_); // whole pixels: stacked cells meet exactly
    }

    double rows(const QList<SheetPicture>& list, double y)
    {
        const QFontMetricsF fm(labelFont_);
        // The label area holds two lines: the name, then the size line.
        const double labelHeight = 2 * fm.lineSpacing();
        double x = margin();
        double rowHeight = 0;
        for (const auto& pic : list) {
            const QSizeF sz = pictures_.size(pic.name, pic.scale);
            auto* r = pictures_.get(pic.name);
            // For example "64x64", or "64x64 at 0.5x" for a half-size copy drawn on a sheet at
            // scale 1. Only the half-size group has a picture scale that differs from the sheet
            // scale.
            const QString line2 = QStringLiteral("%1x%2%3")
                                      .arg(r->defaultSize().width())
                                      .arg(r->defaultSize().height())
                                      .arg(pic.scale == s_ ? QString() : QStringLiteral(" at %1x").arg(pic.scale));
            const double cellWidth = std::max({sz.width(), fm.horizontalAdvance(pic.name),
                                               fm.horizontalAdvance(line2)});
            // A row wraps only when it already holds a cell (x > margin). A cell wider than the
            // sheet therefore gets a row of its own and sticks out past the edge, instead of
            // wrapping again and again.
            if (x > margin() && x + cellWidth > width() - margin()) {
                x = margin();
                y = std::ceil(y + rowHeight + gap());
                rowHeight = 0;
            }
            if (p_) {
                const QRectF target(QPointF(x, y), sz);
                p_->setPen(QPen(QColor(0x55, 0x5b, 0x66), 0));
                p_->setBrush(Qt::NoBrush);
                // The frame is drawn one pixel up and left of the target, so it surrounds the
                // picture rather than covering its edge.
                p_->drawRect(target.adjusted(-1, -1, 0, 0));
                if (r->isValid())
                    r->render(p_, target);
                p_->setFont(labelFont_);
                p_->setPen(QColor(0xc8, 0xd0, 0xdc));
                p_->drawText(QPointF(x, y + sz.height() + fm.ascent() + 3 * s_), pic.name);
                p_->drawText(QPointF(x, y + sz.height() + fm.lineSpacing() + fm.ascent() + 3 * s_), line2);
            }
            // The row is as tall as its tallest cell, counting the picture, both label lines and
            // the 3*s gap above them.
            rowHeight = std::max(rowHeight, sz.height() + labelHeight + 3 * s_);
            x = std::ceil(x + cellWidth + gap());
        }
        // Returns the bottom of the last row with no gap after it; run adds the margin.
        return y + rowHeight;
    }

    double strips(const SheetGroup& g, double y)
    {
        double x = margin();
        double tallest = 0;
        for (const auto& column : g.columns) {
            double cy = y;
            double colWidth = 0;
            for (const auto& name : column) {
                // Strip cells use the group's columnScale. They stack with no gap because cy moves
                // by exactly each cell's height, and columns are 6*s apart.
                const QSizeF sz = pictures_.size(name, g.columnScale);
                if (p_ && pictures_.get(name)->isValid())
                    pictures_.get(name)->render(p_, QRectF(QPointF(x, cy), sz));
                cy += sz.height();
                colWidth = std::max(colWidth, sz.width());
            }
            tallest = std::max(tallest, cy - y);
            x = std::ceil(x + colWidth + 6 * s_);
        }
        return y + tallest;
    }

    double s_;
    Pictures& pictures_;
    QPainter* p_;
    QFont labelFont_;
    QFont titleFont_;
};

} // namespace

QStringList resourcePictures()
{
    QStringList names;
    QDirIterator it(kRoot, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        // For example ":/pictures/symbols/king.svg" loses its prefix, and chopped(4) removes
        // ".svg", which leaves "symbols/king".
        names << path.mid(kRoot.size()).chopped(4);
    }
    // Sorting by folder first keeps each folder's pictures together. The empty top-level folder
    // sorts before every other, because naturalLess("", "x") compares remainders 0 < 1.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const auto fa = folderOf(a), fb = folderOf(b);
        return fa != fb ? naturalLess(fa, fb) : naturalLess(a, b);
    });
    return names;
}

QList<SheetGroup> sheetGroups(const QStringList& names, double scale)
{
    QList<SheetGroup> groups;
    // Maps a folder to its position in groups, so groups keep the order in which folders first
    // appear in names.
    QMap<QString, int> index;
    // The half-size group only gets pictures at scale / 2; it has no columns, so its columnScale
    // is never read.
    SheetGroup half{QStringLiteral("symbols and icon at half size"), {}, {}, 1.0};
    for (const auto& name : names) {
        const QString folder = folderOf(name);
        if (!index.contains(folder)) {
            index.insert(folder, int(groups.size()));
            groups.append({folder.isEmpty() ? QStringLiteral("(top level)") : folder, {}, {}, 1.0});
        }
        groups[index.value(folder)].pictures.append({name, scale});
        if (folder == QStringLiteral("symbols") || name == QStringLiteral("icon"))
            half.pictures.append({name, scale / 2});
    }
    if (!half.pictures.isEmpty())
        groups.append(half);

    SheetGroup strips{QStringLiteral("mock reel strips (cells stacked edge to edge)"), {}, {}, scale};
    for (const auto& column : kStrips) {
        QStringList cells;
        for (const auto& symbol : column)
            if (names.contains(QStringLiteral("symbols/") + symbol))
                cells << QStringLiteral("symbols/") + symbol;
        if (!cells.isEmpty())
            strips.columns.append(cells);
    }
    if (!strips.columns.isEmpty())
        groups.append(strips);
    return groups;
}

QImage drawSheet(const QList<SheetGroup>& groups, double scale, QStringList& problems)
{
    Pictures pictures(problems);
    Layout measure(scale, pictures, nullptr);
    const double height = measure.run(groups);

    // Width and height are cut down to whole pixels by the int conversion.
    QImage sheet(int(measure.width()), int(height), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x1b, 0x1f, 0x26));
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    Layout draw(scale, pictures, &painter);
    draw.run(groups);
    // Painting ends before the image is returned.
    painter.end();
    return sheet;
}

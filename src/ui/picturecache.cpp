// Rendering and keeping the cabinet's pictures.
#include "ui/picturecache.h"

#include <QFile>
#include <QImage>
#include <QPainter>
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
    return QStringLiteral(":/pictures/") + QString::fromStdString(name) + QStringLiteral(".svg");
}

int stripReel(const std::string& name)
{
    return name.size() == 7 ? name[6] - '0' : 0;
}

} // namespace

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

void PictureCache::setDevicePixelRatio(double ratio)
{
    if (ratio == ratio_) return;
    ratio_ = ratio;
    pixmaps_.clear();
}

void PictureCache::clear()
{
    pixmaps_.clear();
}

std::string PictureCache::cellPicture(int reel, int cell)
{
    const machine::StripPicture p = machine::stripPicture(reel, cell);
    std::string name = machine::symbolName(p.symbol);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return "symbols/" + name + (p.marked ? "-marked" : "");
}

bool PictureCache::isStrip(const std::string& name)
{
    const int reel = stripReel(name);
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
            if (!r->isValid()) r.reset();
        }
        it = renderers_.emplace(name, std::move(r)).first;
    }
    return it->second.get();
}

bool PictureCache::has(const std::string& name)
{
    return isStrip(name) || renderer(name) != nullptr;
}

QSizeF PictureCache::naturalSize(const std::string& name, QSizeF fallback)
{
    if (isStrip(name)) return QSizeF(kCellPixels, kCellPixels * machine::kPictureCells);
    if (QSvgRenderer* r = renderer(name)) return r->defaultSize();
    return fallback;
}

const QPixmap& PictureCache::pixmap(const std::string& name, QSize size)
{
    const std::string key = name + '@' + std::to_string(size.width()) + 'x' + std::to_string(size.height());
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end()) {
        QPixmap p = isStrip(name) ? composeStrip(stripReel(name), size) : render(name, size);
        ++rendered_;
        it = pixmaps_.emplace(key, std::move(p)).first;
    }
    return it->second;
}

const QPixmap& PictureCache::shaded(const std::string& name, QSize size, Shade shade)
{
    const std::string key = name + '@' + std::to_string(size.width()) + 'x' + std::to_string(size.height()) +
                            (shade == Shade::Off ? "#off" : "#down");
    auto it = pixmaps_.find(key);
    if (it != pixmaps_.end()) return it->second;
    QImage image = pixmap(name, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
                r = r * 70 / 100;
                g = g * 70 / 100;
                b = b * 74 / 100;
            }
            line[x] = qRgba(std::min(r, a), std::min(g, a), std::min(b, a), a);
        }
    }
    ++rendered_;
    return pixmaps_.emplace(key, QPixmap::fromImage(std::move(image))).first->second;
}

const QPixmap& PictureCache::stretched(const std::string& name, QSize size, int margin, double cornerScale)
{
    const std::string key = name + '@' + std::to_string(size.width()) + 'x' + std::to_string(size.height()) + '/' +
                            std::to_string(margin) + '*' + std::to_string(cornerScale);
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end()) {
        ++rendered_;
        it = pixmaps_.emplace(key, renderStretched(name, size, margin, cornerScale)).first;
    }
    return it->second;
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
            if (source.isEmpty() || target.isEmpty()) continue;
            painter.save();
            painter.setClipRect(target);
            r->setViewBox(source);
            r->render(&painter, target);
            painter.restore();
        }
    r->setViewBox(QRectF(QPointF(0, 0), natural));
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap PictureCache::render(const std::string& name, QSize size)
{
    QSvgRenderer* r = renderer(name);
    if (!r) return QPixmap::fromImage(placeholderImage(name, size, ratio_));
    QImage image = transparentImage(size, ratio_);
    QPainter painter(&image);
    r->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap PictureCache::composeStrip(int reel, QSize size)
{
    // Each cell is drawn at its exact place, so the strip keeps its height
    // whatever the scale: a copy of the cell's picture when the cells come to
    // whole device pixels, else the picture drawn as vectors there, so it
    // stays as crisp as at whole sizes.
    QImage image = transparentImage(size, ratio_);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double cellHeight = double(size.height()) / machine::kPictureCells;
    const QSize cellSize(size.width(), int(std::lround(cellHeight)));
    const double deviceCell = cellHeight * ratio_;
    const bool whole = std::abs(deviceCell - std::round(deviceCell)) < 1e-6;
    for (int cell = 0; cell < machine::kPictureCells; ++cell) {
        const std::string name = cellPicture(reel, cell);
        const QRectF place(0, cell * cellHeight, size.width(), cellHeight);
        QSvgRenderer* r = whole ? nullptr : renderer(name);
        if (r) {
            r->render(&painter, place);
            continue;
        }
        const QPixmap& symbol = pixmap(name, cellSize);
        painter.drawPixmap(place, symbol, QRectF(QPointF(0, 0), QSizeF(symbol.size())));
    }
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace ui

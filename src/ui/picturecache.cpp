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
    // whatever the scale; at whole-pixel cell sizes this is a plain copy.
    QImage image = transparentImage(size, ratio_);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double cellHeight = double(size.height()) / machine::kPictureCells;
    const QSize cellSize(size.width(), int(std::lround(cellHeight)));
    for (int cell = 0; cell < machine::kPictureCells; ++cell) {
        const QPixmap& symbol = pixmap(cellPicture(reel, cell), cellSize);
        painter.drawPixmap(QRectF(0, cell * cellHeight, size.width(), cellHeight), symbol,
                           QRectF(QPointF(0, 0), QSizeF(symbol.size())));
    }
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace ui

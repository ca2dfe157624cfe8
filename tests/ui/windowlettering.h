// Reading the lettering off a drawn window: every piece of text a widget and
// its children draw, with its size in pixels, its colour and where it lands,
// and the contrast between that colour and what lies under it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace uitest {

struct Lettering {
    QString text;
    double pixels = 0; // the font's pixel size at 1x
    QColor colour;
    QRectF where; // in the widget's pixels
    double contrast = 0;
};

// WCAG's relative luminance and contrast ratio.
inline double luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace detail {

class TextEngine : public QPaintEngine {
public:
    std::vector<Lettering> found;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text().trimmed();
        if (text.isEmpty()) return;
        const QFont f = item.font();
        const double pixels = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 4.0 / 3.0;
        const QTransform t = painter()->deviceTransform();
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // A scaled painter draws the font larger than its size.
        found.push_back({text, pixels * std::sqrt(std::abs(t.determinant())), painter()->pen().color(),
                         t.mapRect(box), 0});
    }
    Type type() const override { return User; }
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    QSize size_;
};

} // namespace detail

// Every text `w` draws, each with the contrast of its colour against the
// ground under it in `w`'s picture: of the pixels in its box, the half
// least like the text's colour is taken as the ground, and its middle value.
inline std::vector<Lettering> readLettering(QWidget& w)
{
    detail::TextDevice device(w.size());
    w.render(&device);
    std::vector<Lettering> found = std::move(device.engine.found);
    const QImage picture = w.grab().toImage().scaled(w.size()).convertToFormat(QImage::Format_RGB32);
    for (Lettering& l : found) {
        const QRect box = l.where.toAlignedRect().intersected(picture.rect());
        std::vector<std::pair<double, QColor>> pixels;
        const double ink = luminance(l.colour);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                pixels.emplace_back(std::abs(luminance(c) - ink), c);
            }
        if (pixels.empty()) continue;
        std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const QColor ground = pixels[pixels.size() * 3 / 4].second;
        l.contrast = contrast(l.colour, ground);
    }
    return found;
}

} // namespace uitest

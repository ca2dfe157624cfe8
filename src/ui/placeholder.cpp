// Placeholders for pictures the library does not have.
#include "ui/placeholder.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// "symbols/starfish-marked" -> "Starfish", marked.
QString symbolLabel(const std::string& name, bool& marked)
{
    QString s = QString::fromStdString(name.substr(8));
    marked = s.endsWith(QLatin1String("-marked"));
    if (marked) s.chop(7);
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

QColor symbolTint(const QString& symbol)
{
    // The hue comes from the label's hash, so the same label gets the same tint.
    const int hue = static_cast<int>(qHash(symbol) % 360);
    return QColor::fromHsv(hue, 110, 200);
}

void drawSymbol(QPainter& p, const std::string& name, QSize size)
{
    bool marked = false;
    const QString label = symbolLabel(name, marked);
    const QRectF cell(QPointF(0, 0), QSizeF(size));
    p.fillRect(cell, symbolTint(label));
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font(QStringLiteral("Liberation Sans"));
    // The label is one seventh of the height, at least 6 pixels: 17 for a 125-pixel cell.
    font.setPixelSize(std::max(6, size.height() / 7));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 20, 40));
    p.drawText(cell, Qt::AlignCenter, label);
    if (marked) {
        // The marked note is one eleventh of the height, at least 5 pixels: 11 for a 125-pixel
        // cell.
        font.setPixelSize(std::max(5, size.height() / 11));
        font.setBold(false);
        p.setFont(font);
        p.drawText(cell.adjusted(2, 2, -2, -2), Qt::AlignBottom | Qt::AlignRight, QStringLiteral("seahorse"));
    }
}

void drawMissing(QPainter& p, const std::string& name, QSize size)
{
    const QRectF box(QPointF(0, 0), QSizeF(size));
    p.fillRect(box, QColor(24, 32, 56, 190));
    p.setPen(QPen(QColor(230, 200, 90), 1));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font(QStringLiteral("Liberation Sans"));
    // A third of the height, kept within 6..11 pixels.
    font.setPixelSize(std::clamp(size.height() / 3, 6, 11));
    p.setFont(font);
    p.setPen(QColor(240, 240, 240));
    // Wrapping anywhere lets long names break mid-word instead of running past the box.
    p.drawText(box.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWrapAnywhere, QString::fromStdString(name));
}

} // namespace

QImage transparentImage(QSize size, double ratio)
{
    // Device pixels are view pixels times the ratio, rounded and at least 1: 125 at 1.5 gives 188.
    const auto device = [ratio](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * ratio))); };
    QImage image(device(size.width()), device(size.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // With the ratio set, painters on the image work in view pixels, which is what the draw
    // functions' sizes are in.
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage placeholderImage(const std::string& name, QSize size, double ratio)
{
    QImage image = transparentImage(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // rfind at position 0 is a prefix test for "symbols/".
    if (name.rfind("symbols/", 0) == 0) drawSymbol(p, name, size);
    else drawMissing(p, name, size);
    return image;
}

} // namespace ui

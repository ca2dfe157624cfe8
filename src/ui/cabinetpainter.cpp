// Painting the cabinet.
#include "ui/cabinetpainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "core/vorel.h"
#include "ui/fonts.h"

namespace ui {

namespace {

using machine::Control;
using machine::ControlKind;

constexpr QColor kFace(192, 192, 192);
constexpr QColor kShadow(128, 128, 128);
constexpr QColor kLight(227, 227, 227);
constexpr int kSmallestText = 5; // cabinet pixels

QColor qcolour(machine::Colour c)
{
    return QColor(c.r, c.g, c.b);
}

double px(int twips)
{
    return twips / double(machine::kTwipsPerPixel);
}

// The control's whole area, unclipped, in view pixels.
QRect fullRect(const Control& c, const ViewMapping& map)
{
    return map.rect({c.windowLeft(), c.windowTop(), c.rect().width, c.rect().height});
}

Qt::Alignment horizontal(machine::TextAlign a)
{
    switch (a) {
    case machine::TextAlign::Left: return Qt::AlignLeft;
    case machine::TextAlign::Centre: return Qt::AlignHCenter;
    case machine::TextAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

} // namespace

void CabinetPainter::paint(QPainter& p, const machine::vorel& model, const ViewMapping& map, const QRect& clip)
{
    p.save();
    p.setClipRect(clip);
    p.fillRect(clip, Qt::black);
    const QRect cabinet = map.cabinet() & clip;
    if (!cabinet.isEmpty()) {
        p.setClipRect(cabinet);
        const std::string& bg = model.form.background.name;
        if (!bg.empty()) {
            const QSizeF natural = pictures_.naturalSize(bg, QSizeF(px(map.formWidth), px(map.formHeight)));
            p.drawPixmap(map.cabinet().topLeft(), pictures_.pixmap(bg, map.size(natural.width(), natural.height())));
        }
        paintLines(p, model, map);
        for (const Control* c : model.controls()) {
            if (!c->shown()) continue;
            const QRect area = map.rect(c->windowRect()) & cabinet;
            if (area.isEmpty()) continue;
            p.setClipRect(area);
            paintControl(p, *c, map);
        }
    }
    p.restore();
}

void CabinetPainter::paintLines(QPainter& p, const machine::vorel& model, const ViewMapping& map)
{
    for (const machine::LineControl& line : model.Lineflash) {
        if (!line.visible()) continue;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(qcolour(line.colour()), line.widthPixels() * map.scale, Qt::SolidLine, Qt::RoundCap));
        const auto at = [&](int x, int y) {
            return QPointF(map.offsetX + map.pixels(x), map.offsetY + map.pixels(y));
        };
        p.drawLine(at(line.x1(), line.y1()), at(line.x2(), line.y2()));
        p.restore();
    }
}

void CabinetPainter::paintControl(QPainter& p, const Control& c, const ViewMapping& map)
{
    const machine::Look& look = c.look();
    const QRect full = fullRect(c, map);
    const bool greyed = !c.enabled();
    switch (c.kind()) {
    case ControlKind::Label:
        if (look.back) p.fillRect(full, qcolour(*look.back));
        paintCaption(p, c, map, qcolour(look.fore));
        break;
    case ControlKind::Image:
    case ControlKind::PictureBox:
        if (look.back) p.fillRect(full, qcolour(*look.back));
        if (!c.picture().under.empty()) paintPicture(p, c, c.picture().under, full, map, false);
        if (!c.picture().empty()) paintPicture(p, c, c.picture().name, full, map, false);
        break;
    case ControlKind::Panel:
    case ControlKind::CommandButton: {
        const bool button = c.kind() == ControlKind::CommandButton;
        p.fillRect(full, look.back ? qcolour(*look.back) : kFace);
        const int edge = std::max(1, int(std::lround(map.scale))) * (button ? 2 : 1);
        const QRect inner = full.adjusted(edge, edge, -edge, -edge);
        if (!c.picture().empty()) {
            p.save();
            p.setClipRect(inner, Qt::IntersectClip);
            if (greyed) p.setOpacity(0.4);
            if (!c.picture().under.empty()) paintPicture(p, c, c.picture().under, inner, map, true);
            paintPicture(p, c, c.picture().name, inner, map, true);
            p.restore();
        }
        paintBevel(p, full, map, button);
        if (greyed) {
            paintCaption(p, c, map, Qt::white, QPointF(1, 1));
            paintCaption(p, c, map, kShadow);
        } else {
            paintCaption(p, c, map, qcolour(look.fore));
        }
        break;
    }
    }
}

void CabinetPainter::paintPicture(QPainter& p, const Control& c, const std::string& name, const QRect& area,
                                  const ViewMapping& map, bool centred)
{
    const machine::Look& look = c.look();
    if (look.stretch) {
        p.drawPixmap(area.topLeft(), pictures_.pixmap(name, area.size()));
        return;
    }
    const QSizeF fallback(px(c.rect().width - look.pictureLeft), px(c.rect().height - look.pictureTop));
    const QSizeF natural = pictures_.naturalSize(name, fallback);
    const QSize size = map.size(natural.width(), natural.height());
    QPoint at;
    if (centred && look.pictureLeft == 0 && look.pictureTop == 0) {
        at = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    } else {
        at = map.point(c.windowLeft() + look.pictureLeft, c.windowTop() + look.pictureTop);
    }
    p.drawPixmap(at, pictures_.pixmap(name, size));
}

void CabinetPainter::paintBevel(QPainter& p, const QRect& r, const ViewMapping& map, bool button)
{
    const int t = std::max(1, int(std::lround(map.scale)));
    const auto ring = [&](const QRect& box, QColor topLeft, QColor bottomRight) {
        p.fillRect(QRect(box.left(), box.top(), box.width(), t), topLeft);
        p.fillRect(QRect(box.left(), box.top(), t, box.height()), topLeft);
        p.fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), bottomRight);
        p.fillRect(QRect(box.right() - t + 1, box.top(), t, box.height()), bottomRight);
    };
    if (button) {
        ring(r, Qt::white, Qt::black);
        ring(r.adjusted(t, t, -t, -t), kLight, kShadow);
    } else {
        ring(r, Qt::white, kShadow);
    }
}

void CabinetPainter::paintCaption(QPainter& p, const Control& c, const ViewMapping& map, QColor colour, QPointF shift)
{
    if (c.caption().empty()) return;
    const TextFit& fit = fitCaption(c);
    p.save();
    p.translate(map.offsetX, map.offsetY);
    p.scale(map.scale, map.scale);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(fit.font);
    p.setPen(colour);
    p.drawText(fit.box.translated(shift / map.scale), fit.flags, QString::fromStdString(c.caption()));
    p.restore();
}

const TextFit& CabinetPainter::fitCaption(const Control& c)
{
    CachedFit& cached = fits_[&c];
    const machine::Rect where{c.windowLeft(), c.windowTop(), c.rect().width, c.rect().height};
    if (cached.caption == c.caption() && cached.rect == where && !cached.fit.box.isNull()) return cached.fit;
    cached.caption = c.caption();
    cached.rect = where;

    const machine::Look& look = c.look();
    TextFit& fit = cached.fit;
    fit.box = QRectF(px(where.left), px(where.top), px(where.width), px(where.height));
    if (c.kind() == ControlKind::Label) {
        fit.flags = int(horizontal(look.align)) | Qt::AlignTop | (look.autosize ? 0 : int(Qt::TextWordWrap));
    } else {
        const bool withPicture = !c.picture().empty();
        fit.flags = Qt::AlignHCenter | (withPicture ? Qt::AlignBottom : Qt::AlignVCenter) | Qt::TextWordWrap;
    }
    // The caption keeps the look's size while it fits; a caption that would
    // not (a meter at its widest amount) is set smaller until it does.
    const QString text = QString::fromStdString(c.caption());
    const QRectF room = fit.box.adjusted(0, 0, -1, 0);
    for (int size = cabinetPixels(look);; --size) {
        fit.font = cabinetFont(look, size);
        fit.used = QFontMetricsF(fit.font).boundingRect(room, fit.flags, text);
        const bool fits = fit.used.width() <= room.width() && fit.used.height() <= room.height() + 0.5;
        if (fits || size <= kSmallestText) break;
    }
    return fit;
}

} // namespace ui

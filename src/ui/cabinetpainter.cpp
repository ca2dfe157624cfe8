// Painting the cabinet's controls.
#include "ui/cabinetpainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

#include "machine/vorel.h"
#include "ui/fonts.h"
#include "ui/lettering.h"

namespace ui {

namespace {

using machine::Control;
using machine::ControlKind;
using machine::Dress;

// No caption is set smaller than this (cabinet pixels), unless it could not
// be shown whole even so: a figure is never cut, so a meter at an amount
// near the credit's limit shrinks on, down to the last resort.
constexpr int kSmallestText = 12;
constexpr int kLastResort = 5;
constexpr QColor kOffText(150, 166, 186);

// The corner each stretchable piece is cut at, in its own pixels (as its
// picture is drawn).
constexpr int kButtonCorner = 12;
constexpr int kTileCorner = 10;
constexpr int kPanelCorner = 14;

enum Shade { Plain = 0, Off = 1, Down = 2 };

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

// The outline of `text` in `font` on a baseline at 0. Kept once made: the
// font engine's outlines of a glyph can shift by a fraction of a pixel once
// it has drawn the glyph another way, and a caption must look the same at
// every repaint.
QPainterPath letters(const QFont& font, const QString& text)
{
    static QHash<QString, QPainterPath> made;
    const QString key = font.key() + QLatin1Char('|') + text;
    auto it = made.constFind(key);
    if (it != made.constEnd()) return *it;
    if (made.size() > 2000) made.clear();
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return *made.insert(key, path);
}

} // namespace

void drawOutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& given,
                      const QBrush& fill, QColor outline, double outlineWidth)
{
    QFont font = given;
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double top = box.top();
    if (flags & Qt::AlignVCenter) top += (box.height() - height) / 2;
    else if (flags & Qt::AlignBottom) top = box.bottom() - height;
    QPainterPath path;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString part = text.mid(line.textStart(), line.textLength());
        const double width = line.naturalTextWidth();
        double x = box.left();
        if (flags & Qt::AlignHCenter) x += (box.width() - width) / 2;
        else if (flags & Qt::AlignRight) x = box.right() - width;
        path.addPath(letters(font, part).translated(x, top + line.y() + line.ascent()));
    }
    const bool letters = noteLettering(p, text, font);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (letters) p.fillPath(path, fill);
    p.restore();
}

void CabinetPainter::paint(QPainter& p, const machine::vorel& model, const ViewMapping& map, const QRect& clip)
{
    p.save();
    p.setClipRect(clip);
    if (!map.cabinet().contains(clip)) paintSurround(p, model, map, clip);
    const QRect cabinet = map.cabinet() & clip;
    if (!cabinet.isEmpty()) {
        p.setClipRect(cabinet);
        const std::string& bg = model.form.background.name;
        if (!bg.empty()) {
            const QSizeF natural = pictures_.naturalSize(bg, QSizeF(px(map.formWidth), px(map.formHeight)));
            const QSize size = map.size(natural.width(), natural.height());
            const QRect place(map.cabinet().topLeft(), size);
            if (const QImage* instead = notePicture(bg, place)) p.drawImage(place, *instead);
            else p.drawPixmap(place.topLeft(), pictures_.pixmap(bg, size));
        }
        paintLines(p, model, map);
        const machine::Presentation shown = model.presentation();
        const bool win = !shown.lines.empty() || !shown.scatterCells.empty();
        for (const Control* c : model.controls()) {
            // The win lies over the reels and their cell covers, under
            // everything after them; the notice's veil under the notice.
            if (c == &model.LABLASTBET && win) {
                p.setClipRect(cabinet);
                paintWin(p, model, map, shown);
            }
            if (c == &model.pannomoney && shown.veil) {
                p.setClipRect(cabinet);
                paintVeil(p, map);
            }
            if (!c->shown()) continue;
            const QRect area = map.rect(c->windowRect()) & cabinet;
            if (area.isEmpty()) continue;
            p.setClipRect(area);
            paintControl(p, *c, map);
        }
        p.setClipRect(cabinet);
        if (shown.freeGame >= 0) paintFeatureCounter(p, map, shown);
        if (shown.party.kind != machine::Party::None) paintCelebration(p, map, shown.party);
    }
    p.restore();
}

void CabinetPainter::paintSurround(QPainter& p, const machine::vorel& model, const ViewMapping& map,
                                   const QRect& clip)
{
    // A view wider (or taller) than the cabinet: the cabinet's own art runs
    // on past its edges, its outermost pixels drawn out to the view's, and
    // shades off away from the cabinet so the cabinet stays the thing to look at.
    p.fillRect(clip, QColor(2, 10, 24));
    const QRect cab = map.cabinet();
    const QRect view = map.view.isEmpty() ? clip.united(cab) : QRect(QPoint(0, 0), map.view);
    const auto extend = [&](const std::string& name, const QRect& where) {
        if (name.empty() || where.isEmpty()) return;
        const QPixmap& art = pictures_.pixmap(name, where.size());
        const double r = art.devicePixelRatio();
        const int w = int(std::lround(where.width() * r));
        const int h = int(std::lround(where.height() * r));
        const int edge = std::max(1, int(std::lround(r)));
        // The picture may run on past the cabinet's edge: its column and row there.
        const int right = std::min(w, int(std::lround((cab.right() + 1 - where.left()) * r))) - edge;
        const int bottom = std::min(h, int(std::lround((cab.bottom() + 1 - where.top()) * r))) - edge;
        // Left and right: the outermost columns drawn across the side.
        if (view.left() < cab.left())
            p.drawPixmap(QRectF(view.left(), where.top(), cab.left() - view.left(), where.height()), art,
                         QRectF(0, 0, edge, h));
        if (view.right() > cab.right())
            p.drawPixmap(QRectF(cab.right() + 1, where.top(), view.right() - cab.right(), where.height()), art,
                         QRectF(right, 0, edge, h));
        // Above and below: the outermost rows drawn down the band.
        if (view.top() < cab.top() && where.top() <= cab.top())
            p.drawPixmap(QRectF(where.left(), view.top(), where.width(), cab.top() - view.top()), art,
                         QRectF(0, 0, w, edge));
        if (view.bottom() > cab.bottom() && where.bottom() >= cab.bottom())
            p.drawPixmap(QRectF(where.left(), cab.bottom() + 1, where.width(), view.bottom() - cab.bottom()), art,
                         QRectF(0, bottom, w, edge));
    };
    const std::string& bg = model.form.background.name;
    if (!bg.empty()) {
        const QSizeF natural = pictures_.naturalSize(bg, QSizeF(px(map.formWidth), px(map.formHeight)));
        extend(bg, QRect(cab.topLeft(), map.size(natural.width(), natural.height())));
    }
    if (model.panfreespin.shown() && !model.panfreespin.picture().empty())
        extend(model.panfreespin.picture().name, map.rect(model.panfreespin.windowRect()));
    // The shade: light at the cabinet's edge, deep at the view's.
    const auto shade = [&](QRectF band, QPointF from, QPointF to) {
        if (band.isEmpty()) return;
        QLinearGradient g(from, to);
        g.setColorAt(0, QColor(0, 6, 18, 70));
        g.setColorAt(1, QColor(0, 6, 18, 190));
        p.fillRect(band, g);
    };
    shade(QRectF(view.left(), view.top(), cab.left() - view.left(), view.height()), QPointF(cab.left(), 0),
          QPointF(view.left(), 0));
    shade(QRectF(cab.right() + 1, view.top(), view.right() - cab.right(), view.height()),
          QPointF(cab.right() + 1, 0), QPointF(view.right() + 1, 0));
    shade(QRectF(cab.left(), view.top(), cab.width(), cab.top() - view.top()), QPointF(0, cab.top()),
          QPointF(0, view.top()));
    shade(QRectF(cab.left(), cab.bottom() + 1, cab.width(), view.bottom() - cab.bottom()),
          QPointF(0, cab.bottom() + 1), QPointF(0, view.bottom() + 1));
}

void CabinetPainter::paintLines(QPainter& p, const machine::vorel& model, const ViewMapping& map)
{
    // Each mark at its width in its colour, edged and lit like the winning
    // line, so a line reads the same in the review and in play.
    const auto at = [&](int x, int y) { return QPointF(map.offsetX + map.pixels(x), map.offsetY + map.pixels(y)); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int pass = 0; pass < 3; ++pass)
        for (const machine::LineControl& line : model.Lineflash) {
            if (!line.visible()) continue;
            const QColor colour = qcolour(line.colour());
            const double width = line.widthPixels() * map.scale;
            const QColor light = QColor::fromRgbF(colour.redF() * 0.35 + 0.65, colour.greenF() * 0.35 + 0.65,
                                                  colour.blueF() * 0.35 + 0.65);
            const QPen pens[3] = {QPen(QColor(0, 0, 0, 150), width + 3 * map.scale),
                                  QPen(colour, width), QPen(light, width / 3)};
            QPen pen = pens[pass];
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(at(line.x1(), line.y1()), at(line.x2(), line.y2()));
        }
    p.restore();
}

void CabinetPainter::paintDress(QPainter& p, const Control& c, const QRect& full, const ViewMapping& map)
{
    const bool off = !c.live();
    const bool down = !off && pressed_ == &c;
    if (c.kind() == ControlKind::Panel) {
        p.drawPixmap(full.topLeft(), pictures_.stretched("ui/panel", full.size(), kPanelCorner, map.scale));
        return;
    }
    switch (c.look().dress) {
    case Dress::Button: {
        const char* name = off ? "ui/button-off" : down ? "ui/button-down" : "ui/button";
        p.drawPixmap(full.topLeft(), pictures_.stretched(name, full.size(), kButtonCorner, map.scale));
        break;
    }
    case Dress::Tile: {
        const char* name = off ? "ui/tile-off" : down ? "ui/tile-down" : "ui/tile";
        p.drawPixmap(full.topLeft(), pictures_.stretched(name, full.size(), kTileCorner, map.scale));
        break;
    }
    case Dress::Bare: break;
    }
}

void CabinetPainter::paintControl(QPainter& p, const Control& c, const ViewMapping& map)
{
    const machine::Look& look = c.look();
    const QRect full = fullRect(c, map);
    switch (c.kind()) {
    case ControlKind::Label:
        if (look.back) p.fillRect(full, qcolour(*look.back));
        paintCaption(p, c, map, qcolour(look.fore));
        break;
    case ControlKind::Image:
    case ControlKind::PictureBox: {
        if (look.back) p.fillRect(full, qcolour(*look.back));
        const int shade = look.face && !c.enabled() ? Off : Plain;
        if (!c.picture().under.empty()) paintPicture(p, c, c.picture().under, full, map, false, shade);
        if (!c.picture().empty()) paintPicture(p, c, c.picture().name, full, map, false, shade);
        break;
    }
    case ControlKind::Panel:
    case ControlKind::CommandButton: {
        const bool off = !c.live();
        const bool down = !off && pressed_ == &c;
        if (look.back) p.fillRect(full, qcolour(*look.back));
        paintDress(p, c, full, map);
        // Held down, what is on the button sinks with it.
        const int sink = down ? std::max(1, int(std::lround(map.scale))) : 0;
        const bool tiled = look.dress == Dress::Tile;
        const int edge = tiled ? int(std::lround(3 * map.scale)) : 0;
        const QRect inner = full.adjusted(edge, edge + sink, -edge, -edge + sink);
        if (!c.picture().empty()) {
            p.save();
            p.setClipRect(inner, Qt::IntersectClip);
            // A picture that is the button itself shows the button's state.
            const int shade = look.dress == Dress::Bare ? (off ? Off : down ? Down : Plain) : Plain;
            if (off && look.dress != Dress::Bare) p.setOpacity(0.45);
            const QPoint nudge(0, sink);
            if (!c.picture().under.empty()) paintPicture(p, c, c.picture().under, inner, map, true, shade, nudge);
            paintPicture(p, c, c.picture().name, inner, map, true, shade, nudge);
            p.restore();
        }
        paintCaption(p, c, map, off ? kOffText : qcolour(look.fore), QPointF(0, sink));
        break;
    }
    }
}

void CabinetPainter::paintPicture(QPainter& p, const Control& c, const std::string& name, const QRect& area,
                                  const ViewMapping& map, bool centred, int shade, QPoint nudge)
{
    const machine::Look& look = c.look();
    const auto draw = [&](QPoint at, QSize size) {
        if (const QImage* instead = notePicture(name, QRect(at, size))) {
            p.drawImage(QRect(at, size), *instead);
            return;
        }
        // Only the part inside the clip is seen (a reel shows three cells of its strip).
        const QRect inClip = p.clipBoundingRect().toAlignedRect().intersected(QRect(at, size)).translated(-at);
        const QRect seen = !p.hasClipping() ? QRect() : inClip.isEmpty() ? QRect(0, 0, 1, 1) : inClip;
        if (shade == Plain) p.drawPixmap(at, pictures_.pixmap(name, size, seen));
        else p.drawPixmap(at, pictures_.shaded(name, size, shade == Off ? PictureCache::Shade::Off
                                                                        : PictureCache::Shade::Down));
    };
    if (look.stretch) {
        draw(area.topLeft(), area.size());
        return;
    }
    const QSizeF fallback(px(c.rect().width - look.pictureLeft), px(c.rect().height - look.pictureTop));
    const QSizeF natural = pictures_.naturalSize(name, fallback);
    const QSize size = map.size(natural.width(), natural.height());
    QPoint at;
    if (centred && look.pictureLeft == 0 && look.pictureTop == 0) {
        at = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    } else {
        at = map.point(c.windowLeft() + look.pictureLeft, c.windowTop() + look.pictureTop) + nudge;
    }
    draw(at, size);
}

void CabinetPainter::paintCaption(QPainter& p, const Control& c, const ViewMapping& map, QColor colour, QPointF shift)
{
    if (c.caption().empty()) return;
    const TextFit& fit = fitCaption(c);
    const machine::Look& look = c.look();
    p.save();
    p.translate(map.offsetX, map.offsetY);
    p.scale(map.scale, map.scale);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = fit.box.translated(shift / map.scale);
    const QString text = QString::fromStdString(c.caption());
    if (look.outline) {
        // Within the room the fit left for the outline.
        // Wide enough to stand round the letters on any ground.
        const double width = std::clamp(fit.font.pixelSize() / 4.0, 3.4, 4.4);
        drawOutlinedText(p, box.adjusted(1, 0, -2, 0), fit.flags, text, fit.font, colour, qcolour(*look.outline),
                         width);
    } else {
        p.setFont(fit.font);
        p.setPen(colour);
        if (noteLettering(p, text, fit.font)) p.drawText(box, fit.flags, text);
    }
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
    // not (a meter at its widest amount) is set smaller until it does. An
    // outline takes a little room round the letters.
    const QString text = QString::fromStdString(c.caption());
    const double margin = look.outline ? 1.0 : 0.0;
    const QRectF room = fit.box.adjusted(margin, 0, -1 - margin, 0);
    for (int size = std::max(cabinetPixels(look), kSmallestText);; --size) {
        fit.font = cabinetFont(look, size);
        fit.used = QFontMetricsF(fit.font).boundingRect(room, fit.flags, text);
        const bool fits = fit.used.width() <= room.width() && fit.used.height() <= room.height() + 0.5;
        if (fits || size <= kLastResort) break;
    }
    return fit;
}

} // namespace ui

// The places of a drawn win.
#include "ui/wingeometry.h"

#include <QFontMetricsF>

#include "machine/vorel.h"
#include "reels/paylines.h"
#include "reels/symbols.h"
#include "ui/fonts.h"

namespace ui {

namespace {

// Twips as cabinet pixels, fractions kept.
double px(int twips)
{
    return twips / double(machine::kTwipsPerPixel);
}

} // namespace

// The tags are set in bold at size 20, through the cabinet's own font choice.
QFont tagLettering()
{
    machine::Look look;
    look.font = "Comic Sans MS";
    look.bold = true;
    return cabinetFont(look, 20);
}

// Placed at the control's window position and sized by its rect, both in cabinet pixels.
QRectF cellRect(const machine::vorel& model, int cell)
{
    const machine::Control& c = model.flasher[cell];
    return {px(c.windowLeft()), px(c.windowTop()), px(c.rect().width), px(c.rect().height)};
}

QPointF cellCentre(const machine::vorel& model, int reel, int row)
{
    return cellRect(model, machine::cellNumber(reel, row)).center();
}

// Ten pixels of room on each side of the text, thirty high, centred: text 40 wide about (100, 50)
// gives x 70, y 35, 60 by 30.
QRectF tagAround(QPointF centre, const QString& text)
{
    const double width = QFontMetricsF(tagLettering()).horizontalAdvance(text) + 20;
    constexpr double kHeight = 30;
    return {centre.x() - width / 2, centre.y() - kHeight / 2, width, kHeight};
}

WinLineShape winLineShape(const machine::vorel& model, const machine::ShownLine& line)
{
    WinLineShape shape;
    // A run from the left ends on its right; one ending on reel 5 ends on its left.
    const int step = line.fromRight ? -1 : 1;
    const int from = line.fromRight ? line.lastReel : line.firstReel;
    const int to = line.fromRight ? line.firstReel : line.lastReel;
    // Reels 1 to 3 from the left give centres on 1, 2, 3; from the right, 3, 2, 1. The stop comes
    // after `to` is added, so a one-reel run still has its centre.
    for (int reel = from;; reel += step) {
        shape.centres.push_back(cellCentre(model, reel, line.rows[static_cast<std::size_t>(reel - 1)]));
        if (reel == to) break;
    }
    shape.path = QPolygonF(QList<QPointF>(shape.centres.begin(), shape.centres.end()));
    const QRectF last = cellRect(model, machine::cellNumber(to, line.rows[static_cast<std::size_t>(to - 1)]));
    // The line runs on from the last centre to that cell's outer edge, at its middle height.
    shape.end = QPointF(line.fromRight ? last.left() : last.right(), last.center().y());
    shape.path << shape.end;
    shape.text = QString::number(line.pay);
    shape.tag = tagAround(shape.end, shape.text);
    return shape;
}

ScatterShape scatterShape(const machine::vorel& model, const machine::Presentation& shown)
{
    ScatterShape shape;
    // Each frame sits 5 pixels inside its cell on every side.
    for (const int cell : shown.scatterCells) shape.frames.push_back(cellRect(model, cell).adjusted(5, 5, -5, -5));
    // No paying scatter: no frames, no tag and no text.
    if (shape.frames.empty()) return shape;
    // The pay on the lower edge of the last frame, where it covers least.
    const QRectF& last = shape.frames.back();
    shape.text = QStringLiteral("SCATTER %1").arg(shown.scatterPay);
    shape.tag = tagAround(QPointF(last.center().x(), last.bottom()), shape.text);
    // Kept over the reels, between the windows' outer edges.
    const double left = cellRect(model, machine::cellNumber(1, 1)).left();
    const double right = cellRect(model, machine::cellNumber(machine::kReels, 1)).right();
    // The right edge is pulled in first, then the left, so a tag wider than the reels is kept on
    // the left edge.
    if (shape.tag.right() > right) shape.tag.moveRight(right);
    if (shape.tag.left() < left) shape.tag.moveLeft(left);
    return shape;
}

} // namespace ui

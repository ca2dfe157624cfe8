// Painting the pay table sheet and closing the window through the machine.
#include "ui/paytabledialog.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "reels/paytablesheet.h"
#include "ui/picturecache.h"
#include "ui/piecewidgets.h"

namespace ui {

// The window is exactly the sheet's size, so paintSheet draws it unscaled. The button closes
// through the machine, just as closing the window does.
PayTableDialog::PayTableDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent)
    : MachineDialog(main, mainWindow, machine::WindowId::PayTable, parent), pictures_(pictures)
{
    setWindowTitle(QStringLiteral("VOREL PAYTABLE"));
    setFixedSize(machine::kSheetWidth, machine::kSheetHeight);
    auto* button = new PieceButton(QStringLiteral("Close Paytable"), pictures_, this);
    button->setGeometry(248, 12, 116, 28);
    connect(button, &QAbstractButton::clicked, this, [this] { closeThroughMachine(); });
}

// Paints the gradient background and a gold border inset 3 pixels, then the sheet's items in
// order, each later item over the earlier ones. It is static and takes the cache, so it can paint
// without a window.
void PayTableDialog::paintSheet(QPainter& p, PictureCache& pictures)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sea(0, 0, 0, machine::kSheetHeight);
    sea.setColorAt(0, QColor(8, 40, 84));
    sea.setColorAt(1, QColor(2, 14, 36));
    p.fillRect(0, 0, machine::kSheetWidth, machine::kSheetHeight, sea);
    p.setPen(QPen(QColor(215, 170, 60), 2));
    p.drawRoundedRect(QRectF(3, 3, machine::kSheetWidth - 6, machine::kSheetHeight - 6), 10, 10);

    for (const machine::SheetItem& item : machine::paytableSheet()) {
        const QRect r(item.left, item.top, item.width, item.height);
        if (item.kind == machine::SheetItem::Kind::Picture) {
            // The picture is rendered at the item's own size through the cache.
            p.drawPixmap(r, pictures.pixmap(item.picture, r.size()));
            continue;
        }
        if (item.kind == machine::SheetItem::Kind::Box) {
            QLinearGradient glass(r.topLeft(), r.bottomLeft());
            glass.setColorAt(0, QColor(20, 70, 120, 200));
            glass.setColorAt(1, QColor(4, 20, 46, 220));
            p.setBrush(glass);
            p.setPen(QPen(QColor::fromRgb(item.colour), 1.5));
            // The rectangle is inset by 0.75, half the 1.5-pixel pen, so the stroke stays inside
            // the item's rectangle.
            p.drawRoundedRect(QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75), 9, 9);
            continue;
        }
        // The sheet's sizes are in points (4/3 pixel); none under the
        // windows' smallest lettering.
        p.setFont(windowFont(std::max(item.points * 4.0 / 3.0, kSmallestLettering), item.bold));
        p.setPen(QColor::fromRgb(item.colour));
        p.drawText(r, (item.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap,
                   QString::fromStdString(item.text));
    }
}

void PayTableDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Set before painting, because a changed ratio empties the cache, and pixmaps made for the old
    // ratio must not be drawn.
    pictures_.setDevicePixelRatio(devicePixelRatioF());
    paintSheet(p, pictures_);
}

} // namespace ui

// The About box's band: icon, title, OK.
#include "ui/aboutdialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/picturecache.h"
#include "ui/piecewidgets.h"

namespace ui {

AboutDialog::AboutDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent)
    : MachineDialog(main, mainWindow, machine::WindowId::About, parent)
{
    setWindowTitle(QStringLiteral("About roder_vorel"));
    // Width 5730 / 15 = 382 and height 1815 / 15 - 30 + 84 = 175 pixels. The keys label below
    // takes its width from the same 382.
    setFixedSize(5730 / 15, 1815 / 15 - 30 + 84);

    auto* icon = new QLabel(this);
    icon->setGeometry(4, 8, 32, 32);
    // The cache is given this dialog's pixel ratio before the icon is fetched from it.
    pictures.setDevicePixelRatio(devicePixelRatioF());
    icon->setPixmap(pictures.pixmap("icon", QSize(32, 32)));

    auto* title = new QLabel(this);
    title->setGeometry(56, 8, 231, 55);
    title->setTextFormat(Qt::PlainText);
    title->setFont(windowFont(16));
    QPalette ink = title->palette();
    ink.setColor(QPalette::WindowText, QColor(255, 226, 110));
    title->setPalette(ink);
    // VOREL_VERSION is joined to the literal at compile time. The "\n" puts the version on a
    // second line, and plain-text format keeps the label from reading the text as markup.
    title->setText(QStringLiteral("Vorel\nVersion " VOREL_VERSION));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The keys, for a player without a mouse.
    auto* keys = new QLabel(this);
    // The label keeps a 12-pixel margin on each side, so it is 382 - 24 = 358 wide.
    keys->setGeometry(12, 62, 5730 / 15 - 24, 104);
    keys->setTextFormat(Qt::PlainText);
    keys->setWordWrap(true);
    keys->setFont(windowFont(kSmallestLettering, false));
    QPalette white = keys->palette();
    white.setColor(QPalette::WindowText, QColor(255, 255, 255));
    keys->setPalette(white);
    keys->setText(QStringLiteral(
        "Keys: Tab, Shift+Tab and the arrows move between the faces; Return presses the one in its gold ring. "
        "Space replays the last bet. Escape leaves the payline review and closes a window. "
        "F1 pay table, F2 paylines, F3 History, F4 About; Alt+A, Alt+P, Alt+H, Alt+E the menu."));
    // The whole key list becomes the accessible name, so a screen reader speaks it.
    keys->setAccessibleName(keys->text());

    auto* ok = new PieceButton(QStringLiteral("OK"), pictures, this);
    ok->setGeometry(280, 20, 92, 28);
    ok->setFocus();
    // OK closes through the machine, the same way Return does in keyPressEvent.
    connect(ok, &QAbstractButton::clicked, this, [this] { closeThroughMachine(); });
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // Return and keypad Enter are both accepted here, so they never reach MachineDialog. Every
    // other key goes on to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        closeThroughMachine();
        return;
    }
    MachineDialog::keyPressEvent(event);
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The whole dialog is painted as sea, under the child labels and the button.
    paintWindowSea(p, rect());
}

} // namespace ui

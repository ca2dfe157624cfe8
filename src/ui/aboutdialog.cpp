// The About box's band: icon, title, OK.
#include "ui/aboutdialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/picturecache.h"

namespace ui {

AboutDialog::AboutDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent)
    : MachineDialog(main, mainWindow, machine::WindowId::About, parent)
{
    setWindowTitle(QStringLiteral("About roder_vorel"));
    setFixedSize(5730 / 15, 1815 / 15 - 30);
    setAutoFillBackground(true);
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(light);

    auto* icon = new QLabel(this);
    icon->setGeometry(4, 8, 32, 32);
    pictures.setDevicePixelRatio(devicePixelRatioF());
    icon->setPixmap(pictures.pixmap("icon", QSize(32, 32)));

    auto* title = new QLabel(this);
    title->setGeometry(56, 8, 231, 55);
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPointSize(12);
    title->setFont(serif);
    title->setText(QStringLiteral("Vorel\nVersion " VOREL_VERSION));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(288, 24, 84, 23);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { closeThroughMachine(); });
}

} // namespace ui

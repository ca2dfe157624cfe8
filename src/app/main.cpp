// Vorel: the slot machine in its window.
#include <QApplication>

#include "ui/session.h"
#include "ui/settingsstore.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorel"));
    // The desktop groups the window under the game's desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VOREL_APP_ID));
    ui::prepareApplication();
    ui::Session session(ui::SettingsStore::defaultFolder());
    session.start();
    return QApplication::exec();
}

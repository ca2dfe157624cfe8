// Vorel: the slot machine in its window. One copy per user: a second start
// brings the running one to the front and ends.
#include <QApplication>
#include <cstdio>

#include "ui/session.h"
#include "ui/settingsstore.h"
#include "ui/singleinstance.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorel"));
    // The desktop groups the window under the game's desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VOREL_APP_ID));
    ui::SingleInstance instance(ui::SingleInstance::defaultFolder());
    switch (instance.claim()) {
    case ui::SingleInstance::Claim::Handed: return 0;
    case ui::SingleInstance::Claim::Unanswered:
        std::fprintf(stderr, "vorel: another copy holds %s but does not answer\n",
                     qPrintable(instance.lockPath()));
        return 1;
    case ui::SingleInstance::Claim::First:
    case ui::SingleInstance::Claim::Unguarded: break;
    }
    ui::prepareApplication();
    ui::Session session(ui::SettingsStore::defaultFolder());
    instance.setOnKnock([&session] { session.window.bringToFront(); });
    session.start();
    return QApplication::exec();
}

// One run of the game in its window: the Qt platform, the machine's main
// window model and the Qt window that shows it, wired together. The game,
// its tests and its start-up measurement all start it the same way.
#pragma once

#include <QString>

#include "machine/vorel.h"
#include "ui/mainwindow.h"
#include "ui/qtplatform.h"
#include "ui/secondarywindows.h"

namespace ui {

// Once per process, before the first window: the fonts.
void prepareApplication();

class Session {
public:
    // The store keeps its files in `storeFolder`.
    explicit Session(const QString& storeFolder);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Clears what earlier runs' killed saves left in the store, shows the
    // window and runs the machine's start-up. Only one session at a time
    // may use a store folder.
    void start();

    QtPlatform platform;
    machine::vorel model{platform};
    MainWindow window{model};
    SecondaryWindows windows;
};

} // namespace ui

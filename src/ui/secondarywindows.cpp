// Making, placing and destroying the secondary windows.
#include "ui/secondarywindows.h"

#include <QWindow>

#include "machine/vorel.h"
#include "ui/aboutdialog.h"
#include "ui/historydialog.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/paytabledialog.h"

namespace ui {

SecondaryWindows::SecondaryWindows(machine::vorel& model, MainWindow& main, PictureCache& pictures)
    : model_(model), main_(main), pictures_(pictures)
{
}

QWidget* SecondaryWindows::make(machine::WindowId id)
{
    switch (id) {
    case machine::WindowId::Options: return new OptionsDialog(model_, main_, pictures_, &main_);
    case machine::WindowId::PayTable: return new PayTableDialog(model_, main_, pictures_, &main_);
    case machine::WindowId::About: return new AboutDialog(model_, main_, pictures_, &main_);
    case machine::WindowId::History: return new HistoryDialog(model_, main_, pictures_, &main_);
    }
    return nullptr;
}

void SecondaryWindows::show(machine::WindowId id)
{
    unload(id);
    QWidget* w = make(id);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    windows_[index(id)] = w;
    main_.sync(true); // the main window shows itself disabled first
    w->move(0, 0);
    w->show();
    // Once shown it knows its frame: the frame, title bar included, at the
    // screen's corner.
    if (QWindow* handle = w->windowHandle()) handle->setFramePosition(QPoint(0, 0));
    w->raise();
    w->activateWindow();
}

void SecondaryWindows::unload(machine::WindowId id)
{
    if (QWidget* w = windows_[index(id)]) {
        windows_[index(id)] = nullptr;
        w->hide();
        w->deleteLater(); // its own handler may be on the stack
    }
}

} // namespace ui

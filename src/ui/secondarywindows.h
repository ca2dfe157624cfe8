// The secondary windows in Qt: the options window, the pay table and the
// About box, each a dialog made when the machine shows it and destroyed when
// the machine unloads it. They sit at the screen's top-left corner while the
// main window is disabled, so they behave as modal dialogs.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "base/platform.h"

namespace machine {
class vorel;
}

namespace ui {

class MainWindow;
class PictureCache;

class SecondaryWindows {
public:
    SecondaryWindows(machine::vorel& model, MainWindow& main, PictureCache& pictures);

    void show(machine::WindowId id);
    void unload(machine::WindowId id);
    QWidget* window(machine::WindowId id) const { return windows_[index(id)]; }

private:
    static std::size_t index(machine::WindowId id) { return static_cast<std::size_t>(id); }
    QWidget* make(machine::WindowId id);

    machine::vorel& model_;
    MainWindow& main_;
    PictureCache& pictures_;
    std::array<QPointer<QWidget>, machine::kWindowCount> windows_;
};

} // namespace ui

// A secondary window that only the machine closes: its close box and Escape
// ask the machine, which unloads it (saving on the way where it saves).
#pragma once

#include <QDialog>

#include "base/platform.h"

namespace machine {
class vorel;
}

namespace ui {

class MainWindow;

class MachineDialog : public QDialog {
    Q_OBJECT
public:
    MachineDialog(machine::vorel& main, MainWindow& mainWindow, machine::WindowId id, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Asks the machine to close this window, then shows what changed.
    virtual void closeThroughMachine();

    machine::vorel& main_;
    MainWindow& mainWindow_;

private:
    machine::WindowId id_;
};

} // namespace ui

// The options window in Qt: real widgets (a name box, option buttons, command
// buttons) laid out as the machine's options window is, mirroring its model
// and forwarding every click and the name box's Enter to it.
#pragma once

#include <array>

#include "ui/machinedialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace machine {
class frmvoreloptions;
} // namespace machine

namespace ui {

class OptionsDialog : public MachineDialog {
    Q_OBJECT
public:
    OptionsDialog(machine::vorel& main, MainWindow& mainWindow, QWidget* parent);

    // Brings every widget in line with the model.
    void refresh();

protected:
    void closeThroughMachine() override;

private:
    machine::frmvoreloptions& model();
    // Runs a handler of the model, then shows what it changed here and on the
    // main window. The handler may unload this window.
    template <class Fn>
    void forward(Fn&& handler);

    QLineEdit* player1_ = nullptr;
    QLabel* lblplayername_ = nullptr;
    QLabel* lblcurrentplayer_ = nullptr;
    std::array<QLabel*, 7> statistics_{};
    std::array<QRadioButton*, 6> machine_{};
    std::array<QRadioButton*, 2> wincounter_{};
    std::array<QRadioButton*, 2> sounds_{};
    std::array<QRadioButton*, 5> setspeed_{};
    std::array<QRadioButton*, 3> amtpayout_{};
    QLabel* speedlab_ = nullptr;
    int nameFocusRequests_ = 0;
};

} // namespace ui

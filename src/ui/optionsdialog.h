// The options window in Qt: a real name box and the game's own option
// buttons, command buttons and frames, laid out as the machine's options
// window is, mirroring its model and forwarding every click and the name
// box's Enter to it.
#pragma once

#include <array>

#include "machine/optionswindow.h"
#include "ui/machinedialog.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace machine {
class frmvoreloptions;
} // namespace machine

namespace ui {

class GapLabel;
class PictureCache;
class PieceOption;

class OptionsDialog : public MachineDialog {
    Q_OBJECT
public:
    OptionsDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent);

    // Brings every widget in line with the model.
    void refresh();

protected:
    void closeThroughMachine() override;
    void paintEvent(QPaintEvent* event) override;

private:
    machine::frmvoreloptions& model();
    // Runs a handler of the model, then shows what it changed here and on the
    // main window. The handler may unload this window.
    template <class Fn>
    void forward(Fn&& handler);

    PictureCache& pictures_;
    QLineEdit* player1_ = nullptr;
    GapLabel* lblplayername_ = nullptr;
    GapLabel* lblcurrentplayer_ = nullptr;
    std::array<GapLabel*, 7> statistics_{};
    // The model's option groups, button for button.
    std::array<PieceOption*, machine::kPlayerSlots> machine_{};
    std::array<PieceOption*, 2> wincounter_{};
    std::array<PieceOption*, 2> sounds_{};
    QSlider* volume_ = nullptr; // the master volume
    std::array<PieceOption*, machine::kReelSpeeds.size()> setspeed_{};
    std::array<PieceOption*, machine::kPayoutLevels.size()> amtpayout_{};
    GapLabel* speedlab_ = nullptr;
    int nameFocusRequests_ = 0;
};

} // namespace ui

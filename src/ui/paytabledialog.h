// The pay table window: the pay table picture, painted from the machine's own
// pays, and its "Close Paytable" button.
#pragma once

#include "ui/machinedialog.h"

class QPainter;

namespace ui {

class PictureCache;

class PayTableDialog : public MachineDialog {
    Q_OBJECT
public:
    PayTableDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent);

    // The picture alone, at its natural size: for the window and for review.
    static void paintSheet(QPainter& painter, PictureCache& pictures);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureCache& pictures_;
};

} // namespace ui

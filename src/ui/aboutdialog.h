// The About box: the application's icon, its title and version, and OK.
#pragma once

#include "ui/machinedialog.h"

namespace ui {

class PictureCache;

class AboutDialog : public MachineDialog {
    Q_OBJECT
public:
    AboutDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter is OK, as on the window's default button.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui

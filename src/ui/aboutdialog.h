// The About box: the application's icon, its title and version, and OK.
#pragma once

#include "ui/machinedialog.h"

namespace ui {

class PictureCache;

class AboutDialog : public MachineDialog {
    Q_OBJECT
public:
    AboutDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent);
};

} // namespace ui

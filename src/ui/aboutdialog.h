// The About box: the application's icon, its title and version, and OK.
#pragma once

#include <QDialog>

namespace machine {
class vorel;
}

namespace ui {

class MainWindow;
class PictureCache;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close();

    machine::vorel& main_;
    MainWindow& mainWindow_;
};

} // namespace ui

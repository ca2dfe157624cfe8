// The pay table window: the pay table picture, painted from the machine's own
// pays, and its "Close Paytable" button.
#pragma once

#include <QDialog>

namespace machine {
class vorel;
}

namespace ui {

class MainWindow;
class PictureCache;

class PayTableDialog : public QDialog {
    Q_OBJECT
public:
    PayTableDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent);

    // The picture alone, at its natural size: for the window and for review.
    static void paintSheet(QPainter& painter, PictureCache& pictures);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close();

    machine::vorel& main_;
    MainWindow& mainWindow_;
    PictureCache& pictures_;
};

} // namespace ui

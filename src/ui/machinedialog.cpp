// Closing a secondary window through the machine.
#include "ui/machinedialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "machine/vorel.h"
#include "ui/mainwindow.h"

namespace ui {

MachineDialog::MachineDialog(machine::vorel& main, MainWindow& mainWindow, machine::WindowId id, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main), mainWindow_(mainWindow), id_(id)
{
}

void MachineDialog::closeThroughMachine()
{
    main_.closeWindow(id_);
    mainWindow_.sync(true);
}

void MachineDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    closeThroughMachine();
}

void MachineDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the window behind the machine's back.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        closeThroughMachine();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui

// The main window.
#include "ui/mainwindow.h"

#include <QScreen>
#include <QWindow>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QTimer>

#include "machine/vorel.h"
#include "ui/cabinetview.h"
#include "ui/picturecache.h"

namespace ui {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64};

} // namespace

void MainWindow::addIconSize(std::size_t index)
{
    const int size = kIconSizes[index];
    icon_.addPixmap(view_->pictures().pixmap("icon", QSize(size, size)));
    if (index + 1 < std::size(kIconSizes)) {
        QTimer::singleShot(0, this, [this, index] { addIconSize(index + 1); });
        return;
    }
    QGuiApplication::setWindowIcon(icon_);
    setWindowIcon(icon_);
}

MainWindow::MainWindow(machine::vorel& model, QWidget* parent)
    : QMainWindow(parent), model_(model), view_(new CabinetView(model, this))
{
    setCentralWidget(view_);
    view_->setAfterInput([this] { sync(); });
    // The menu bar in the cabinet's colours and lettering. An entry that
    // works is lettered plainly in pale cream; only the one under the pointer
    // (or opened from the keys) is lit, in gold on a blue ground, so that the
    // one entry left working while autoplay runs does not look chosen.
    menuBar()->setStyleSheet(QStringLiteral(
        "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0d5a86, stop:1 #06305a);"
        " border-bottom: 1px solid #d9a21e; font-family: 'Comic Sans MS'; font-weight: bold; font-size: 12px; }"
        "QMenuBar::item { color: #f4ecd4; background: transparent; padding: 3px 9px; }"
        "QMenuBar::item:selected { color: #ffe07a; background: #1a7fb0; border-radius: 4px; }"
        "QMenuBar::item:disabled { color: #7f98b2; }"));
    for (machine::MenuItem* item : model_.menu()) {
        QAction* action = menuBar()->addAction(QString::fromStdString(item->caption));
        connect(action, &QAction::triggered, this, [this, item] {
            model_.menuClick(*item);
            sync();
        });
        // A key for each entry but Exit (the close box's Alt+F4 is there):
        // F1 the pay table, F2 the paylines, F3 History, F4 About.
        if (item == &model_.mnuptble) action->setShortcut(QKeySequence(Qt::Key_F1));
        if (item == &model_.mnupaylines) action->setShortcut(QKeySequence(Qt::Key_F2));
        if (item == &model_.mnuhistory) action->setShortcut(QKeySequence(Qt::Key_F3));
        if (item == &model_.mnuabout) action->setShortcut(QKeySequence(Qt::Key_F4));
        menu_.emplace_back(item, action);
    }
    // The game's icon, for this window and the message boxes it opens, once
    // the cabinet is on the screen, a size at a time: nothing in the window
    // waits for it.
    connect(view_, &CabinetView::firstFramePainted, this, [this] { QTimer::singleShot(0, this, [this] { addIconSize(0); }); },
            Qt::SingleShotConnection);
    syncForm();
    view_->setFocus();
}

void MainWindow::sync(bool now)
{
    view_->showDamage(now);
    syncForm();
}

void MainWindow::syncForm()
{
    const machine::FormState& form = model_.form;
    const QString caption = QString::fromStdString(form.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    for (auto& [item, action] : menu_) {
        const QString text = QString::fromStdString(item->caption);
        if (action->text() != text) action->setText(text);
        action->setVisible(item->visible);
        action->setEnabled(item->enabled);
    }
    // A disabled main window ignores the pointer, the keys and its menu; its
    // secondary windows (children of it) stay usable.
    if (view_->isEnabled() != form.enabled) {
        view_->setEnabled(form.enabled);
        menuBar()->setEnabled(form.enabled);
    }
    // The client area follows the form's size (twips) when the machine sets
    // it; the player may make the window bigger, and the cabinet scales. The
    // large screen fills the screen's available area.
    if (form.largeScreen != largeScreen_) {
        largeScreen_ = form.largeScreen;
        if (largeScreen_) {
            if (const QScreen* screen = this->screen()) {
                const QRect area = screen->availableGeometry();
                const QSize frame = frameGeometry().size() - geometry().size();
                move(area.topLeft());
                resize(area.size() - frame);
            }
        } else {
            formWidth_ = 0; // back to the laid-out size below
        }
    }
    if (!largeScreen_ && (form.width != formWidth_ || form.height != formHeight_)) {
        formWidth_ = form.width;
        formHeight_ = form.height;
        const QSize client(form.width / machine::kTwipsPerPixel, form.height / machine::kTwipsPerPixel);
        resize(client.width(), client.height() + menuBar()->sizeHint().height());
    }
    if (form.focusRequests != focusRequests_) {
        focusRequests_ = form.focusRequests;
        view_->setFocus();
    }
    bool shown = false;
    if (form.visible != formVisible_) {
        formVisible_ = form.visible;
        setVisible(form.visible);
        shown = form.visible;
    }
    // The window's frame, title bar included, goes to the place, so that
    // under a window manager the title bar stays on the screen. A window
    // placed before it is shown is placed again once it is: only then does
    // it know its frame.
    if (form.left != formLeft_ || form.top != formTop_ || shown) {
        formLeft_ = form.left;
        formTop_ = form.top;
        const QPoint place(form.left / machine::kTwipsPerPixel, form.top / machine::kTwipsPerPixel);
        if (QWindow* handle = windowHandle(); handle && isVisible()) handle->setFramePosition(place);
        else move(place);
    }
}

void MainWindow::bringToFront()
{
    // The machine decides whether the window is shown; this only brings a
    // shown one forward.
    if (!isVisible()) return;
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

bool MainWindow::event(QEvent* event)
{
    // A message box opened by a press (a save that failed, told from the
    // press on a note): the release goes to the box, not to the face.
    if (event->type() == QEvent::WindowBlocked) {
        view_->releaseHeld();
        view_->showDamage(false);
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The machine decides: it saves the player and ends the process. The
    // window never closes by itself.
    event->ignore();
    model_.closeRequest();
    sync();
}

} // namespace ui

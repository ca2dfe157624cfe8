// The game's main window: the cabinet view as its client area, the menu bar
// from the model's menu, the caption, place and size from the model's form,
// and the close box, which asks the machine (it saves the player and ends the
// process) instead of closing.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <cstddef>
#include <vector>

namespace machine {
class vorel;
struct MenuItem;
} // namespace machine

class QAction;

namespace ui {

class CabinetView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(machine::vorel& model, QWidget* parent = nullptr);

    CabinetView& view() { return *view_; }

    // Brings the window in line with the model after an event: repaints the
    // damage (at once with `now`), the caption, the menu, the form's state.
    void sync(bool now = false);

    // Another start of the game asked for this one: out of the taskbar, on
    // top, with the input focus (and its open secondary window with it).
    void bringToFront();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void syncForm();
    // Adds the icon's size `index` and the next one at the next idle moment;
    // with the last, the icon is the window's.
    void addIconSize(std::size_t index);

    machine::vorel& model_;
    CabinetView* view_;
    std::vector<std::pair<machine::MenuItem*, QAction*>> menu_;
    int formWidth_ = 0;
    int formHeight_ = 0;
    int formLeft_ = -1;
    int formTop_ = -1;
    bool largeScreen_ = false;
    int focusRequests_ = 0;
    bool formVisible_ = false; // as last mirrored; the window is first shown by start-up
    QIcon icon_;
};

} // namespace ui

// The one widget that shows the cabinet: paints the window model through the
// cabinet painter, scaled uniformly to the widget, and forwards the mouse and
// the keyboard to the model's input entry points. It repaints only what the
// model's damage names, and the places of the overlays (the winning line, the
// free-game counter, a big win's celebration) when they change.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/cabinetpainter.h"
#include "ui/celebration.h"
#include "ui/picturecache.h"
#include "ui/viewmapping.h"

namespace machine {
class Control;
class vorel;
} // namespace machine

namespace ui {

class CabinetView : public QWidget {
    Q_OBJECT
public:
    explicit CabinetView(machine::vorel& model, QWidget* parent = nullptr);

    // Shows what the model changed: schedules a repaint of its damage (or,
    // with `now`, repaints it before returning) and clears the damage.
    void showDamage(bool now);
    // Called after each input event the view forwards.
    void setAfterInput(std::function<void()> fn) { afterInput_ = std::move(fn); }

    // The control that the pointer at `viewPoint` reaches (the model's hit
    // test), and the tooltip shown there.
    machine::Control* controlAt(QPointF viewPoint) const;
    QString tooltipAt(QPointF viewPoint) const;

    const ViewMapping& mapping() const { return map_; }
    PictureCache& pictures() { return pictures_; }
    CabinetPainter& painter() { return painter_; }
    Celebration& celebration() { return celebration_; }
    int paintCount() const { return paints_; }

    // The release of a held control can no longer come here (a modal box
    // opened over the window, or the window was disabled): it is given now,
    // so the pressed face shows again.
    void releaseHeld();

    QSize sizeHint() const override;

signals:
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool over(const machine::Control& c, QPointF viewPoint) const;
    void updateMapping();
    void afterInput();
    // The command button held down shows pressed while the pointer is on it.
    void showPressed(QPointF viewPoint);

    machine::vorel& model_;
    PictureCache pictures_;
    CabinetPainter painter_{pictures_};
    ViewMapping map_;
    machine::Control* pressed_ = nullptr;
    const machine::Control* shownPressed_ = nullptr;
    Overlays overlays_;
    Celebration celebration_;
    std::function<void()> afterInput_;
    int paints_ = 0;
    QPointF preparedFor_; // the scale and pixel ratio the celebration is drawn ahead for
};

} // namespace ui

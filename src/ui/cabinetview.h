// The one widget that shows the cabinet: paints the window model through the
// cabinet painter, scaled uniformly to the widget, and forwards the mouse and
// the keyboard to the model's input entry points. The keyboard walks the
// faces (Tab, the arrows) and presses the one in focus (Return) the way the
// pointer presses it; every other key goes to the machine as before. It
// repaints only what the model's damage names, and the places of the
// overlays (the machine's presentation: the win, the free-game counter, a
// celebration) when they change.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "machine/machinemode.h"
#include "ui/announcer.h"
#include "ui/cabinetpainter.h"
#include "ui/cabinetparts.h"
#include "ui/celebration.h"
#include "ui/picturecache.h"
#include "ui/viewmapping.h"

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

    machine::vorel& model() const { return model_; }
    // The cabinet's parts for the keyboard and assistive technology, and the
    // face (or line marker) that has the keyboard's focus, -1 for none.
    const std::vector<CabinetPart>& parts() const { return parts_; }
    int focusedPart() const { return focus_; }
    // Moves the keyboard's focus to part `index` (and shows its ring, with
    // `ring`); a line marker in focus is pointed at, as by the mouse.
    void focusPart(int index, bool ring = false);
    // Presses part `index` as a click of the pointer on it would: down, up,
    // and the click while it is still live. A dead part does nothing.
    void pressPart(int index);
    // The key that presses part `index` besides Return on its focus, "" for none.
    QString keyOf(int index) const;
    // The last thing announced to assistive technology.
    const QString& announcement() const { return announcement_; }

signals:
    void firstFramePainted();
    // What the first frame left over is done.
    void settled();
    // Something the machine did, told to assistive technology.
    void announced(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    // One piece of the work after the first frame; again at the next idle
    // moment while more remains.
    void settleStep();
    bool over(const machine::Control& c, QPointF viewPoint) const;
    void updateMapping();
    void afterInput();
    // The command button held down shows pressed while the pointer is on it.
    void showPressed(QPointF viewPoint);
    // The focus to the next live face in the keyboard's order (`step` 1) or
    // the previous one (-1); it stays where it is when none is live.
    void moveFocus(int step);
    int firstLive() const;
    // Where the focus ring is drawn round part `index`.
    QRect ringRect(int index) const;
    void paintFocusRing(QPainter& p);
    // The ring is drawn once the keys move or press, and goes with a click
    // of the pointer: a player with the mouse sees the cabinet as ever.
    void showRing(bool shown);
    // After each event: the focus follows the gamble panel and the review
    // screen opening and closing, and what changed is announced.
    void followFocus();
    void announce();
    // Tells assistive technology `text` through the announcement part, an
    // alert that leaves the focus where it is.
    void say(const QString& text);
    bool partIsLive(int index) const;

    machine::vorel& model_;
    PictureCache pictures_;
    CabinetPainter painter_{pictures_};
    ViewMapping map_;
    machine::Control* pressed_ = nullptr;
    const machine::Control* shownPressed_ = nullptr;
    machine::Presentation shown_;
    Celebration celebration_;
    std::function<void()> afterInput_;
    int paints_ = 0;
    QPointF preparedFor_; // the scale and pixel ratio the celebration is drawn ahead for
    std::vector<CabinetPart> parts_;
    int focus_ = 0;
    int home_ = 0;           // where the focus goes back to when a panel it was on closes
    bool ringLive_ = false;
    bool ringShown_ = false;  // the focused part's look when the ring was last drawn
    machine::Mode focusMode_ = machine::Mode::Idle;
    bool keyHeld_ = false;   // Return is down on a pressed part
    Announcer announcer_;
    QString announcement_;
};

} // namespace ui

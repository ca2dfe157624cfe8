// The cabinet view: painting, damage and input.
#include "ui/cabinetview.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "machine/vorel.h"
#include "ui/cabinetaccess.h"

namespace ui {

// The parts are built from the model once here and keep pointers into it; each celebration tick
// repaints only the overlay area, not the whole cabinet.
CabinetView::CabinetView(machine::vorel& model, QWidget* parent)
    : QWidget(parent), model_(model), parts_(cabinetParts(model))
{
    installCabinetAccessibility();
    setAccessibleName(QStringLiteral("Vorel cabinet"));
    // These tell Qt the painter fills every pixel it is asked for, so no background is erased
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves arrive without a button held, so the model's mouseMove gets the pointer over a line
    // marker, which then draws its line.
    setMouseTracking(true);
    // Both Tab and a click give the cabinet the keyboard's focus.
    setFocusPolicy(Qt::StrongFocus);
    updateMapping();
    connect(&celebration_, &Celebration::frameDue, this,
            [this] { update(map_.rect(CabinetPainter::overlayArea())); });
}

QSize CabinetView::sizeHint() const
{
    // The form's size in twips over kTwipsPerPixel is the unscaled size in pixels; integer
    // division drops any remainder.
    return {model_.form.width / machine::kTwipsPerPixel, model_.form.height / machine::kTwipsPerPixel};
}

void CabinetView::updateMapping()
{
    const ViewMapping m = ViewMapping::fit(size(), model_.form.width, model_.form.height);
    if (m == map_) return;
    // Cached pictures are drawn at one scale, so a new scale clears them; a mapping that changes
    // in other fields only keeps them.
    if (m.scale != map_.scale) pictures_.clear();
    map_ = m;
    update();
}

void CabinetView::resizeEvent(QResizeEvent*)
{
    updateMapping();
}

void CabinetView::showDamage(bool now)
{
    // A form of a new size is laid out afresh.
    if (map_.formWidth != model_.form.width || map_.formHeight != model_.form.height) updateMapping();
    followFocus();
    announce();
    machine::Damage& damage = model_.damage;
    QRegion region;
    // The overlays draw the machine's presentation: where it changes is
    // repainted.
    machine::Presentation shown = model_.presentation();
    // follow comes first so the celebration sees every presentation and can start or stop its
    // clock; after the other test the short-circuit would skip it whenever the presentation
    // changed.
    if (celebration_.follow(shown.party) || shown != shown_) region += map_.rect(CabinetPainter::overlayArea());
    shown_ = std::move(shown);
    if (!damage.any() && region.isEmpty()) return;
    // Whole damage repaints the whole widget, overlays included; otherwise each damaged twip rect
    // is mapped and grown by a pixel on every side, so rounding in the scale leaves no stale edge.
    if (damage.all()) {
        region = rect();
    } else {
        for (const machine::Rect& r : damage.rects()) region += map_.rect(r).adjusted(-1, -1, 1, 1);
    }
    // Cleared once it is a region, so the next call repaints only the changes after this one.
    damage.clear();
    // repaint draws before returning; update merges the region into the next paint.
    if (now) repaint(region);
    else update(region);
}

void CabinetView::paintEvent(QPaintEvent* event)
{
    // The count makes the first frame's call to firstFrameShown and the firstFramePainted signal
    // happen once only.
    ++paints_;
    pictures_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    painter_.setPressed(shownPressed_);
    painter_.setCelebrationClock(celebration_.elapsedMs());
    painter_.paint(p, model_, map_, event->rect());
    paintFocusRing(p);
    if (paints_ == 1) {
        pictures_.firstFrameShown();
        emit firstFramePainted();
    }
    // While the window idles after this frame, what the first frame left
    // over and the celebration's still parts are drawn for this size, a
    // piece at a time, so a big win starts without a hitch and the window
    // answers throughout.
    const QPointF size(map_.scale, devicePixelRatioF());
    // preparedFor_ holds the scale in x and the pixel ratio in y; a change to either starts a new
    // chain of settleStep calls, each on a zero timer that runs after the events already queued.
    if (preparedFor_ != size) {
        preparedFor_ = size;
        QTimer::singleShot(0, this, &CabinetView::settleStep);
    }
}

void CabinetView::settleStep()
{
    // While finishStep reports more work the celebration is not touched; once it reports none,
    // prepareCelebrationPiece returning false schedules another step and true ends the chain with
    // settled.
    if (pictures_.finishStep() ||
        !painter_.prepareCelebrationPiece(preparedFor_.x(), preparedFor_.y()))
        QTimer::singleShot(0, this, &CabinetView::settleStep);
    else
        emit settled();
}

machine::Control* CabinetView::controlAt(QPointF viewPoint) const
{
    // The border around a scaled cabinet is no part of the window.
    if (!QRectF(map_.cabinet()).contains(viewPoint)) return nullptr;
    // Flooring puts a fractional point in the twip that contains it, also for the negative side of
    // zero.
    const QPointF t = map_.toTwips(viewPoint);
    return model_.hitTest(static_cast<int>(std::floor(t.x())), static_cast<int>(std::floor(t.y())));
}

QString CabinetView::tooltipAt(QPointF viewPoint) const
{
    const machine::Control* c = controlAt(viewPoint);
    return c ? QString::fromStdString(c->tooltip()) : QString();
}

// Unlike controlAt this tests one control's own rect without the hit test, so a held control still
// counts as under the pointer where another control lies over it; a hidden control never does.
bool CabinetView::over(const machine::Control& c, QPointF viewPoint) const
{
    const QPointF t = map_.toTwips(viewPoint);
    return c.shown() &&
           c.windowRect().contains(static_cast<int>(std::floor(t.x())), static_cast<int>(std::floor(t.y())));
}

// A hook set by setAfterInput takes the place of the default, which schedules the damage for the
// next paint.
void CabinetView::afterInput()
{
    if (afterInput_) afterInput_();
    else showDamage(false);
}

// Only a held command button shows pressed, and only while the pointer is on it; both the old and
// the new control's rects are repainted so the look moves without leftovers.
void CabinetView::showPressed(QPointF viewPoint)
{
    const machine::Control* now = nullptr;
    if (pressed_ && pressed_->kind() == machine::ControlKind::CommandButton && over(*pressed_, viewPoint))
        now = pressed_;
    if (now == shownPressed_) return;
    for (const machine::Control* c : {shownPressed_, now})
        if (c) update(map_.rect(c->windowRect()));
    shownPressed_ = now;
}

void CabinetView::mousePressEvent(QMouseEvent* event)
{
    // Any click hides the focus ring, even with a button other than the left, which then stops
    // here.
    showRing(false);
    if (event->button() != Qt::LeftButton) return;
    // A press away from every control leaves pressed_ null, so the release does nothing.
    pressed_ = controlAt(event->position());
    if (pressed_) model_.mouseDown(*pressed_);
    showPressed(event->position());
    afterInput();
}

void CabinetView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second click is a click like the first.
    mousePressEvent(event);
}

void CabinetView::mouseReleaseEvent(QMouseEvent* event)
{
    // mouseUp always goes to the held control, but the click only when the release is still over
    // it and it is still live, so sliding off a button before letting go gives no click.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    machine::Control* c = pressed_;
    pressed_ = nullptr;
    showPressed(event->position());
    model_.mouseUp(*c);
    if (over(*c, event->position()) && c->live()) model_.click(*c);
    afterInput();
}

void CabinetView::releaseHeld()
{
    // Clearing the Return hold too makes a later Return release go to QWidget instead of clicking.
    keyHeld_ = false;
    if (!pressed_) return;
    machine::Control* c = pressed_;
    pressed_ = nullptr;
    showPressed({});
    model_.mouseUp(*c);
}

void CabinetView::changeEvent(QEvent* event)
{
    // Disabled while a control is held (the options button opens its window
    // and disables this one).
    if (event->type() == QEvent::EnabledChange && !isEnabled()) releaseHeld();
    QWidget::changeEvent(event);
}

void CabinetView::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is held the pressed control keeps the mouse.
    machine::Control* c = pressed_ ? pressed_ : controlAt(event->position());
    showPressed(event->position());
    if (c) {
        model_.mouseMove(*c);
        afterInput();
    }
}

void CabinetView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Shift is allowed; with Ctrl, Alt or Meta the arrows and Return fall through to the text path
    // below.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Up)) {
        showRing(true);
        // Right and Down step forward in the parts' order, Left and Up back.
        moveFocus(key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1);
        return;
    }
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Return is the pointer's button on the focused face: down now, up
        // and the click at its release.
        if (event->isAutoRepeat() || keyHeld_ || pressed_ || focus_ < 0) return;
        showRing(true);
        const CabinetPart& part = parts_[static_cast<std::size_t>(focus_)];
        // A marker is pointed at, not pressed, so it goes through pressPart at once with no
        // release to wait for.
        if (part.kind == CabinetPart::Kind::Marker) {
            pressPart(focus_);
            return;
        }
        if (!partIsLive(focus_)) {
            // Drawn dead, it does nothing, as under the pointer.
            say(part.name + QStringLiteral(" is not available now."));
            return;
        }
        // keyHeld_ ties the coming key release to this press; only a command button takes the
        // pressed look.
        keyHeld_ = true;
        pressed_ = part.control;
        model_.mouseDown(*pressed_);
        if (pressed_ && pressed_->kind() == machine::ControlKind::CommandButton) {
            shownPressed_ = pressed_;
            update(ringRect(focus_));
        }
        afterInput();
        return;
    }
    if (plain && key == Qt::Key_Escape) {
        // Escape presses the first live part whose key is "Escape"; with none live, it goes on to
        // the model as text like any other key.
        for (int i = 0; i < static_cast<int>(parts_.size()); ++i) {
            if (keyOf(i) == QLatin1String("Escape") && partIsLive(i)) {
                pressPart(i);
                return;
            }
        }
    }
    const QString text = event->text();
    // Only a single character with a code from 1 to 127 reaches the model; empty text, NUL or any
    // other character goes to QWidget.
    if (text.size() != 1 || text[0].unicode() == 0 || text[0].unicode() > 127) {
        QWidget::keyPressEvent(event);
        return;
    }
    int ascii = text[0].unicode();
    model_.keyPress(ascii);
    afterInput();
}

void CabinetView::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Only a non-repeated Return or Enter release that ends a keyboard hold is handled here.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || event->isAutoRepeat() || !keyHeld_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    keyHeld_ = false;
    machine::Control* c = pressed_;
    pressed_ = nullptr;
    if (!c) return;
    if (shownPressed_) {
        update(map_.rect(shownPressed_->windowRect()));
        shownPressed_ = nullptr;
    }
    model_.mouseUp(*c);
    // With no pointer position, the click needs only that the control is still shown and live
    // after mouseUp.
    if (c->shown() && c->live()) model_.click(*c);
    afterInput();
}

void CabinetView::pressPart(int index)
{
    // Nothing is pressed while another hold is in progress, so a press from outside cannot
    // interleave with a pointer or Return hold.
    if (index < 0 || index >= static_cast<int>(parts_.size()) || pressed_) return;
    const CabinetPart& part = parts_[static_cast<std::size_t>(index)];
    if (!part.focusable() || !partIsLive(index)) return;
    machine::Control& c = *part.control;
    // A marker gets a move, as the pointer over it would; a face gets down, up and, if still shown
    // and live after the up, the click.
    if (part.kind == CabinetPart::Kind::Marker) {
        model_.mouseMove(c);
    } else {
        model_.mouseDown(c);
        model_.mouseUp(c);
        if (c.shown() && c.live()) model_.click(c);
    }
    afterInput();
}

QString CabinetView::keyOf(int index) const
{
    if (index < 0 || index >= static_cast<int>(parts_.size())) return {};
    // Only the return-to-game control has a key of its own.
    if (parts_[static_cast<std::size_t>(index)].control == &model_.Btnreturn2game) return QStringLiteral("Escape");
    return {};
}

bool CabinetView::partIsLive(int index) const
{
    return index >= 0 && index < static_cast<int>(parts_.size()) &&
           partLive(parts_[static_cast<std::size_t>(index)], model_);
}

bool CabinetView::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab walk the faces; the cabinet keeps the focus.
    showRing(true);
    moveFocus(next ? 1 : -1);
    return true;
}

void CabinetView::moveFocus(int step)
{
    const int n = static_cast<int>(parts_.size());
    for (int k = 1; k <= n; ++k) {
        // The index wraps both ways: with 30 parts, focus 0 and step -1, k = 1 gives (0 + -1 + 30)
        // % 30 = 29; at k = n the current part itself is tried last.
        const int i = ((focus_ < 0 ? 0 : focus_) + step * k % n + n) % n;
        if (parts_[static_cast<std::size_t>(i)].focusable() && partIsLive(i)) {
            focusPart(i);
            return;
        }
    }
}

int CabinetView::firstLive() const
{
    for (int i = 0; i < static_cast<int>(parts_.size()); ++i)
        if (parts_[static_cast<std::size_t>(i)].focusable() && partIsLive(i)) return i;
    return -1;
}

void CabinetView::focusPart(int index, bool ring)
{
    if (ring) showRing(true);
    if (index < 0 || index >= static_cast<int>(parts_.size()) || !parts_[static_cast<std::size_t>(index)].focusable())
        return;
    // The old ring's rect is repainted, so the ring is erased before the index changes.
    if (focus_ >= 0) update(ringRect(focus_));
    focus_ = index;
    // ringLive_ records the look the ring is drawn with, so followFocus can spot a later change of
    // liveness.
    ringLive_ = partIsLive(index);
    update(ringRect(focus_));
    // Accessibility focus events go out only while the widget has the keyboard's focus.
    if (hasFocus()) {
        if (QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this)) {
            QAccessibleEvent focused(view->child(index), QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
    // A line marker in focus draws its line, as the pointer over it does.
    const CabinetPart& part = parts_[static_cast<std::size_t>(index)];
    if (part.kind == CabinetPart::Kind::Marker && partIsLive(index)) {
        model_.mouseMove(*part.control);
        afterInput();
    }
}

void CabinetView::followFocus()
{
    if (focus_ < 0) return;
    const machine::Mode mode = model_.mode();
    if (mode != focusMode_) {
        const auto panel = [](machine::Mode m) {
            // The gamble, its busy state and the review count as one panel, so moving between them
            // leaves home_ alone.
            return m == machine::Mode::Gamble || m == machine::Mode::GambleBusy || m == machine::Mode::Review;
        };
        // The gamble panel or the review screen opening takes the focus to
        // its first live button; closing, back to where it was.
        if (panel(mode) && !panel(focusMode_)) {
            // home_ is taken only when a panel opens; a focused face that is live keeps the focus.
            home_ = focus_;
            if (!partIsLive(focus_))
                if (const int first = firstLive(); first >= 0) focusPart(first);
        }
        focusMode_ = mode;
    }
    // The gamble's buttons and the review's way back go with their panel;
    // a face that hides a moment (its pressed look) keeps the focus.
    const machine::Control* c = parts_[static_cast<std::size_t>(focus_)].control;
    // A part goes with a panel when its control sits in pandouble or is Btnreturn2game; once it
    // hides, the focus goes back to home_ if that is on view, else to the first live part.
    const bool panelPart = c && (c->container() == &model_.pandouble || c == &model_.Btnreturn2game);
    if (panelPart && !c->shown()) {
        if (partShown(parts_[static_cast<std::size_t>(home_)], model_)) focusPart(home_);
        else if (const int first = firstLive(); first >= 0) focusPart(first);
    }
    const bool live = partIsLive(focus_);
    // A change of liveness redraws the ring (solid or dashed) and tells assistive technology that
    // the disabled state changed.
    if (live != ringLive_) {
        ringLive_ = live;
        update(ringRect(focus_));
        if (QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this)) {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(view->child(focus_), changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void CabinetView::announce()
{
    const QString text = announcer_.follow(model_);
    // Empty text raises no alert.
    if (!text.isEmpty()) say(text);
}

void CabinetView::say(const QString& text)
{
    // Stored before the events, so a reader asking the announcement part for its name in answer
    // gets the new text.
    announcement_ = text;
    if (QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this)) {
        for (int i = 0; i < static_cast<int>(parts_.size()); ++i) {
            if (parts_[static_cast<std::size_t>(i)].kind != CabinetPart::Kind::Announcement) continue;
            QAccessibleInterface* status = view->child(i);
            QAccessibleEvent named(status, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            QAccessibleEvent alert(status, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    }
    emit announced(text);
}

void CabinetView::showRing(bool shown)
{
    if (shown == ringShown_) return;
    ringShown_ = shown;
    // Only the focused part's ring area is repainted; a part without a control has an empty rect.
    if (focus_ >= 0) update(ringRect(focus_));
}

QRect CabinetView::ringRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(parts_.size())) return {};
    const machine::Control* c = parts_[static_cast<std::size_t>(index)].control;
    // Six pixels outside the control; paintFocusRing draws three pixels in from this, so its
    // 5-pixel dark stroke stays within the repainted area.
    return c ? map_.rect(c->windowRect()).adjusted(-6, -6, 6, 6) : QRect();
}

void CabinetView::paintFocusRing(QPainter& p)
{
    // The ring shows only after keyboard use, while the widget has the focus and the part is on
    // view.
    if (!ringShown_ || !hasFocus() || focus_ < 0 || !partShown(parts_[static_cast<std::size_t>(focus_)], model_)) return;
    const QRectF r = QRectF(ringRect(focus_)).adjusted(3, 3, -3, -3);
    const bool live = partIsLive(focus_);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A gold ring on a dark edge, in the cabinet's lettering colours; round
    // a dead face it is dim and broken, as the face is dim.
    const double radius = std::max(4.0, map_.scale * 6);
    // The wide dark stroke under the narrow gold one leaves a dark edge on both sides of the gold.
    p.setPen(QPen(QColor(2, 10, 40, live ? 230 : 140), 5));
    p.drawRoundedRect(r, radius, radius);
    QPen gold(live ? QColor(255, 214, 90) : QColor(255, 214, 90, 150), 2.5);
    if (!live) gold.setStyle(Qt::DashLine);
    p.setPen(gold);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void CabinetView::focusInEvent(QFocusEvent* event)
{
    if (focus_ >= 0) {
        update(ringRect(focus_));
        // Going through focusPart sends the accessibility focus event again and points at a
        // focused marker again.
        focusPart(focus_);
    }
    QWidget::focusInEvent(event);
}

void CabinetView::focusOutEvent(QFocusEvent* event)
{
    if (focus_ >= 0) update(ringRect(focus_));
    QWidget::focusOutEvent(event);
}

bool CabinetView::event(QEvent* event)
{
    // With a tooltip, the tip is bound to the control's rect so it closes once the pointer leaves
    // it; without one, the event is ignored and any tip is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const machine::Control* c = controlAt(help->pos());
        if (c && !c->tooltip().empty()) {
            QToolTip::showText(help->globalPos(), tooltipAt(help->pos()), this, map_.rect(c->windowRect()));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace ui

// The cabinet view: painting, damage and input.
#include "ui/cabinetview.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "core/vorel.h"

namespace ui {

CabinetView::CabinetView(machine::vorel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    updateMapping();
    connect(&celebration_, &Celebration::frameDue, this,
            [this] { update(map_.rect(CabinetPainter::overlayArea())); });
}

QSize CabinetView::sizeHint() const
{
    return {model_.form.width / machine::kTwipsPerPixel, model_.form.height / machine::kTwipsPerPixel};
}

void CabinetView::updateMapping()
{
    const ViewMapping m = ViewMapping::fit(size(), model_.form.width, model_.form.height);
    if (m == map_) return;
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
    machine::Damage& damage = model_.damage;
    QRegion region;
    // The overlays follow the model's state: where they change is repainted.
    const Overlays o = CabinetPainter::overlays(model_);
    if (celebration_.follow(model_) || o != overlays_) region += map_.rect(CabinetPainter::overlayArea());
    overlays_ = o;
    if (!damage.any() && region.isEmpty()) return;
    if (damage.all()) {
        region = rect();
    } else {
        for (const machine::Rect& r : damage.rects()) region += map_.rect(r).adjusted(-1, -1, 1, 1);
    }
    damage.clear();
    if (now) repaint(region);
    else update(region);
}

void CabinetView::paintEvent(QPaintEvent* event)
{
    ++paints_;
    pictures_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    painter_.setPressed(shownPressed_);
    painter_.setCelebration(celebration_.frame());
    painter_.paint(p, model_, map_, event->rect());
    if (paints_ == 1) emit firstFramePainted();
    // While the window idles after this frame, the celebration's still parts
    // are drawn for this size, so a big win starts without a hitch.
    const QPointF size(map_.scale, devicePixelRatioF());
    if (preparedFor_ != size) {
        preparedFor_ = size;
        QTimer::singleShot(0, this, [this] { painter_.prepareCelebration(map_.scale, devicePixelRatioF()); });
    }
}

machine::Control* CabinetView::controlAt(QPointF viewPoint) const
{
    // The border around a scaled cabinet is no part of the window.
    if (!QRectF(map_.cabinet()).contains(viewPoint)) return nullptr;
    const QPointF t = map_.toTwips(viewPoint);
    return model_.hitTest(static_cast<int>(std::floor(t.x())), static_cast<int>(std::floor(t.y())));
}

QString CabinetView::tooltipAt(QPointF viewPoint) const
{
    const machine::Control* c = controlAt(viewPoint);
    return c ? QString::fromStdString(c->tooltip()) : QString();
}

bool CabinetView::over(const machine::Control& c, QPointF viewPoint) const
{
    const QPointF t = map_.toTwips(viewPoint);
    return c.shown() &&
           c.windowRect().contains(static_cast<int>(std::floor(t.x())), static_cast<int>(std::floor(t.y())));
}

void CabinetView::afterInput()
{
    if (afterInput_) afterInput_();
    else showDamage(false);
}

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
    if (event->button() != Qt::LeftButton) return;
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
    const QString text = event->text();
    if (text.size() != 1 || text[0].unicode() == 0 || text[0].unicode() > 127) {
        QWidget::keyPressEvent(event);
        return;
    }
    int key = text[0].unicode();
    model_.keyPress(key);
    afterInput();
}

bool CabinetView::event(QEvent* event)
{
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

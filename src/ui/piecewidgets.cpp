// Painting the windows' controls from the game's pieces.
#include "ui/piecewidgets.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>

#include "ui/fonts.h"
#include "ui/picturecache.h"

namespace ui {

namespace {

constexpr double kSmallest = 7.5;
constexpr QColor kPlateInk(58, 30, 0);

int rounded(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

QFont windowFont(double pixels, bool bold)
{
    machine::Look look;
    look.font = "Comic Sans MS";
    look.bold = bold;
    QFont f = cabinetFont(look, 12);
    f.setPixelSize(std::max(1, rounded(pixels)));
    return f;
}

QFont fittedFont(const QString& text, double width, double pixels, bool bold)
{
    QFont f = windowFont(pixels, bold);
    while (pixels > kSmallest && QFontMetricsF(f).horizontalAdvance(text) > width) {
        pixels -= 0.5;
        f = windowFont(pixels, bold);
    }
    return f;
}

void paintWindowSea(QPainter& p, const QRect& r)
{
    QLinearGradient sea(r.topLeft(), r.bottomLeft());
    sea.setColorAt(0, QColor(13, 90, 134));
    sea.setColorAt(0.5, QColor(8, 52, 96));
    sea.setColorAt(1, QColor(3, 24, 52));
    p.fillRect(r, sea);
    p.setPen(QPen(QColor(255, 214, 90), 2));
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
}

void dressLineEdit(QLineEdit& edit)
{
    edit.setFont(windowFont(12, false));
    edit.setStyleSheet(QStringLiteral(
        "QLineEdit { background: #ffffff; color: #0b2545; border: 2px solid #d9a21e; border-radius: 6px;"
        " padding: 0px 4px; selection-background-color: #2a7fd8; selection-color: #ffffff; }"
        "QLineEdit:focus { border-color: #ffcf40; background: #fffdf2; }"));
}

void paintKeyFocus(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(2, 10, 40, 230), 4));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
    p.setPen(QPen(QColor(255, 214, 90), 2));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
    p.restore();
}

bool byKeys(const QFocusEvent& event)
{
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
}

// ---------------------------------------------------------------- buttons --

PieceButton::PieceButton(const QString& caption, PictureCache& pictures, QWidget* parent)
    : QAbstractButton(parent), caption_(caption), pictures_(pictures)
{
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

QSize PieceButton::sizeHint() const
{
    const QFontMetricsF fm(windowFont(12));
    return QSize(rounded(fm.horizontalAdvance(caption_)) + 28, 26);
}

void PieceButton::enterEvent(QEnterEvent* event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void PieceButton::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

void PieceButton::paintEvent(QPaintEvent*)
{
    pictures_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    const bool down = isDown();
    const char* piece = !isEnabled() ? "ui/button-off" : down ? "ui/button-down" : underMouse() ? "ui/button-hot"
                                                                                                 : "ui/button";
    p.drawPixmap(0, 0, pictures_.stretched(piece, size(), 12, std::min(1.0, height() / 36.0)));
    // The caption on the body: above the button's side, lower when pressed.
    const double side = 3.0 * std::min(1.0, height() / 36.0);
    const QRectF body(6, 1 + (down ? side : 0), width() - 12, height() - side - 2);
    const QFont font = fittedFont(caption_, body.width(), std::min(13.0, body.height() * 0.62));
    QPainterPath path;
    const QFontMetricsF fm(font);
    const double x = body.left() + (body.width() - fm.horizontalAdvance(caption_)) / 2;
    const double y = body.top() + (body.height() + fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(x, y), font, caption_);
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(QColor(6, 26, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, isEnabled() ? QColor(Qt::white) : QColor(200, 208, 218));
    if (keyFocus_ && hasFocus()) paintKeyFocus(p, QRectF(rect()));
}

void PieceButton::focusInEvent(QFocusEvent* event)
{
    keyFocus_ = byKeys(*event);
    QAbstractButton::focusInEvent(event);
}

void PieceButton::focusOutEvent(QFocusEvent* event)
{
    keyFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

// ---------------------------------------------------------------- options --

PieceOption::PieceOption(PictureCache& pictures, QWidget* parent) : QAbstractButton(parent), pictures_(pictures)
{
    setCheckable(true);
    setAutoExclusive(false); // the model decides what is selected
    setCursor(Qt::PointingHandCursor);
}

void PieceOption::setCaption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

QSize PieceOption::sizeHint() const
{
    return QSize(rounded(QFontMetricsF(windowFont(11)).horizontalAdvance(caption_)) + 20, 18);
}

void PieceOption::paintEvent(QPaintEvent*)
{
    pictures_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    const int socket = std::min(14, height());
    const int top = (height() - socket) / 2;
    p.drawPixmap(0, top, pictures_.pixmap(isChecked() ? "ui/option-on" : "ui/option-off", QSize(socket, socket)));
    if (caption_.isEmpty()) return;
    const double left = socket + 3;
    const QFont font = fittedFont(caption_, width() - left - 1, 11);
    p.setFont(font);
    p.setPen(isEnabled() ? colour_ : QColor(120, 130, 140));
    p.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               caption_);
    if (keyFocus_ && hasFocus()) paintKeyFocus(p, QRectF(rect()));
}

void PieceOption::focusInEvent(QFocusEvent* event)
{
    keyFocus_ = byKeys(*event);
    QAbstractButton::focusInEvent(event);
}

void PieceOption::focusOutEvent(QFocusEvent* event)
{
    keyFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

// ----------------------------------------------------------------- frames --

PieceFrame::PieceFrame(const QString& title, bool inner, PictureCache& pictures, QWidget* parent)
    : QWidget(parent), title_(title), inner_(inner), pictures_(pictures)
{
    setAccessibleName(title);
}

void PieceFrame::paintEvent(QPaintEvent*)
{
    pictures_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = fittedFont(title_, width() - 24, 11.5);
    const QFontMetricsF fm(font);
    const double plateHeight = 16;
    const QRect body = rect().adjusted(0, rounded(plateHeight / 2), 0, 0);
    if (inner_) {
        // A light card: a white wash in a thin gold line.
        p.setPen(QPen(QColor(217, 162, 30), 1.4));
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawRoundedRect(QRectF(body).adjusted(0.7, 0.7, -0.7, -0.7), 8, 8);
    } else {
        p.drawPixmap(body.topLeft(), pictures_.stretched("ui/frame", body.size(), 12, 1.0));
    }
    const double plateWidth = std::min<double>(fm.horizontalAdvance(title_) + 18, width() - 8);
    const QSize plate(rounded(plateWidth), rounded(plateHeight));
    p.drawPixmap(8, 0, pictures_.stretched("ui/plate", plate, 9, 0.8));
    p.setFont(font);
    p.setPen(kPlateInk);
    p.drawText(QRectF(8, 0, plate.width(), plate.height()), Qt::AlignCenter | Qt::TextSingleLine, title_);
}

// ----------------------------------------------------------------- labels --

GapLabel::GapLabel(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

void GapLabel::setCaption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void GapLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(colour_);
    QString left = caption_;
    QString right;
    if (gapRule_) {
        // The last run of three blanks or more with something after it.
        static const QRegularExpression gap(QStringLiteral(" {3,}(?=\\S)"));
        QRegularExpressionMatch last;
        for (auto it = gap.globalMatch(caption_); it.hasNext();) last = it.next();
        if (last.hasMatch()) {
            left = caption_.left(last.capturedStart()).trimmed();
            right = caption_.mid(last.capturedEnd()).trimmed();
        }
    }
    const double room = width() - 1.0;
    const double leftRoom = leftRoom_ > 0 ? std::min(leftRoom_, room) : room;
    double pixels = 11.5;
    QFont font = windowFont(pixels);
    const auto fits = [&] {
        const QFontMetricsF fm(font);
        const double l = fm.horizontalAdvance(left);
        const double r = fm.horizontalAdvance(right);
        return l <= leftRoom && (right.isEmpty() || l + r + 8 <= room);
    };
    while (pixels > kSmallest && !fits()) {
        pixels -= 0.5;
        font = windowFont(pixels);
    }
    p.setFont(font);
    const QRectF box(0, 0, width(), height());
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    p.drawText(box, flags | Qt::AlignLeft, left);
    if (!right.isEmpty()) p.drawText(box.adjusted(0, 0, -1, 0), flags | Qt::AlignRight, right);
}

} // namespace ui

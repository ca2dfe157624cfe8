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
#include <QApplication>
#include <algorithm>
#include <cmath>

#include "ui/fonts.h"
#include "ui/picturecache.h"

namespace ui {

namespace {

// The floor for every shrinking loop here and the lower bound of the button caption's clamp, which
// stays below its upper bound of 15.
constexpr double kSmallest = kSmallestLettering;
constexpr QColor kPlateInk(58, 30, 0);

// Rounds to the nearest whole pixel with halves away from zero, so 14.5 becomes 15.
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
    // The size passed to cabinetFont is replaced on the next line by the pixel size asked for.
    QFont f = cabinetFont(look, 12);
    // At least 1 pixel, so a tiny or zero request still gives a usable font.
    f.setPixelSize(std::max(1, rounded(pixels)));
    return f;
}

QFont fittedFont(const QString& text, double width, double pixels, bool bold)
{
    QFont f = windowFont(pixels, bold);
    // Shrinks in half-pixel steps until the text fits or the floor is reached, so the result can
    // still overflow at the floor. Because rounded() sets whole pixel sizes, some steps change
    // nothing: from 13 the first step gives 12.5, which is set as 13 again, then 12.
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
    // The 2-pixel pen is centred on a rectangle inset by 1, so the gold edge lies wholly inside r.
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

void installToolTipStyle()
{
    // The cast gives null when there is no widget application, and the style is then skipped.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    const QFont f = windowFont(13, false);
    // Appended to the existing sheet so earlier rules stay; each call appends again. The tooltip
    // lettering takes its family and pixel size from windowFont(13).
    app->setStyleSheet(app->styleSheet() +
                       QStringLiteral("QToolTip { color: #ffffff; background-color: #08345f;"
                                      " border: 2px solid #d9a21e; border-radius: 6px; padding: 3px 6px;"
                                      " font-family: \"%1\"; font-size: %2px; }")
                           .arg(f.family())
                           .arg(f.pixelSize()));
}

void paintKeyFocus(QPainter& p, const QRectF& r)
{
    // Saved and restored so the caller's pen, brush and hints are unchanged afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A dark 4-pixel line under the 2-pixel gold one on the same path leaves a 1-pixel dark edge
    // on each side of the gold. The 2-pixel inset keeps the wide line inside r.
    p.setPen(QPen(QColor(2, 10, 40, 230), 4));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
    p.setPen(QPen(QColor(255, 214, 90), 2));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
    p.restore();
}

bool byKeys(const QFocusEvent& event)
{
    // Only Tab and Backtab count; a click or any other focus reason gives false.
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
}

// ---------------------------------------------------------------- buttons --

PieceButton::PieceButton(const QString& caption, PictureCache& pictures, QWidget* parent)
    : QAbstractButton(parent), caption_(caption), pictures_(pictures)
{
    // The caption is painted rather than set as button text, so it is given to accessibility here.
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

QSize PieceButton::sizeHint() const
{
    // The caption's width at 14 pixels plus 28, at a height of 28; a caption 60 pixels wide asks
    // for 88 x 28.
    const QFontMetricsF fm(windowFont(14));
    return QSize(rounded(fm.horizontalAdvance(caption_)) + 28, 28);
}

void PieceButton::enterEvent(QEnterEvent* event)
{
    // Repaints so the hot picture replaces the plain one, and back again on leave.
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
    // The cache is told this widget's ratio before any pixmap is fetched, so the pixmaps match the
    // screen the button is on.
    pictures_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    const bool down = isDown();
    // Off takes precedence over down, and down over hot.
    const char* piece = !isEnabled() ? "ui/button-off" : down ? "ui/button-down" : underMouse() ? "ui/button-hot"
                                                                                                 : "ui/button";
    // Corners are 12 picture pixels drawn at min(1, height/36). A 28-high button draws them at
    // about 0.78, roughly 9.3 view pixels; buttons 36 or more high draw them 1:1.
    p.drawPixmap(0, 0, pictures_.stretched(piece, size(), 12, std::min(1.0, height() / 36.0)));
    // The caption on the body: above the button's side, lower when pressed.
    const double side = 3.0 * std::min(1.0, height() / 36.0);
    // The body is inset 6 at each side. When pressed it moves down by the side's depth, so the
    // caption sinks with the picture.
    const QRectF body(6, 1 + (down ? side : 0), width() - 12, height() - side - 2);
    // Caption size is 66% of the body height, clamped to 12..15, then shrunk to fit the width. At
    // 28 high the body is about 23.7 high, giving 15.6, which is clamped to 15.
    const QFont font = fittedFont(caption_, body.width(), std::clamp(body.height() * 0.66, kSmallest, 15.0));
    QPainterPath path;
    const QFontMetricsF fm(font);
    const double x = body.left() + (body.width() - fm.horizontalAdvance(caption_)) / 2;
    // The baseline that centres the span from ascent to descent in the body.
    const double y = body.top() + (body.height() + fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(x, y), font, caption_);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked first with a wide dark pen, then the letters are drawn over it,
    // leaving a dark edge round them.
    p.strokePath(path, QPen(QColor(6, 26, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The letters themselves as text, over their dark edge.
    p.setFont(font);
    p.setPen(isEnabled() ? QColor(Qt::white) : QColor(200, 208, 218));
    p.drawText(QPointF(x, y), caption_);
    // The ring needs focus, plus either Tab focus or the always-ring setting.
    if (hasFocus() && (keyFocus_ || ringWithFocus_)) paintKeyFocus(p, QRectF(rect()));
}

void PieceButton::focusInEvent(QFocusEvent* event)
{
    // Records whether this focus came from Tab, so a click gives no ring.
    keyFocus_ = byKeys(*event);
    QAbstractButton::focusInEvent(event);
}

void PieceButton::focusOutEvent(QFocusEvent* event)
{
    // Cleared so a later focus by click does not bring the ring back.
    keyFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

// ---------------------------------------------------------------- options --

PieceOption::PieceOption(PictureCache&, QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setAutoExclusive(false); // the model decides what is selected
    setCursor(Qt::PointingHandCursor);
}

void PieceOption::setCaption(const QString& caption)
{
    // An unchanged caption causes no repaint.
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

QSize PieceOption::sizeHint() const
{
    // The caption's width at 13 pixels plus 26 for the socket and its gaps, at a height of 20.
    return QSize(rounded(QFontMetricsF(windowFont(13)).horizontalAdvance(caption_)) + 26, 20);
}

void PieceOption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    // The socket is 15 across, or height minus 2 when smaller. At 20 high it is 15, set at y 2.5.
    const double socket = std::min(15, height() - 2);
    const QRectF pearl(2, (height() - socket) / 2.0, socket, socket);
    // The caption starts 5 past the socket, at x 22 for a 15-pixel socket.
    const double left = pearl.right() + 5;
    // Fitted in bold when chosen, because the chosen caption is drawn bold.
    const QFont font = fittedFont(caption_, width() - left - 3, 13, on);
    const double words = caption_.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(caption_);
    if (on) {
        // The chosen one stands on a gold band, its socket filled.
        const QRectF band(0.5, 0.5, std::min<double>(width() - 1, left + words + 6), height() - 1);
        p.setPen(QPen(QColor(160, 104, 12), 1));
        p.setBrush(QColor(255, 214, 90));
        p.drawRoundedRect(band, band.height() / 2, band.height() / 2);
        p.setPen(QPen(kPlateInk, 1.6));
        p.setBrush(Qt::white);
        p.drawEllipse(pearl);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(11, 37, 69));
        // The dot is inset 3.5 on each side, so a 15-pixel socket holds an 8-pixel dot.
        p.drawEllipse(pearl.adjusted(3.5, 3.5, -3.5, -3.5));
    } else {
        // The others: an empty socket.
        p.setPen(QPen(QColor(96, 112, 130), 1.4));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(pearl);
    }
    if (!caption_.isEmpty()) {
        p.setFont(font);
        // Disabled captions are grey and the chosen one is in plate ink; others use the colour
        // from setCaptionColour.
        p.setPen(!isEnabled() ? QColor(96, 104, 114) : on ? kPlateInk : colour_);
        p.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   caption_);
    }
    // Options ring only after Tab focus; they have no always-ring setting.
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
    const QFont font = fittedFont(title_, width() - 24, 13);
    const QFontMetricsF fm(font);
    // The body starts half a plate down, so the 18-high plate straddles the frame's top edge.
    const double plateHeight = 18;
    const QRect body = rect().adjusted(0, rounded(plateHeight / 2), 0, 0);
    if (inner_) {
        // A light card: a white wash in a thin gold line.
        p.setPen(QPen(QColor(217, 162, 30), 1.4));
        p.setBrush(QColor(255, 255, 255, 120));
        // Inset by half the 1.4 pen, so the line stays inside the body.
        p.drawRoundedRect(QRectF(body).adjusted(0.7, 0.7, -0.7, -0.7), 8, 8);
    } else {
        // Outer frames stretch the frame picture with 12-pixel corners drawn 1:1.
        p.drawPixmap(body.topLeft(), pictures_.stretched("ui/frame", body.size(), 12, 1.0));
    }
    // The title's width plus 18, capped so the plate starting at x 8 ends 8 before nothing beyond
    // the width minus 8. A 100-pixel title gives a 118 x 18 plate.
    const double plateWidth = std::min<double>(fm.horizontalAdvance(title_) + 18, width() - 8);
    const QSize plate(rounded(plateWidth), rounded(plateHeight));
    p.drawPixmap(8, 0, pictures_.stretched("ui/plate", plate, 9, 0.8));
    p.setFont(font);
    p.setPen(kPlateInk);
    // Drawn centred in the same rectangle as the plate pixmap.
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
        // Walks every match and keeps the last one. The lookahead means trailing blanks form no
        // gap: "Games Played            143" splits into "Games Played" and "143".
        for (auto it = gap.globalMatch(caption_); it.hasNext();) last = it.next();
        if (last.hasMatch()) {
            left = caption_.left(last.capturedStart()).trimmed();
            right = caption_.mid(last.capturedEnd()).trimmed();
        }
    }
    const double room = width() - 1.0;
    // A leftRoom of zero or less means the whole width; otherwise it is capped at the width.
    const double leftRoom = leftRoom_ > 0 ? std::min(leftRoom_, room) : room;
    double pixels = 13;
    QFont font = windowFont(pixels);
    const auto fits = [&] {
        const QFontMetricsF fm(font);
        const double l = fm.horizontalAdvance(left);
        const double r = fm.horizontalAdvance(right);
        // The left part must fit its room. When there is a right part, both parts plus an 8-pixel
        // gap must fit the width.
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
    // One pixel narrower on the right, matching the width minus 1 used for fitting.
    if (!right.isEmpty()) p.drawText(box.adjusted(0, 0, -1, 0), flags | Qt::AlignRight, right);
}

} // namespace ui

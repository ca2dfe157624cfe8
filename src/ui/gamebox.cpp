// The game's message box.
#include "ui/gamebox.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "ui/piecewidgets.h"

namespace ui {

namespace {

using machine::MessageAnswer;

constexpr int kMargin = 16;
constexpr int kMedallion = 40;
constexpr int kButtonHeight = 30;
// The message column's width is the longest line plus 4, kept within this range; lines longer than
// the widest column wrap.
constexpr int kNarrowest = 220; // the text's column, in pixels
constexpr int kWidest = 440;
constexpr double kTextPixels = 15;
constexpr QColor kTextInk(255, 252, 240);

// The kind of message as a medallion of the game's own: a gold coin with
// "i", "!" or "?" for a notice, a warning or a question, a coral one for a
// question whose Yes cannot be undone.
void paintMedallion(QPainter& p, const QRectF& r, machine::MessageIcon kind)
{
    // Critical is the only kind that switches the whole coin, its rim and its mark to the coral
    // palette.
    const bool stop = kind == machine::MessageIcon::Critical;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre is moved up and to the left of the coin's centre so the bright spot
    // reads as a highlight.
    QRadialGradient coin(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.7);
    coin.setColorAt(0, stop ? QColor(255, 170, 150) : QColor(255, 240, 170));
    coin.setColorAt(0.6, stop ? QColor(214, 58, 48) : QColor(236, 182, 52));
    coin.setColorAt(1, stop ? QColor(140, 24, 24) : QColor(160, 104, 12));
    p.setPen(QPen(QColor(2, 14, 36), 2));
    p.setBrush(coin);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(stop ? QColor(255, 214, 200) : QColor(255, 248, 210), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(4, 4, -4, -4));
    // Information gives "i" and Question gives "?"; every other kind, Critical included, gets "!".
    const QString mark = kind == machine::MessageIcon::Information ? QStringLiteral("i")
                         : kind == machine::MessageIcon::Question  ? QStringLiteral("?")
                                                                   : QStringLiteral("!");
    // The mark is sized from the medallion: a 40-px coin gives a 24.8-px mark.
    p.setFont(windowFont(r.height() * 0.62));
    p.setPen(stop ? QColor(Qt::white) : QColor(40, 22, 0));
    p.drawText(r, Qt::AlignCenter, mark);
    p.restore();
}

QString caption(const std::string& given, const char* otherwise)
{
    // An empty caption falls back to the fixed word, so a request that names no captions still
    // labels its buttons.
    return given.empty() ? QString::fromLatin1(otherwise) : QString::fromStdString(given);
}

} // namespace

QString boxText(const std::string& text)
{
    QString t = QString::fromStdString(text);
    // "\r\n" is replaced before a lone "\r", so a pair becomes one break rather than two;
    // "a\r\nb\rc" gives "a\nb\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// chosen_ starts at the default answer, so the box returns that answer unless a button or key
// picks another.
GameBox::GameBox(const machine::MessageBoxRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), kind_(request.icon),
      default_(request.defaultButton), chosen_(request.defaultButton)
{
    setWindowTitle(QString::fromStdString(request.title));
    setModal(true);

    const QString shown = boxText(request.text);
    const QFont font = windowFont(kTextPixels, false);
    double longest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        longest = std::max(longest, QFontMetricsF(font).horizontalAdvance(line));
    // A widest line of 300.2 px gives 305; a 100-px line is widened to 220, and a 600-px line is
    // cut to 440 and wraps.
    const int column = std::clamp(static_cast<int>(std::ceil(longest)) + 4, kNarrowest, kWidest);

    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setFont(font);
    text_->setText(shown);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette ink = text_->palette();
    ink.setColor(QPalette::WindowText, kTextInk);
    text_->setPalette(ink);
    const int textLeft = kMargin + kMedallion + 14;
    // The label is never shorter than the medallion, so the buttons always sit below the coin even
    // for a single short line.
    const int textHeight = std::max(kMedallion, text_->heightForWidth(column));
    text_->setGeometry(textLeft, kMargin + 2, column, textHeight);

    // Only YesNo offers two answers; any other button set shows OK alone and forces both the
    // default and the starting answer to Ok, so they always name a button that exists.
    if (request.buttons == machine::MessageButtons::YesNo) {
        buttons_.emplace_back(MessageAnswer::Yes, nullptr);
        buttons_.emplace_back(MessageAnswer::No, nullptr);
    } else {
        buttons_.emplace_back(MessageAnswer::Ok, nullptr);
        default_ = chosen_ = MessageAnswer::Ok;
    }
    const int width = textLeft + column + kMargin;
    const int buttonsTop = kMargin + 2 + textHeight + 18;
    int right = width - kMargin;
    // Laid out from the right; the first answer ends up on the left.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        const QString words = it->first == MessageAnswer::Yes  ? caption(request.yesCaption, "Yes")
                              : it->first == MessageAnswer::No ? caption(request.noCaption, "No")
                                                               : QStringLiteral("OK");
        auto* b = new PieceButton(words, pictures_, this);
        b->setRingWithFocus(true);
        // Every button is at least 96 px wide, so short captions still give a target of the same
        // size.
        const int w = std::max(96, b->sizeHint().width() + 12);
        b->setGeometry(right - w, buttonsTop, w, kButtonHeight);
        right -= w + 10;
        const MessageAnswer answer = it->first;
        // The answer is captured by value, because the iterator does not outlive this loop.
        connect(b, &QAbstractButton::clicked, this, [this, answer] { choose(answer); });
        it->second = b;
    }
    setFixedSize(width, buttonsTop + kButtonHeight + kMargin);
    // Tab and the arrows go left to right.
    for (std::size_t i = 1; i < buttons_.size(); ++i) setTabOrder(buttons_[i - 1].second, buttons_[i].second);
    // The default button takes the focus, so Return at first presses the default.
    if (PieceButton* b = button(default_)) b->setFocus();

    // A screen reader finds the box as an alert with its text.
    setAccessibleName(windowTitle());
    setAccessibleDescription(shown);
    text_->setAccessibleName(shown);
}

QString GameBox::text() const
{
    return text_->text();
}

std::vector<MessageAnswer> GameBox::answers() const
{
    std::vector<MessageAnswer> out;
    for (const auto& [answer, b] : buttons_) out.push_back(answer);
    return out;
}

PieceButton* GameBox::button(MessageAnswer answer) const
{
    for (const auto& [a, b] : buttons_)
        if (a == answer) return b;
    return nullptr;
}

MessageAnswer GameBox::ask()
{
    // The alert is raised before exec() blocks, so a screen reader announces the box as it opens.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // exec() returns once choose() accepts or reject() closes; by then chosen_ holds the answer.
    exec();
    return chosen_;
}

void GameBox::choose(MessageAnswer answer)
{
    chosen_ = answer;
    // accept() ends the modal loop started in ask().
    accept();
}

void GameBox::reject()
{
    // Escape and the close box: the answer that risks nothing.
    chosen_ = default_;
    // chosen_ is set before the base reject ends the loop, so ask() reads the default answer.
    QDialog::reject();
}

void GameBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button is clicked rather than chosen directly, so Return goes through that
        // button's clicked connection exactly as a mouse press does.
        for (const auto& [answer, b] : buttons_)
            if (focusWidget() == b) {
                event->accept();
                b->click();
                return;
            }
        event->accept();
        // Return with no button in focus takes the default answer.
        choose(default_);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        event->accept();
        // Left and Up move back along the tab chain, and Right and Down move forward; both are
        // accepted here so the base dialog does nothing more with them.
        focusNextPrevChild(false);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        event->accept();
        focusNextPrevChild(true);
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void GameBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The sea and the medallion are painted on the dialog itself; the label and the buttons are
    // child widgets drawn over them.
    paintWindowSea(p, rect());
    paintMedallion(p, QRectF(kMargin, kMargin, kMedallion, kMedallion), kind_);
}

} // namespace ui

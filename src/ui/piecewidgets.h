// The secondary windows' controls dressed like the cabinet: command buttons,
// option buttons and group frames drawn from the game's own pieces (ui/...
// pictures), captions in the cabinet's lettering, shrunk to fit their
// control rather than clipped. Captions are plain text: an "&" is shown, not
// taken as a shortcut, and nothing is read as markup.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace ui {

class PictureCache;

// No lettering in the windows is set smaller than this, in pixels at 1x.
inline constexpr double kSmallestLettering = 12;

// The lettering of the windows at `pixels`, bold or not.
QFont windowFont(double pixels, bool bold = true);
// The largest size from `pixels` down that sets `text` within `width`.
QFont fittedFont(const QString& text, double width, double pixels, bool bold = true);
// The deep-water background of a secondary window, with a gold edge.
void paintWindowSea(QPainter& p, const QRect& r);
// The name box in the windows' colours.
void dressLineEdit(QLineEdit& edit);
// Tooltips in the windows' colours and lettering; once, with the application.
void installToolTipStyle();

class PieceButton : public QAbstractButton {
    Q_OBJECT
public:
    PieceButton(const QString& caption, PictureCache& pictures, QWidget* parent);
    const QString& caption() const { return caption_; }
    QSize sizeHint() const override;
    // The gold ring shows whenever the button has the focus, not only after
    // Tab: for a box answered from the keys.
    void setRingWithFocus(bool always) { ringWithFocus_ = always; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    PictureCache& pictures_;
    bool keyFocus_ = false;
    bool ringWithFocus_ = false;
};

// An option button: an empty socket, or, when chosen, a filled one on a
// gold band with its caption in bold.
class PieceOption : public QAbstractButton {
    Q_OBJECT
public:
    PieceOption(PictureCache& pictures, QWidget* parent);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaptionColour(QColor c) { colour_ = c; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    QColor colour_{11, 37, 69};
    bool keyFocus_ = false;
};

// The gold ring round a button or option that Tab brought the focus to
// (a click does not show it), as on the cabinet.
void paintKeyFocus(QPainter& p, const QRectF& r);
bool byKeys(const QFocusEvent& event);

// A frame with its title on a gold plate; `inner` frames are light cards
// inside the window's main frame.
class PieceFrame : public QWidget {
    Q_OBJECT
public:
    PieceFrame(const QString& title, bool inner, PictureCache& pictures, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    bool inner_;
    PictureCache& pictures_;
};

// A label of the options window. Its caption is plain text; a long run of
// blanks in it (as in "Games Played            143") is shown as a gap that
// puts what follows at the label's right edge, so values stand in a column
// and the parts never run into each other; the part before the gap keeps
// within `leftRoom` pixels when one is set (the label runs under the name
// box).
class GapLabel : public QWidget {
    Q_OBJECT
public:
    GapLabel(QColor colour, QWidget* parent);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setLeftRoom(double pixels) { leftRoom_ = pixels; }
    void setGapRule(bool rule) { gapRule_ = rule; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor colour_;
    double leftRoom_ = 0;
    bool gapRule_ = true;
};

} // namespace ui

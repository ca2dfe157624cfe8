// The game's own message box: a question or a notice on the deep-water
// panel of the secondary windows, its text in their lettering, a medallion
// of the game's own for the kind of message, and buttons drawn from the
// game's pieces that say what they do. Return presses the button with the
// focus (the default one at first), Escape and the close box take the
// default answer, which is always the one that risks nothing; the arrow keys
// and Tab move between the buttons, with the gold ring on the one in focus.
#pragma once

#include <QDialog>
#include <vector>

#include "base/platform.h"
#include "ui/picturecache.h"

class QLabel;

namespace ui {

class PieceButton;

class GameBox : public QDialog {
    Q_OBJECT
public:
    GameBox(const machine::MessageBoxRequest& request, QWidget* parent);

    // Shows the box modally and returns the answer chosen.
    machine::MessageAnswer ask();

    QString text() const;
    machine::MessageIcon kind() const { return kind_; }
    machine::MessageAnswer defaultAnswer() const { return default_; }
    // The answers offered, left to right, and the button of each.
    std::vector<machine::MessageAnswer> answers() const;
    PieceButton* button(machine::MessageAnswer answer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void choose(machine::MessageAnswer answer);

    PictureCache pictures_;
    machine::MessageIcon kind_;
    machine::MessageAnswer default_;
    machine::MessageAnswer chosen_;
    QLabel* text_ = nullptr;
    std::vector<std::pair<machine::MessageAnswer, PieceButton*>> buttons_;
};

// The machine's "\r"-separated lines as the box shows them.
QString boxText(const std::string& text);

} // namespace ui

// The options window's widgets and their wiring to the model.
#include "ui/optionsdialog.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSlider>

#include "machine/vorel.h"
#include "machine/optionswindow.h"
#include "ui/mainwindow.h"
#include "ui/piecewidgets.h"

namespace ui {

namespace {

// Twips to pixels.
int px(int twips) { return (twips + 7) / 15; }

// Frames stacked down a column, each as high as asked, a gap between.
class Column {
public:
    explicit Column(QRect area) : area_(area), top_(area.top()) {}
    // Each frame gets the column's full width, and the next one starts 4 pixels below it. With the
    // top at 20, take(44) covers rows 20 to 63, and the next take starts at 68.
    QRect take(int height)
    {
        const QRect r(area_.left(), top_, area_.width(), height);
        top_ += height + 4;
        return r;
    }

private:
    QRect area_;
    int top_;
};

// Converts the model's std::string fields with QString::fromStdString, which reads them as UTF-8.
QString text(const std::string& s) { return QString::fromStdString(s); }

// The window's colours: its lettering on the light glass, and the red, dark
// blue and blue of its labels.
constexpr QColor kInk(11, 37, 69);
constexpr QColor kRed(200, 16, 46);
constexpr QColor kDarkBlue(10, 24, 120);
constexpr QColor kBlue(20, 80, 220);

// The label is parented to parent and gets kInk unless another colour is given.
GapLabel* label(QWidget* parent, QRect where, QColor colour = kInk)
{
    auto* l = new GapLabel(colour, parent);
    l->setGeometry(where);
    return l;
}

// The blocker keeps the button from emitting any signal while the model's caption and check state
// are copied in. This way, mirroring never reaches a handler. Signals resume when the blocker goes
// out of scope.
void mirror(PieceOption* b, const machine::OptionButton& o)
{
    const QSignalBlocker block(b);
    b->setCaption(text(o.caption));
    b->setChecked(o.value);
}

} // namespace

OptionsDialog::OptionsDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent)
    : MachineDialog(main, mainWindow, machine::WindowId::Options, parent), pictures_(pictures)
{
    // The window is 572 by 326 pixels: px rounds twips to the nearest pixel at 15 twips a pixel
    // (8580 + 7 = 8587, / 15 = 572). Every widget below is parented, so Qt's ownership deletes it
    // with the dialog.
    setFixedSize(px(8580), px(4890));
    setFont(windowFont(12));
    // The three helpers capture this to reach pictures_. Each widget they create belongs to the
    // parent passed in.
    const auto frame = [&](QWidget* parent, const char* title, QRect where, bool inner) {
        auto* f = new PieceFrame(QString::fromLatin1(title), inner, pictures_, parent);
        f->setGeometry(where);
        return f;
    };
    const auto option = [&](QWidget* parent, QRect where) {
        auto* b = new PieceOption(pictures_, parent);
        b->setGeometry(where);
        return b;
    };
    const auto button = [&](QWidget* parent, const char* caption, QRect where) {
        auto* b = new PieceButton(QString::fromLatin1(caption), pictures_, parent);
        b->setGeometry(where);
        return b;
    };
    // The outer frame fills the window except its top 4 pixels.
    auto* framemain = frame(this, "Vorel Options", QRect(0, 4, width(), height() - 4), false);

    // The player's column: the name, the six players and their statistics,
    // the screen size, and the two buttons clear of the window's edge.
    constexpr int kLeft = 12, kColumn = 368;
    // The label runs along the name box: its first words keep left of it.
    lblplayername_ = label(framemain, QRect(kLeft, 26, kColumn, 26));
    lblplayername_->setLeftRoom(122);
    player1_ = new QLineEdit(framemain);
    // The name box starts 124 pixels in, at x 136, and ends at x 300, inside the 368-pixel column.
    player1_->setGeometry(kLeft + 124, 26, 164, 26);
    dressLineEdit(*player1_);
    player1_->setAccessibleName(QStringLiteral("Player name"));
    // textEdited fires only on the user's edits, not on setText. So each keystroke writes the
    // model directly, without a forward or a refresh.
    connect(player1_, &QLineEdit::textEdited, this, [this](const QString& t) { model().player1 = t.toStdString(); });
    // Enter stores the text again and then hands the model a key press of 13, the carriage return,
    // through forward.
    connect(player1_, &QLineEdit::returnPressed, this, [this] {
        model().player1 = player1_->text().toStdString();
        forward([this] { model().player1_KeyPress(13); });
    });
    lblcurrentplayer_ = label(framemain, QRect(kLeft, 56, kColumn, 20), kRed);
    lblcurrentplayer_->setGapRule(false);

    // Slot rows are 20 pixels apart from y 80. The model numbers its players from 1, hence i + 1.
    for (int i = 0; i < machine::kPlayerSlots; ++i) {
        machine_[static_cast<std::size_t>(i)] = option(framemain, QRect(kLeft, 80 + 20 * i, 184, 19));
        connect(machine_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().machine_Click(i + 1); }); });
    }
    // The seven statistics sit beside the slots, 18 pixels apart. Their order matches the stats
    // array in refresh.
    for (int k = 0; k < 7; ++k)
        statistics_[static_cast<std::size_t>(k)] = label(framemain, QRect(kLeft + 190, 80 + 18 * k, 178, 18), kDarkBlue);

    auto* screen = frame(framemain, "Screen Size", QRect(kLeft, 202, kColumn, 68), true);
    auto* original = button(screen, "Origonal Screen Size", QRect(6, 17, 176, 25));
    connect(original, &QAbstractButton::clicked, this, [this] { forward([this] { model().cmdorigonal_Click(); }); });
    auto* large = button(screen, "Large Size 800X600", QRect(186, 17, 176, 25));
    connect(large, &QAbstractButton::clicked, this, [this] { forward([this] { model().cmdlargescreen_Click(); }); });
    auto* note = label(screen, QRect(10, 44, kColumn - 20, 20), kRed);
    note->setGapRule(false);
    // The note is read from the model once, here, with its whitespace collapsed. refresh does not
    // update it.
    note->setCaption(text(model().Text1).simplified());

    auto* del = button(framemain, "Delete Current Player", QRect(kLeft, 278, 170, 28));
    connect(del, &QAbstractButton::clicked, this, [this] { forward([this] { model().Btndeletedetails_Click(); }); });
    // The OK button takes the rest of the column: 368 − 176 = 192 pixels.
    auto* ok = button(framemain, "O.K. Close and save changes", QRect(kLeft + 176, 278, kColumn - 176, 28));
    connect(ok, &QAbstractButton::clicked, this, [this] { forward([this] { model().btnokplayer_Click(); }); });

    // The settings' column: one frame under the other, each taking the
    // height it needs; the room left below takes one more row.
    Column settings(QRect(kLeft + kColumn + 12, 20, width() - (kLeft + kColumn + 12) - 10, height() - 24));
    auto* counter = frame(framemain, "Win Counter", settings.take(44), true);
    for (int i = 0; i < 2; ++i) {
        wincounter_[static_cast<std::size_t>(i)] = option(counter, QRect(8 + 78 * i, 18, 74, 20));
        connect(wincounter_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().wincounter_Click(i + 1); }); });
    }
    auto* sound = frame(framemain, "toggle sound", settings.take(44), true);
    for (int i = 0; i < 2; ++i) {
        sounds_[static_cast<std::size_t>(i)] = option(sound, QRect(8 + 78 * i, 18, 74, 20));
        connect(sounds_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().sounds_Click(i + 1); }); });
    }
    auto* speed = frame(framemain, "Reel Speed", settings.take(80), true);
    // The speed and payout groups pass 0-based indices to the model, unlike the player, win
    // counter and sound groups.
    for (int i = 0; i < static_cast<int>(setspeed_.size()); ++i) {
        setspeed_[static_cast<std::size_t>(i)] = option(speed, QRect(6 + 32 * i, 18, 32, 20));
        connect(setspeed_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().setspeed_Click(i); }); });
    }
    auto* fastslow = label(speed, QRect(8, 39, speed->width() - 16, 18));
    // Like the note, this caption is set once and never refreshed.
    fastslow->setCaption(text(model().fastslow));
    speedlab_ = label(speed, QRect(8, 57, speed->width() - 16, 18), kBlue);
    speedlab_->setGapRule(false);

    auto* payout = frame(framemain, "Payout %", settings.take(64), true);
    const QRect payoutPlace[] = {QRect(6, 18, 84, 20), QRect(92, 18, 70, 20), QRect(6, 39, 150, 20)};
    // This ties the number of places to the model's payout levels, so a different count fails to
    // compile rather than indexing past payoutPlace.
    static_assert(std::size(payoutPlace) == machine::kPayoutLevels.size());
    for (int i = 0; i < static_cast<int>(amtpayout_.size()); ++i) {
        amtpayout_[static_cast<std::size_t>(i)] = option(payout, payoutPlace[i]);
        connect(amtpayout_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().Amtpayout_Click(i); }); });
    }

    // The master volume, in steps of ten percent (the arrow keys step by ten,
    // Page Up and Down by twenty); heard at once, kept with the player.
    auto* volume = frame(framemain, "Volume", settings.take(44), true);
    volume_ = new QSlider(Qt::Horizontal, volume);
    volume_->setGeometry(QRect(10, 18, volume->width() - 20, 20));
    volume_->setRange(0, machine::kMaxVolume);
    volume_->setSingleStep(10);
    volume_->setPageStep(20);
    // With tracking off, a drag reports its value only on release, so the model gets one volume
    // change per drag. Key steps still report at once.
    volume_->setTracking(false);
    volume_->setAccessibleName(QStringLiteral("Volume"));
    volume_->setToolTip(QStringLiteral("Volume"));
    // setValue also emits valueChanged, which is why refresh blocks the slider's signals before
    // mirroring the volume.
    connect(volume_, &QSlider::valueChanged, this,
            [this](int percent) { forward([this, percent] { model().volume_Change(percent); }); });

    setWindowTitle(text(model().caption));
    // Fills every widget from the model once it has been built.
    refresh();
}

void OptionsDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintWindowSea(p, rect());
}

// Dereferences the model's options window unchecked, so it may be called only while that window is
// loaded.
machine::frmvoreloptions& OptionsDialog::model()
{
    return *main_.options();
}

template <class Fn>
void OptionsDialog::forward(Fn&& handler)
{
    // A QPointer becomes null when the dialog is destroyed. This is how forward learns whether the
    // handler deleted it.
    const QPointer<OptionsDialog> self(this);
    handler();
    mainWindow_.sync(true);
    // refresh reads through model(), so it runs only if the dialog survived and the options window
    // is still loaded.
    if (self && main_.options() && main_.options()->loaded) refresh();
}

void OptionsDialog::refresh()
{
    auto& m = model();
    lblplayername_->setCaption(text(m.lblplayername));
    // The box is only reset when the model's text differs. After typing, textEdited has already
    // stored the same string, so the cursor is left where it is.
    if (player1_->text().toStdString() != m.player1) player1_->setText(text(m.player1));
    lblcurrentplayer_->setCaption(text(m.lblcurrentplayer));
    const std::string* stats[7] = {&m.lblgames,    &m.lblwager,    &m.lbltotalwon, &m.lblwinlose,
                                   &m.lblreturned, &m.lblinvested, &m.lblfreespins};
    for (std::size_t k = 0; k < 7; ++k) statistics_[k]->setCaption(text(*stats[k]));
    // The model's groups here are indexed from 1 and the widget arrays from 0, hence i − 1.
    for (int i = 1; i <= machine::kPlayerSlots; ++i) {
        PieceOption* slot = machine_[static_cast<std::size_t>(i - 1)];
        mirror(slot, m.machine[i]);
        // A slot shows its player's name, none for a player not yet named.
        const QString name = text(m.machine[i].caption).trimmed();
        // Gives, for example, "Player 3" for an empty caption or "Player 3: <name>" otherwise.
        slot->setAccessibleName(name.isEmpty() ? QStringLiteral("Player %1").arg(i)
                                               : QStringLiteral("Player %1: %2").arg(i).arg(name));
    }
    for (int i = 1; i <= 2; ++i) {
        // Both pairs, win counter and sound, are mirrored in this loop, at model indices 1 and 2.
        mirror(wincounter_[static_cast<std::size_t>(i - 1)], m.wincounter[i]);
        // The model names only the chosen one of the pair; the other says
        // what choosing it does.
        if (text(m.wincounter[i].caption).trimmed().isEmpty())
            wincounter_[static_cast<std::size_t>(i - 1)]->setCaption(i == 1 ? QStringLiteral(" ON")
                                                                            : QStringLiteral(" OFF"));
        // Only the chosen one of the pair shows its caption; both have a name.
        wincounter_[static_cast<std::size_t>(i - 1)]->setAccessibleName(i == 1 ? QStringLiteral("Win counter ON")
                                                                               : QStringLiteral("Win counter OFF"));
        // Sound options take the model's captions as they are, with no fallback text.
        mirror(sounds_[static_cast<std::size_t>(i - 1)], m.sounds[i]);
    }
    {
        // Blocked, setValue cannot emit valueChanged, which would forward volume_Change and
        // refresh again from inside refresh.
        const QSignalBlocker block(volume_);
        volume_->setValue(m.volume);
        volume_->setAccessibleDescription(QStringLiteral("%1 percent").arg(m.volume));
    }
    // These two model groups are indexed from 0.
    for (std::size_t i = 0; i < setspeed_.size(); ++i) mirror(setspeed_[i], m.setspeed[i]);
    for (std::size_t i = 0; i < amtpayout_.size(); ++i) mirror(amtpayout_[i], m.Amtpayout[i]);
    speedlab_->setCaption(text(m.speedlab));
    // Focus moves to the name box once for each change in the model's request count since the last
    // refresh. Later refreshes with the same count leave the focus alone.
    if (m.nameFocusRequests != nameFocusRequests_) {
        nameFocusRequests_ = m.nameFocusRequests;
        player1_->setFocus();
    }
}

// Going through forward syncs the main window after the close and skips refresh once the options
// window has been unloaded.
void OptionsDialog::closeThroughMachine()
{
    // The machine's closing sequence saves the player and unloads the window.
    forward([this] { main_.closeWindow(machine::WindowId::Options); });
}

} // namespace ui

// The options window's widgets and their wiring to the model.
#include "ui/optionsdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSlider>

#include "core/vorel.h"
#include "players/optionswindow.h"
#include "ui/mainwindow.h"
#include "ui/piecewidgets.h"

namespace ui {

namespace {

// Twips to pixels.
int px(int twips) { return (twips + 7) / 15; }

QRect place(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

QString text(const std::string& s) { return QString::fromStdString(s); }

// The window's colours: its lettering on the light glass, and the red, dark
// blue and blue of its labels.
constexpr QColor kInk(11, 37, 69);
constexpr QColor kRed(200, 16, 46);
constexpr QColor kDarkBlue(10, 24, 120);
constexpr QColor kBlue(20, 80, 220);

GapLabel* label(QWidget* parent, QRect where, QColor colour = kInk)
{
    auto* l = new GapLabel(colour, parent);
    l->setGeometry(where);
    return l;
}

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
    setFixedSize(px(8580), px(4890));
    setFont(windowFont(11));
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
    auto* framemain = frame(this, "Vorel Options", place(0, 120, 8595, 4815), false);

    // The label runs under the name box: its first words keep left of it.
    lblplayername_ = label(framemain, place(240, 360, 4200, 255));
    lblplayername_->setLeftRoom(px(1750 - 240) - 5);
    player1_ = new QLineEdit(framemain);
    player1_->setGeometry(place(1750, 240, 1455, 375));
    dressLineEdit(*player1_);
    player1_->setAccessibleName(QStringLiteral("Player name"));
    connect(player1_, &QLineEdit::textEdited, this, [this](const QString& t) { model().player1 = t.toStdString(); });
    connect(player1_, &QLineEdit::returnPressed, this, [this] {
        model().player1 = player1_->text().toStdString();
        forward([this] { model().player1_KeyPress(13); });
    });
    lblcurrentplayer_ = label(framemain, place(100, 720, 3375, 300), kRed);
    lblcurrentplayer_->setGapRule(false);

    for (int i = 0; i < machine::kPlayerSlots; ++i) {
        machine_[static_cast<std::size_t>(i)] = option(framemain, place(100, 1200 + 360 * i, 1500, 300));
        connect(machine_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().machine_Click(i + 1); }); });
    }
    for (int k = 0; k < 7; ++k)
        statistics_[static_cast<std::size_t>(k)] =
            label(framemain, place(k == 6 ? 2010 : 2000, 1200 + 360 * k, 2500, 300), kDarkBlue);

    auto* del = button(framemain, "Delete Current Player", place(195, 3750, 4335, 430));
    connect(del, &QAbstractButton::clicked, this, [this] { forward([this] { model().Btndeletedetails_Click(); }); });
    auto* ok = button(framemain, "O.K. Close and save changes", place(180, 4280, 4335, 430));
    connect(ok, &QAbstractButton::clicked, this, [this] { forward([this] { model().btnokplayer_Click(); }); });

    auto* counter = frame(framemain, "Win Counter", place(4710, 330, 1600, 930), true);
    for (int i = 0; i < 2; ++i) {
        wincounter_[static_cast<std::size_t>(i)] = option(counter, place(105, i == 0 ? 285 : 600, 1200, 250));
        connect(wincounter_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().wincounter_Click(i + 1); }); });
    }
    auto* sound = frame(framemain, "toggle sound", place(4710, 1380, 1600, 1020), true);
    for (int i = 0; i < 2; ++i) {
        sounds_[static_cast<std::size_t>(i)] = option(sound, place(i == 0 ? 105 : 120, i == 0 ? 375 : 630, 1200, 250));
        connect(sounds_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().sounds_Click(i + 1); }); });
    }
    // The master volume: a small upright slider beside ON and OFF, in steps
    // of ten percent (the arrow keys step by ten, Page Up and Down by twenty).
    volume_ = new QSlider(Qt::Vertical, sound);
    volume_->setGeometry(place(1230, 300, 300, 660));
    volume_->setRange(0, machine::kMaxVolume);
    volume_->setSingleStep(10);
    volume_->setPageStep(20);
    volume_->setTracking(false);
    volume_->setAccessibleName(QStringLiteral("Volume"));
    volume_->setToolTip(QStringLiteral("Volume"));
    connect(volume_, &QSlider::valueChanged, this,
            [this](int percent) { forward([this, percent] { model().volume_Change(percent); }); });
    auto* speed = frame(framemain, "Reel Speed", place(4710, 2350, 3690, 1335), true);
    for (int i = 0; i < static_cast<int>(setspeed_.size()); ++i) {
        setspeed_[static_cast<std::size_t>(i)] = option(speed, place(120 + 600 * i, 360, 600, 300));
        connect(setspeed_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().setspeed_Click(i); }); });
    }
    auto* fastslow = label(speed, place(120, 720, 2895, 255));
    fastslow->setCaption(text(model().fastslow));
    speedlab_ = label(speed, place(135, 960, 2535, 270), kBlue);
    speedlab_->setGapRule(false);

    auto* payout = frame(framemain, "Payout %", place(4740, 3700, 3660, 735), true);
    const int payoutLeft[] = {120, 1200, 1920};
    const int payoutWidth[] = {1080, 720, 1700};
    static_assert(std::size(payoutLeft) == machine::kPayoutLevels.size());
    for (int i = 0; i < static_cast<int>(amtpayout_.size()); ++i) {
        amtpayout_[static_cast<std::size_t>(i)] = option(payout, place(payoutLeft[i], 360, payoutWidth[i], 300));
        connect(amtpayout_[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { forward([this, i] { model().Amtpayout_Click(i); }); });
    }

    auto* screen = frame(this, "Screen Size", place(6400, 455, 1980, 2070), true);
    auto* original = button(screen, "Origonal Screen Size", place(50, 300, 1900, 300));
    connect(original, &QAbstractButton::clicked, this, [this] { forward([this] { model().cmdorigonal_Click(); }); });
    auto* large = button(screen, "Large Size 800X600", place(50, 800, 1900, 300));
    connect(large, &QAbstractButton::clicked, this, [this] { forward([this] { model().cmdlargescreen_Click(); }); });
    auto* note = new QLabel(screen);
    note->setTextFormat(Qt::PlainText);
    note->setText(text(model().Text1));
    note->setGeometry(place(100, 1200, 1750, 705));
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setFont(windowFont(10));
    note->setStyleSheet(QStringLiteral("background: #fff27a; color: #c8102e; border: 1px solid #c9a400;"
                                       " border-radius: 5px; padding: 1px 3px;"));

    setWindowTitle(text(model().caption));
    refresh();
}

void OptionsDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintWindowSea(p, rect());
}

machine::frmvoreloptions& OptionsDialog::model()
{
    return *main_.options();
}

template <class Fn>
void OptionsDialog::forward(Fn&& handler)
{
    const QPointer<OptionsDialog> self(this);
    handler();
    mainWindow_.sync(true);
    if (self && main_.options() && main_.options()->loaded) refresh();
}

void OptionsDialog::refresh()
{
    auto& m = model();
    lblplayername_->setCaption(text(m.lblplayername));
    if (player1_->text().toStdString() != m.player1) player1_->setText(text(m.player1));
    lblcurrentplayer_->setCaption(text(m.lblcurrentplayer));
    const std::string* stats[7] = {&m.lblgames,    &m.lblwager,    &m.lbltotalwon, &m.lblwinlose,
                                   &m.lblreturned, &m.lblinvested, &m.lblfreespins};
    for (std::size_t k = 0; k < 7; ++k) statistics_[k]->setCaption(text(*stats[k]));
    for (int i = 1; i <= machine::kPlayerSlots; ++i) {
        PieceOption* slot = machine_[static_cast<std::size_t>(i - 1)];
        mirror(slot, m.machine[i]);
        // A slot shows its player's name, none for a player not yet named.
        const QString name = text(m.machine[i].caption).trimmed();
        slot->setAccessibleName(name.isEmpty() ? QStringLiteral("Player %1").arg(i)
                                               : QStringLiteral("Player %1: %2").arg(i).arg(name));
    }
    for (int i = 1; i <= 2; ++i) {
        mirror(wincounter_[static_cast<std::size_t>(i - 1)], m.wincounter[i]);
        // Only the chosen one of the pair shows its caption; both have a name.
        wincounter_[static_cast<std::size_t>(i - 1)]->setAccessibleName(i == 1 ? QStringLiteral("Win counter ON")
                                                                               : QStringLiteral("Win counter OFF"));
        mirror(sounds_[static_cast<std::size_t>(i - 1)], m.sounds[i]);
    }
    {
        const QSignalBlocker block(volume_);
        volume_->setValue(m.volume);
        volume_->setAccessibleDescription(QStringLiteral("%1 percent").arg(m.volume));
    }
    for (std::size_t i = 0; i < setspeed_.size(); ++i) mirror(setspeed_[i], m.setspeed[i]);
    for (std::size_t i = 0; i < amtpayout_.size(); ++i) mirror(amtpayout_[i], m.Amtpayout[i]);
    speedlab_->setCaption(text(m.speedlab));
    if (m.nameFocusRequests != nameFocusRequests_) {
        nameFocusRequests_ = m.nameFocusRequests;
        player1_->setFocus();
    }
}

void OptionsDialog::closeThroughMachine()
{
    // The machine's closing sequence saves the player and unloads the window.
    forward([this] { main_.closeWindow(machine::WindowId::Options); });
}

} // namespace ui

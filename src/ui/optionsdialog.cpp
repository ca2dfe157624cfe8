// The options window's widgets and their wiring to the model.
#include "ui/optionsdialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/vorel.h"
#include "players/optionswindow.h"
#include "ui/mainwindow.h"

namespace ui {

namespace {

// Twips to pixels.
int px(int twips) { return (twips + 7) / 15; }

QRect place(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

QString text(const std::string& s) { return QString::fromStdString(s); }

QLabel* label(QWidget* parent, QRect where, const QColor& colour = Qt::black)
{
    auto* l = new QLabel(parent);
    l->setGeometry(where);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QGroupBox* frame(QWidget* parent, const char* title, QRect where)
{
    auto* f = new QGroupBox(QString::fromLatin1(title), parent);
    f->setGeometry(where);
    return f;
}

QRadioButton* option(QWidget* parent, QRect where)
{
    auto* b = new QRadioButton(parent);
    b->setGeometry(where);
    b->setAutoExclusive(false); // the model decides what is selected
    return b;
}

void mirror(QRadioButton* b, const machine::OptionButton& o)
{
    const QSignalBlocker block(b);
    b->setText(text(o.caption));
    b->setChecked(o.value);
}

} // namespace

OptionsDialog::OptionsDialog(machine::vorel& main, MainWindow& mainWindow, QWidget* parent)
    : MachineDialog(main, mainWindow, machine::WindowId::Options, parent)
{
    setFixedSize(px(8580), px(4890));
    // The layout is in small print, as the window was drawn for it.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    auto* framemain = frame(this, "Vorel Options", place(0, 120, 8595, 4815));

    lblplayername_ = label(framemain, place(240, 360, 4200, 255));
    player1_ = new QLineEdit(framemain);
    player1_->setGeometry(place(1750, 240, 1455, 375));
    connect(player1_, &QLineEdit::textEdited, this, [this](const QString& t) { model().player1 = t.toStdString(); });
    connect(player1_, &QLineEdit::returnPressed, this, [this] {
        model().player1 = player1_->text().toStdString();
        forward([this] { model().player1_KeyPress(13); });
    });
    lblcurrentplayer_ = label(framemain, place(100, 720, 3375, 300), QColor(255, 0, 0));

    for (int i = 0; i < 6; ++i) {
        machine_[static_cast<std::size_t>(i)] = option(framemain, place(100, 1200 + 360 * i, 1500, 300));
        connect(machine_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { forward([this, i] { model().machine_Click(i + 1); }); });
    }
    for (int k = 0; k < 7; ++k)
        statistics_[static_cast<std::size_t>(k)] =
            label(framemain, place(k == 6 ? 2010 : 2000, 1200 + 360 * k, 2500, 300), QColor(0, 0, 128));

    auto* del = new QPushButton(QStringLiteral("Delete Current Player"), framemain);
    del->setGeometry(place(195, 3750, 4335, 430));
    connect(del, &QPushButton::clicked, this, [this] { forward([this] { model().Btndeletedetails_Click(); }); });
    auto* ok = new QPushButton(QStringLiteral("O.K. Close and save changes"), framemain);
    ok->setGeometry(place(180, 4280, 4335, 430));
    ok->setAutoDefault(false);
    del->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { forward([this] { model().btnokplayer_Click(); }); });

    auto* counter = frame(framemain, "Win Counter", place(4710, 330, 1600, 930));
    for (int i = 0; i < 2; ++i) {
        wincounter_[static_cast<std::size_t>(i)] = option(counter, place(105, i == 0 ? 285 : 600, 1200, 250));
        connect(wincounter_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { forward([this, i] { model().wincounter_Click(i + 1); }); });
    }
    auto* sound = frame(framemain, "toggle sound", place(4710, 1380, 1600, 1020));
    for (int i = 0; i < 2; ++i) {
        sounds_[static_cast<std::size_t>(i)] = option(sound, place(i == 0 ? 105 : 120, i == 0 ? 375 : 630, 1200, 250));
        connect(sounds_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { forward([this, i] { model().sounds_Click(i + 1); }); });
    }
    auto* speed = frame(framemain, "Reel Speed", place(4710, 2350, 3690, 1335));
    for (int i = 0; i < 5; ++i) {
        setspeed_[static_cast<std::size_t>(i)] = option(speed, place(120 + 600 * i, 360, 600, 300));
        connect(setspeed_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { forward([this, i] { model().setspeed_Click(i); }); });
    }
    auto* fastslow = label(speed, place(120, 720, 2895, 255));
    fastslow->setText(text(model().fastslow));
    speedlab_ = label(speed, place(135, 960, 2535, 270), QColor(0, 0, 255));

    auto* payout = frame(framemain, "Payout %", place(4740, 3700, 3660, 735));
    const int payoutLeft[3] = {120, 1200, 1920};
    const int payoutWidth[3] = {1080, 720, 1700};
    for (int i = 0; i < 3; ++i) {
        amtpayout_[static_cast<std::size_t>(i)] = option(payout, place(payoutLeft[i], 360, payoutWidth[i], 300));
        connect(amtpayout_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { forward([this, i] { model().Amtpayout_Click(i); }); });
    }

    auto* screen = frame(this, "Screen Size", place(6400, 455, 1980, 2070));
    auto* original = new QPushButton(QStringLiteral("Origonal Screen Size"), screen);
    original->setGeometry(place(50, 300, 1900, 300));
    original->setAutoDefault(false);
    connect(original, &QPushButton::clicked, this, [this] { forward([this] { model().cmdorigonal_Click(); }); });
    auto* large = new QPushButton(QStringLiteral("Large Size 800X600"), screen);
    large->setGeometry(place(50, 800, 1900, 300));
    large->setAutoDefault(false);
    connect(large, &QPushButton::clicked, this, [this] { forward([this] { model().cmdlargescreen_Click(); }); });
    auto* note = new QLabel(text(model().Text1), screen);
    note->setGeometry(place(100, 1200, 1750, 705));
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setStyleSheet(QStringLiteral("background: rgb(255,255,0); color: rgb(255,0,0); padding: 2px;"));
    QFont print = note->font();
    print.setPixelSize(10);
    note->setFont(print);

    setWindowTitle(text(model().caption));
    refresh();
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
    lblplayername_->setText(text(m.lblplayername));
    if (player1_->text().toStdString() != m.player1) player1_->setText(text(m.player1));
    lblcurrentplayer_->setText(text(m.lblcurrentplayer));
    const std::string* stats[7] = {&m.lblgames,    &m.lblwager,    &m.lbltotalwon, &m.lblwinlose,
                                   &m.lblreturned, &m.lblinvested, &m.lblfreespins};
    for (std::size_t k = 0; k < 7; ++k) statistics_[k]->setText(text(*stats[k]));
    for (int i = 1; i <= 6; ++i) mirror(machine_[static_cast<std::size_t>(i - 1)], m.machine[i]);
    for (int i = 1; i <= 2; ++i) {
        mirror(wincounter_[static_cast<std::size_t>(i - 1)], m.wincounter[i]);
        mirror(sounds_[static_cast<std::size_t>(i - 1)], m.sounds[i]);
    }
    for (std::size_t i = 0; i < 5; ++i) mirror(setspeed_[i], m.setspeed[i]);
    for (std::size_t i = 0; i < 3; ++i) mirror(amtpayout_[i], m.Amtpayout[i]);
    speedlab_->setText(text(m.speedlab));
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

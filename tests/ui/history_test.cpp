// The history window in Qt: opened from the menu after a few games it lists
// them and draws them, the chart and the meters; Escape closes it through the
// machine; the chart is saved where the player says, and a save that fails
// says so.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "machine/vorel.h"
#include "ui/historydialog.h"
#include "ui/settingsstore.h"
#include "uitest.h"
#include "support/record.h"

namespace {

using machine::WindowId;

// A game whose player Zoe has credit, started in a fresh store.
class HistoryWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::SettingsStore store(folder.path());
        store.write(test::kRecordApp, "player1", "currentplayer", "Zoe");
        store.write(test::kRecordApp, "player1", "bank", "1000");
        ASSERT_TRUE(store.flush());
        session = std::make_unique<ui::Session>(folder.path());
        session->start();
    }

    machine::vorel& model() { return session->model; }

    // Plays one game on the first bet face and waits until it is settled.
    void play()
    {
        const std::size_t before = model().s.history.games.size();
        model().mouseDown(model().pplay[1]);
        model().mouseUp(model().pplay[1]);
        session->window.sync();
        ASSERT_TRUE(uitest::waitUntil(
            [&] {
                const machine::Mode mode = model().mode();
                return model().s.history.games.size() == before + 1 &&
                       (mode == machine::Mode::Idle || mode == machine::Mode::WinOffered);
            },
            20000));
    }

    ui::HistoryDialog* openFromMenu()
    {
        for (QAction* action : session->window.menuBar()->actions())
            if (action->text() == QStringLiteral("&History")) action->trigger();
        uitest::waitUntil([&] { return window() && window()->isVisible(); }, 2000);
        return qobject_cast<ui::HistoryDialog*>(window());
    }
    QWidget* window() const { return session->windows.window(WindowId::History); }

    QTemporaryDir folder;
    std::unique_ptr<ui::Session> session;
};

// How many different colours `widget` paints: a blank one paints one or two.
std::size_t colours(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
    return seen.size();
}

// Runs `answer` on the next modal window of type T once it is up.
template <class T>
void answerNextModal(const std::function<void(T*)>& answer)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(w);
        }
    });
    poll->start(20);
}

TEST_F(HistoryWindow, ListsThePlayedGamesAndClosesThroughTheMachine)
{
    for (int i = 0; i < 3; ++i) play();
    ui::HistoryDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(model().form.enabled);
    EXPECT_EQ(dialog->listedGames(), 3);
    // It fits an 800 x 600 screen with room for its title bar.
    EXPECT_LE(dialog->width(), 800);
    EXPECT_LE(dialog->height(), 560);

    // The games, the chart and the window itself are drawn, not left blank;
    // each game's card holds its reel window, so three of them need room.
    EXPECT_GT(dialog->gamesList()->height(), 3 * 84);
    EXPECT_GT(colours(dialog->gamesList()), 200u);
    EXPECT_GT(colours(dialog->chart()), 20u);
    EXPECT_GT(colours(dialog), 200u);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(model().form.enabled);
}

// The exported chart is the picture on screen: the file, drawn at the
// chart's size, and the chart as the window shows it agree pixel for pixel
// but for the edges of lines and letters.
TEST_F(HistoryWindow, TheExportedChartIsThePictureOnScreen)
{
    for (int i = 0; i < 4; ++i) play();
    ui::HistoryDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    QWidget* chart = dialog->chart();
    const QImage screen = chart->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSvgRenderer svg(dialog->chartSvg());
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(chart->size())));
    QImage file(screen.size(), QImage::Format_ARGB32_Premultiplied);
    file.fill(Qt::transparent);
    {
        QPainter p(&file);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(chart->size())));
    }
    // The chart is opaque inside its rounded edge; what shows through at
    // its corners is the window's.
    int compared = 0, differ = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor a = screen.pixelColor(x, y), b = file.pixelColor(x, y);
            if (b.alpha() < 255) continue;
            ++compared;
            differ += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96;
        }
    EXPECT_GT(compared, screen.width() * screen.height() * 9 / 10);
    EXPECT_LT(differ, compared / 50) << "of " << compared;
}

TEST_F(HistoryWindow, SavesTheChartWhereThePlayerSaysAndSaysWhenItCannot)
{
    play();
    ui::HistoryDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    QTemporaryDir out;

    QString proposed;
    QString answer = out.filePath(QStringLiteral("chart.svg"));
    dialog->setFileQuestion([&](QWidget*, const QString& p) {
        proposed = p;
        return answer;
    });
    dialog->exportChart();
    EXPECT_EQ(proposed, QDir::home().filePath(QStringLiteral("vorel-credit.svg")));
    QFile saved(answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray svg = saved.readAll();
    EXPECT_TRUE(svg.contains("<polyline")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("ZOE"));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());

    answer = out.filePath(QStringLiteral("missing/chart.svg"));
    QString told;
    answerNextModal<ui::GameBox>([&](ui::GameBox* box) {
        told = box->text();
        box->button(machine::MessageAnswer::Ok)->click();
    });
    dialog->exportChart();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(answer))) << told.toStdString();
    EXPECT_FALSE(QFile::exists(answer));
}

} // namespace

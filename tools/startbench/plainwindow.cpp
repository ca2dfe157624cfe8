// vorel-plainwindow: the start-up bench's measure, a plain Qt Widgets window
// of the game's window size that links nothing but Qt Widgets. It prints
// "frame <monotonic ms> <platform>" at its first paint and ends.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class PlainWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("frame %.3f %s\n", t.tv_sec * 1e3 + t.tv_nsec / 1e6, qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        std::_Exit(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PlainWindow window;
    // The game's window: its 800 x 590 cabinet and the menu bar over it.
    window.resize(800, 610);
    window.show();
    return QApplication::exec();
}

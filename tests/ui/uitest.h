// Small helpers for the window's tests: waiting in the event loop, running
// this test program again as a child process for the parts that must end a
// process, and a started game in a temporary store.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRect>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <ostream>
#include <vector>

#include "ui/gamebox.h"
#include "ui/piecewidgets.h"
#include "ui/session.h"

// Readable rects in test failures.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace uitest {

// Runs the event loop for `ms` milliseconds.
inline void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or `ms` have passed.
inline bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Answers each game's message box that opens while it lives: keeps its text
// and clicks the button of the answer that `choose` picks for it.
class BoxAnswerer {
public:
    using Chooser = std::function<machine::MessageAnswer(ui::GameBox&)>;
    explicit BoxAnswerer(Chooser choose) : choose_(std::move(choose))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<ui::GameBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            texts.push_back(box->text());
            if (QAbstractButton* b = box->button(choose_(*box))) b->click();
        });
        timer_.start(20);
    }
    std::vector<QString> texts;

private:
    Chooser choose_;
    QTimer timer_;
};

// A game started in its window, with its store in a fresh folder.
struct StartedGame {
    QTemporaryDir folder;
    ui::Session session{folder.path()};

    StartedGame() { session.start(); }
};

// Child modes of the test program (see main.cpp).
int storeWriter(const QString& folder);
int closeGame(const QString& folder, const QString& how);
int holdLock(const QString& path);
int flushLockedOut(const QString& folder);
int exitWithBrokenStore(const QString& folder, const QString& answer);
int holdInstance(const QString& folder);

} // namespace uitest

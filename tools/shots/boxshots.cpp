// Driving a fresh game to each of its message boxes and windows. A box is
// asked of the scripted platform, which keeps the request; the shot is the
// game's own box made from that request, as the window would show it.
#include "boxshots.h"

#include <QApplication>
#include <QDialog>
#include <QToolTip>
#include <functional>

#include "machine/vorel.h"
#include "machine/optionswindow.h"
#include "support/scriptedplatform.h"
#include "rig.h"
#include "ui/cabinetview.h"
#include "ui/gamebox.h"
#include "ui/mainwindow.h"
#include "ui/secondarywindows.h"

namespace {

using machine::MessageAnswer;
using machine::WindowId;

using Rig = shots::Rig;

// Pending events run first so the latest layout and paint are in the picture. The expected size is
// the logical size times the pixel ratio, rounded: 400x300 at 1.5 gives 600x450, which main checks
// the image against.
Shot grab(QWidget& w)
{
    QApplication::processEvents();
    Shot s;
    s.image = w.grab().toImage();
    const double r = w.devicePixelRatioF();
    s.expected = QSize(qRound(w.width() * r), qRound(w.height() * r));
    return s;
}

// A shot with only a reason and a null image, which main reports as a failure.
Shot failed(const QString& why)
{
    Shot s;
    s.problem = why;
    return s;
}

// The newest box the machine asked for, as the player sees it.
Shot lastBox(Rig& r, std::size_t before)
{
    // Shows the box at index before, the first one asked since that count was taken; a caller that
    // wants the last box passes size() - 1.
    if (r.platform.boxes.size() <= before) return failed(QStringLiteral("no box was asked"));
    ui::GameBox box(r.platform.boxes[before], &r.window);
    box.show();
    return grab(box);
}

// Each name gets a fresh rig: player 1 named with a 5000 bank, and for options-long six slots of
// twelve wide letters and large statistics, all written before Form_Load reads the store.
Shot shoot(const QString& name)
{
    Rig r;
    r.player(1, "currentplayer", "Zoe");
    r.player(1, "bank", "5000");
    if (name == QLatin1String("options-long")) {
        for (int slot = 1; slot <= 6; ++slot) r.player(slot, "currentplayer", "WWWWWWWWWWWW");
        r.player(1, "games", "99999");
        r.player(1, "wager", "1999980");
        r.player(1, "total", "2345678");
        r.player(1, "amountinvested", "1000000");
    }
    r.act([&] { r.m.Form_Load(); });
    // Taken after loading, so boxes asked while the game loads are not mistaken for the shot's
    // box.
    const std::size_t before = r.platform.boxes.size();

    if (name == QLatin1String("box-autoplay")) {
        r.press(r.m.pplay[1]);
        // A game is played to its end before autoplay is asked for.
        if (!r.idle()) return failed(QStringLiteral("the game did not end"));
        r.press(r.m.autoplayon);
        return lastBox(r, before);
    }
    if (name == QLatin1String("box-savefailed")) {
        // Flushes keep failing for the rest of the shot, so the store's save fails when notes is
        // pressed.
        r.platform.failNextFlushes = 1000;
        r.press(r.m.notes);
        return lastBox(r, before);
    }
    if (name == QLatin1String("box-exitretry")) {
        r.platform.failNextFlushes = 1000;
        // The exit box is answered No; as the failing saves may ask more than one box, the last
        // one is shown.
        r.platform.answers = {MessageAnswer::No};
        r.act([&] { r.m.menuClick(r.m.mnuexit); });
        if (r.platform.boxes.size() <= before) return failed(QStringLiteral("no box was asked"));
        return lastBox(r, r.platform.boxes.size() - 1);
    }
    // Both open the options first. box-nothing empties player1 and presses Enter (key 13);
    // box-delete presses the delete-details button; the box's question is answered No.
    if (name == QLatin1String("box-nothing") || name == QLatin1String("box-delete")) {
        r.press(r.m.btnoptions);
        if (!r.m.options() || !r.m.options()->loaded) return failed(QStringLiteral("the options did not open"));
        r.platform.answers = {MessageAnswer::No};
        r.act([&] {
            if (name == QLatin1String("box-nothing")) {
                r.m.options()->player1.clear();
                r.m.options()->player1_KeyPress(13);
            } else {
                r.m.options()->Btndeletedetails_Click();
            }
        });
        return lastBox(r, before);
    }
    // The tooltip is a top-level widget of Qt's QTipLabel class, found among the visible top-level
    // widgets once events have run.
    if (name == QLatin1String("tooltip")) {
        r.window.show();
        QToolTip::showText(r.window.mapToGlobal(QPoint(200, 200)), QStringLiteral("Bet on Hearts, pays 4:1"),
                           &r.window);
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) return grab(*w);
        return failed(QStringLiteral("no tooltip showed"));
    }
    // history-full plays 14 games on pplay 1 to 3 in turn. On even rounds with a win offered, the
    // win is gambled on red, the clock runs 3 s, and a gamble still open is cancelled before
    // waiting for idle.
    if (name == QLatin1String("history-empty") || name == QLatin1String("history-full")) {
        if (name == QLatin1String("history-full")) {
            for (int i = 0; i < 14; ++i) {
                r.press(r.m.pplay[1 + i % 3]);
                if (!r.idle()) return failed(QStringLiteral("a game did not end"));
                if (r.m.mode() == machine::Mode::WinOffered && i % 2 == 0) {
                    // Some wins are gambled once, on red.
                    r.press(r.m.doublebutton);
                    r.press(r.m.betred);
                    r.platform.run(3000);
                    r.settle();
                    if (r.m.mode() == machine::Mode::Gamble) r.press(r.m.cancelbet);
                    r.idle();
                }
            }
        }
        r.act([&] { r.m.menuClick(r.m.mnuhistory); });
        QDialog* d = r.dialog();
        if (!d) return failed(QStringLiteral("History did not open"));
        // Settled before the grab, so the dialog shows its filled rows.
        r.settle();
        return grab(*d);
    }
    if (name == QLatin1String("options-long")) {
        r.press(r.m.btnoptions);
        QDialog* d = r.dialog();
        if (!d) return failed(QStringLiteral("the options did not open"));
        r.settle();
        return grab(*d);
    }
    return failed(QStringLiteral("unknown state"));
}

} // namespace

// takeShot sends every name in this list to boxShot; the rest go to the main shots.
QStringList boxShotNames()
{
    return {QStringLiteral("box-autoplay"),  QStringLiteral("box-nothing"),   QStringLiteral("box-delete"),
            QStringLiteral("box-savefailed"), QStringLiteral("box-exitretry"), QStringLiteral("tooltip"),
            QStringLiteral("history-empty"), QStringLiteral("history-full"),  QStringLiteral("options-long")};
}

Shot boxShot(const QString& name)
{
    return shoot(name);
}

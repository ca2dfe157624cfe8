// Driving a fresh game into each state and grabbing its window.
#include "shots.h"
#include "boxshots.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <memory>

#include "machine/vorel.h"
#include "paylineview/paylinedrawing.h"
#include "reels/reeltable.h"
#include "support/scriptedplatform.h"
#include "support/stops.h"
#include "ui/cabinetview.h"
#include "ui/mainwindow.h"
#include "ui/secondarywindows.h"
#include "support/record.h"
#include "rig.h"

namespace {

using shots::Rig;

using machine::Control;
using machine::WindowId;


// Logical size times the pixel ratio, rounded: the size a full grab must have.
QSize deviceSize(const QWidget& w)
{
    const double r = w.devicePixelRatioF();
    return {qRound(w.width() * r), qRound(w.height() * r)};
}

// Set by measureLettering before any shot is taken; when on, grabbed also audits the cabinet's
// lettering.
bool measuring = false;

// Unlike the box shots, it grabs without running events first. The lettering audit runs only when
// measuring is on and the widget holds a CabinetView, painting that view at its own size; dialogs
// without one get no findings.
Shot grabbed(QWidget& w)
{
    Shot s;
    s.image = w.grab().toImage();
    s.expected = deviceSize(w);
    if (auto* view = measuring ? w.findChild<ui::CabinetView*>() : nullptr)
        s.lettering = ui::auditLettering(view->size(), [view](QPainter& p) { view->render(&p); });
    return s;
}

Shot failed(const QString& why)
{
    Shot s;
    s.problem = why;
    return s;
}

// A paid game with two or more winning paylines and a modest win.
std::optional<test::Stops> lineWin()
{
    // Counts the winning paylines over 1 to 20 and rules out a feature trigger and a scatter win,
    // so only line wins show; the win must lie from 20 up to 199.
    return test::findStops([](const test::PaidResult& r) {
        int lines = 0;
        for (int l = 1; l <= 20; ++l) lines += r.wins.winline[l] != 0;
        return lines >= 2 && r.table.featurecount < 2 && r.table.scatters < 2 && r.wins.gamewin >= 20 &&
               r.wins.gamewin < 200;
    });
}

// A win of 50 times the total bet or more, without the feature.
std::optional<test::Stops> bigWin()
{
    // 50 * 20 = 1000 credits, fifty times a 20-line bet of one credit, with no feature and no
    // scatter win.
    return test::findStops([](const test::PaidResult& r) {
        return r.table.featurecount < 2 && r.wins.gamewin >= 50 * 20 && r.table.scatters < 2;
    });
}


// Player 1 gets a full record; players 2 and 3 get names with markup and ampersands.
void namedPlayers(Rig& r)
{
    r.player(1, "currentplayer", "zoë & co");
    r.player(1, "bank", "12550");
    r.player(1, "games", "143");
    r.player(1, "wager", "2860");
    r.player(1, "total", "2410");
    r.player(1, "amountinvested", "15000");
    r.player(1, "howmanyspins", "1");
    r.player(1, "soundonoff", "-1");
    r.player(1, "winroll", "1");
    r.player(2, "currentplayer", "<b>Bold</b>");
    r.player(3, "currentplayer", "Ann & Bob");
}

// Queues the stops for the next game, plays it on pplay[1] and waits up to 30 s of virtual time;
// false if the flasher never reaches its first shown line.
bool paidGame(Rig& r, const test::Stops& stops)
{
    r.queue(stops);
    r.press(r.m.pplay[1]);
    // The reels stop, the count-up ends and the flasher shows a line's cells.
    return r.runUntil(
        [&] {
            return !r.m.Timerwincounter.enabled() && r.m.Timer1.enabled() && r.m.s.flashline >= 1 &&
                   r.m.s.flashblink == 1;
        },
        30'000);
}

// The win states: several paid lines (the one on view dark-coloured), a
// scatter win, a lost gamble, the feature's end plate, a big win while it
// counts.
const QStringList kWinStates{QStringLiteral("lines"), QStringLiteral("scatter"), QStringLiteral("gamblelost"),
                             QStringLiteral("featureend"), QStringLiteral("bigwincount")};

// A colour whose three parts sum under 300 counts as dark: (100, 100, 90) sums to 290.
bool darkLine(int line)
{
    const machine::Colour c = machine::paylineDrawing(line).colour;
    return c.r + c.g + c.b < 300;
}

// featureend's record is written before start so the load reads it.
Shot winState(Rig& r, const QString& name)
{
    if (name == QLatin1String("featureend")) {
        r.player(1, "bank", "1000");
        r.player(1, "wager", "100000");
        r.player(1, "total", "50000");
    }
    r.start();
    if (name == QLatin1String("lines")) {
        const auto stops = test::findStops([](const test::PaidResult& p) {
            int lines = 0;
            bool dark = false;
            for (int l = 1; l <= 20; ++l) {
                lines += p.wins.winline[l] != 0;
                dark = dark || (p.wins.winline[l] != 0 && darkLine(l));
            }
            // Three or more winning lines, at least one of them dark, with no feature and no
            // scatter win.
            return lines >= 3 && dark && p.table.featurecount < 2 && p.table.scatters < 2;
        });
        if (!stops || !paidGame(r, *stops)) return failed(QStringLiteral("no win on several lines"));
        // Wait for the flasher to come to a dark line.
        if (!r.runUntil([&] { return darkLine(r.m.presentation().flashLine); }, 60'000))
            return failed(QStringLiteral("the dark line was not shown"));
        // After the flasher reaches a dark line, 200 ms more pass before the grab.
        r.run(200);
        return grabbed(r.window);
    }
    if (name == QLatin1String("scatter")) {
        const auto stops = test::findStops([](const test::PaidResult& p) {
            int lines = 0;
            for (int l = 1; l <= 20; ++l) lines += p.wins.winline[l] != 0;
            return lines == 0 && p.table.scatters >= 4 && p.table.featurecount < 2;
        });
        if (!stops) return failed(QStringLiteral("no scatter win"));
        r.queue(*stops);
        r.press(r.m.pplay[1]);
        // Waits until the scattered cells are shown, then 1.5 s more.
        if (!r.runUntil([&] { return !r.m.presentation().scatterCells.empty(); }, 30'000))
            return failed(QStringLiteral("the scatters were not shown"));
        r.run(1500);
        return grabbed(r.window);
    }
    if (name == QLatin1String("gamblelost")) {
        const auto stops = lineWin();
        if (!stops || !paidGame(r, *stops)) return failed(QStringLiteral("no line win"));
        r.press(r.m.doublebutton);
        if (!r.m.pandouble.visible()) return failed(QStringLiteral("the gamble did not open"));
        r.platform.draws.push_back(1); // clubs: red loses
        r.press(r.m.betred);
        if (!r.runUntil([&] { return r.m.presentation().winLost; }, 10'000))
            return failed(QStringLiteral("the gamble was not lost"));
        r.run(1000);
        return grabbed(r.window);
    }
    if (name == QLatin1String("featureend")) {
        // The celebration's clock is held at 1500 ms, so the end plate is caught at one moment.
        r.window.view().celebration().holdAt(1500);
        r.queue(test::kFeatureTrigger);
        r.press(r.m.pplay[1]);
        // Up to ten minutes of virtual time for the whole feature to reach its win plate.
        if (!r.runUntil([&] { return r.m.presentation().party.kind == machine::Party::FeatureWin; }, 600'000))
            return failed(QStringLiteral("the feature did not end"));
        r.run(1000);
        return grabbed(r.window);
    }
    if (name == QLatin1String("bigwincount")) {
        const auto stops = bigWin();
        if (!stops) return failed(QStringLiteral("no big win"));
        // The celebration's clock is held at 900 ms while the count runs.
        r.window.view().celebration().holdAt(900);
        r.queue(*stops);
        r.press(r.m.pplay[1]);
        // Half way up the count.
        if (!r.runUntil(
                [&] {
                    // At least half counted and not yet done: with a total of 1000, any amount
                    // from 500 to 999.
                    const machine::ShownParty& p = r.m.presentation().party;
                    return p.kind != machine::Party::None && p.amount > 0 && 2 * p.amount >= p.total &&
                           p.amount < p.total;
                },
                30'000))
            return failed(QStringLiteral("the big win did not count"));
        return grabbed(r.window);
    }
    return failed(QStringLiteral("unknown state"));
}

// Autoplay running and stopped, the large screen on a wide display, and the
// cabinet after a restart.
Shot shootMore(Rig& r, const QString& name)
{
    if (name == QLatin1String("autoplay") || name == QLatin1String("autooff")) {
        r.press(r.m.autoplayon);
        if (r.m.s.autoplaying == 0) return failed(QStringLiteral("autoplay did not start"));
        // 2.6 s of autoplay pass before the grab, or before autoplay is switched off.
        r.run(2600);
        if (name == QLatin1String("autooff")) {
            r.press(r.m.autoplayoff);
            // After autoplay is switched off, the game under way must still reach idle or a win
            // offer.
            if (!r.runUntil([&] { return r.m.mode() == machine::Mode::Idle || r.m.mode() == machine::Mode::WinOffered; },
                            30'000))
                return failed(QStringLiteral("the game under way did not end"));
            r.run(400);
        }
        return grabbed(r.window);
    }
    if (name == QLatin1String("wide")) {
        // A 16:9 display: the window fills it, the cabinet keeps its shape.
        r.window.resize(1280, 720);
        r.settle();
        return grabbed(r.window);
    }
    if (name == QLatin1String("restart")) {
        const auto stops = lineWin();
        if (!stops || !paidGame(r, *stops)) return failed(QStringLiteral("no line win"));
        // The win offer is left by cancelbet when it shows, else by pplay[1]; then closeRequest
        // runs as the platform would run it.
        r.press(r.m.cancelbet.shown() ? r.m.cancelbet : r.m.pplay[1]);
        r.platform.perform([&] { r.m.closeRequest(); });
        // A second rig starts from the first one's store, so its cabinet is the one the saved
        // record gives.
        Rig again;
        again.platform.store = r.platform.store;
        again.start();
        again.run(300);
        return grabbed(again.window);
    }
    return {};
}

// nomoney keeps the empty record and presses pplay[3], which must show the no-credit panel; every
// other state first gets the named players.
Shot shoot(const QString& name)
{
    Rig r;
    if (name == QLatin1String("nomoney")) {
        r.start();
        r.press(r.m.pplay[3]);
        if (!r.m.pannomoney.visible()) return failed(QStringLiteral("the no-credit panel did not show"));
        return grabbed(r.window);
    }
    namedPlayers(r);
    if (kWinStates.contains(name)) return winState(r, name);
    if (name == QLatin1String("feature")) {
        r.player(1, "bank", "1000");
        r.player(1, "wager", "100000");
        r.player(1, "total", "50000");
    }
    r.start();
    if (name == QLatin1String("start")) return grabbed(r.window);
    if (name == QLatin1String("win") || name == QLatin1String("large") || name == QLatin1String("gamble")) {
        const auto stops = lineWin();
        if (!stops || !paidGame(r, *stops)) return failed(QStringLiteral("no line win"));
        if (name == QLatin1String("large")) {
            // 1366x740 pixels, set after the win shows.
            r.window.resize(1366, 740);
            r.settle();
        }
        if (name == QLatin1String("gamble")) {
            r.press(r.m.doublebutton);
            if (!r.m.pandouble.visible()) return failed(QStringLiteral("the gamble did not open"));
            r.platform.draws.push_back(0); // hearts: red wins
            r.press(r.m.betred);
            r.run(2000);
        }
        return grabbed(r.window);
    }
    if (name == QLatin1String("bigwin")) {
        const auto stops = bigWin();
        if (!stops) return failed(QStringLiteral("no big win"));
        // The celebration's clock stands still a moment after its start.
        r.window.view().celebration().holdAt(1500);
        r.queue(*stops);
        r.press(r.m.pplay[1]);
        if (!r.runUntil([&] { return r.m.Timer1.enabled() && r.m.s.flashline >= 1 && r.m.s.flashblink == 1; },
                        30'000))
            return failed(QStringLiteral("the big win did not show"));
        r.run(1200);
        return grabbed(r.window);
    }
    if (name == QLatin1String("feature")) {
        r.queue(test::kFeatureTrigger);
        r.press(r.m.pplay[1]);
        // Waits up to 200 s of virtual time for the fourth free game with its count-up finished.
        if (!r.runUntil([&] { return r.m.s.freespin >= 4 && !r.m.Timerwincounter.enabled(); }, 200'000))
            return failed(QStringLiteral("the feature did not reach its fourth free game"));
        r.run(300);
        return grabbed(r.window);
    }
    if (name == QLatin1String("review")) {
        // The paylines view opens from the menu and the pointer moves onto l[14]; the return
        // button's visibility shows the view opened.
        r.menu(r.m.mnupaylines);
        r.platform.post([&] { r.m.mouseMove(r.m.l[14]); });
        r.run(0);
        if (!r.m.Btnreturn2game.visible()) return failed(QStringLiteral("the review did not open"));
        return grabbed(r.window);
    }
    if (name == QLatin1String("options") || name == QLatin1String("paytable") || name == QLatin1String("about")) {
        if (name == QLatin1String("options")) r.press(r.m.btnoptions);
        else r.menu(name == QLatin1String("about") ? r.m.mnuabout : r.m.mnuptble);
        QDialog* d = r.dialog();
        if (!d) return failed(QStringLiteral("the window did not open"));
        r.settle();
        return grabbed(*d);
    }
    // States not handled above go to shootMore; a shot with a picture or a problem is its answer.
    if (Shot s = shootMore(r, name); !s.image.isNull() || !s.problem.isEmpty()) return s;
    return failed(QStringLiteral("unknown state"));
}

} // namespace

void measureLettering(bool on)
{
    measuring = on;
}

QStringList shotNames()
{
    // Every state main can ask for: the list below, then the win states, then the box shots;
    // --only picks from these.
    return QStringList{QStringLiteral("start"),   QStringLiteral("win"),      QStringLiteral("bigwin"),
            QStringLiteral("gamble"),  QStringLiteral("feature"),  QStringLiteral("nomoney"),
            QStringLiteral("review"),  QStringLiteral("options"),  QStringLiteral("paytable"),
            QStringLiteral("about"),   QStringLiteral("large"),
            // The autoplay, wide screen and restart states.
            QStringLiteral("autoplay"), QStringLiteral("autooff"), QStringLiteral("wide"), QStringLiteral("restart")} +
           kWinStates + boxShotNames();
}

Shot takeShot(const QString& name)
{
    // Box names go to boxShot, the rest to shoot.
    Shot s = boxShotNames().contains(name) ? boxShot(name) : shoot(name);
    if (s.problem.isEmpty() && !s.image.isNull()) {
        // A picture of one colour is no picture.
        const QImage small = s.image.scaled(32, 32);
        bool varied = false;
        for (int y = 0; y < small.height() && !varied; ++y)
            for (int x = 0; x < small.width() && !varied; ++x) varied = small.pixel(x, y) != small.pixel(0, 0);
        if (!varied) s.problem = QStringLiteral("the picture is of one colour");
    }
    return s;
}

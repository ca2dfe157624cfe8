// The game in its window on the scripted platform's virtual clock, as the
// shots tool drives it: presses, menu choices, time, and the secondary
// windows made as the game makes them.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

#include "machine/vorel.h"
#include "support/record.h"
#include "support/scriptedplatform.h"
#include "support/stops.h"
#include "ui/cabinetview.h"
#include "ui/mainwindow.h"
#include "ui/secondarywindows.h"

namespace shots {

using machine::Control;
using machine::WindowId;

// The scripted platform, with the secondary windows made as the game makes
// them.
class ShotPlatform : public test::ScriptedPlatform {
public:
    std::function<void(WindowId)> shown;
    std::function<void(WindowId)> unloaded;

    void showWindow(WindowId id) override
    {
        ScriptedPlatform::showWindow(id);
        if (shown) shown(id);
    }
    void unloadWindow(WindowId id) override
    {
        ScriptedPlatform::unloadWindow(id);
        if (unloaded) unloaded(id);
    }
};

// One game in its window.
struct Rig {
    ShotPlatform platform;
    machine::vorel m{platform};
    ui::MainWindow window{m};
    ui::SecondaryWindows windows{m, window, window.view().pictures()};

    Rig()
    {
        platform.shown = [this](WindowId id) { windows.show(id); };
        platform.unloaded = [this](WindowId id) { windows.unload(id); };
    }

    void player(int slot, const char* key, const std::string& value)
    {
        platform.set(test::kRecordApp, "player" + std::to_string(slot), key, value);
    }
    void start()
    {
        platform.perform([this] { m.Form_Load(); });
        settle();
    }
    // A press and release on a control, with the click a release over a
    // live control gives.
    void press(Control& c)
    {
        platform.post([this, &c] {
            m.mouseDown(c);
            m.mouseUp(c);
            if (c.live()) m.click(c);
        });
        platform.run(0);
        settle();
    }
    void menu(machine::MenuItem& item)
    {
        platform.post([this, &item] { m.menuClick(item); });
        platform.run(0);
        settle();
    }
    void run(std::int64_t ms)
    {
        platform.run(ms);
        settle();
    }
    bool runUntil(const std::function<bool()>& done, std::int64_t maxMs)
    {
        const bool ok = platform.runUntil(done, maxMs);
        settle();
        return ok;
    }
    void settle()
    {
        window.sync(false);
        QApplication::processEvents();
    }
    void queue(const test::Stops& stops) { test::queueStops(platform.draws, stops); }

    // `fn` as the platform's event loop would run it.
    void act(const std::function<void()>& fn)
    {
        platform.perform(fn);
        platform.run(0);
        settle();
    }
    // Runs until the game under way has ended.
    bool idle()
    {
        return runUntil([&] { return m.mode() == machine::Mode::Idle || m.mode() == machine::Mode::WinOffered; },
                        60'000);
    }

    QImage grabWindow() { return window.grab().toImage(); }
    QDialog* dialog()
    {
        for (QDialog* d : window.findChildren<QDialog*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
};

} // namespace shots

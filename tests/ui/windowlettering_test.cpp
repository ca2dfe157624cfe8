// The lettering of the secondary windows and the message boxes, read off
// what they draw: no text under 12 pixels at 1x, and every text at least
// 4.5:1 against the ground it stands on. The options window is filled with
// the longest names the game takes (twelve of its widest letter), History
// with games of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "machine/vorel.h"
#include "windowlettering.h"
#include "ui/gamebox.h"
#include "ui/settingsstore.h"
#include "uitest.h"

namespace {

using machine::WindowId;

constexpr double kSmallest = 12;   // pixels at 1x
constexpr double kLeastContrast = 4.5;

class WindowLettering : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stores six player slots, each under the longest name the game takes, plus a bank for
        // player one, and flushes them before the session is built so it starts from these names.
        // If the flush fails, the fatal assertion ends SetUp with no session, and the test body
        // does not run.
        ui::SettingsStore store(folder.path());
        for (int slot = 1; slot <= 6; ++slot)
            store.write("zovev", "player" + std::to_string(slot), "currentplayer", "WWWWWWWWWWWW");
        store.write("zovev", "player1", "bank", "1000");
        ASSERT_TRUE(store.flush());
        session = std::make_unique<ui::Session>(folder.path());
        session->start();
    }
    machine::vorel& model() { return session->model; }
    // Syncs the window with the model and lets the events run so the dialog gets made. Returns
    // null if the window for `id` is not a QDialog.
    QDialog* open(WindowId id)
    {
        session->window.sync(true);
        QApplication::processEvents();
        return qobject_cast<QDialog*>(session->windows.window(id));
    }
    void close(WindowId id)
    {
        // The model closes the window first, and the sync then brings the widgets in line, so the
        // next window is opened alone.
        model().closeWindow(id);
        session->window.sync(true);
    }
    // Checks every text `w` draws; keeps the smallest and the faintest.
    void check(QWidget& w, const char* which)
    {
        const auto found = uitest::readLettering(w);
        EXPECT_FALSE(found.empty()) << which;
        for (const uitest::Lettering& l : found) {
            EXPECT_GE(l.pixels, kSmallest) << which << ": \"" << l.text.toStdString() << "\"";
            EXPECT_GE(l.contrast, kLeastContrast) << which << ": \"" << l.text.toStdString() << "\" in "
                                                  << l.colour.name().toStdString();
            // The comma keeps the record and where it was found together. Both records start at
            // 1e9, so the first text always replaces them.
            if (l.pixels < smallest.pixels) smallest = l, smallestIn = which;
            if (l.contrast < faintest.contrast) faintest = l, faintestIn = which;
        }
    }
    void TearDown() override
    {
        std::printf("smallest: %.1f px \"%s\" (%s); lowest contrast: %.2f:1 \"%s\" %s (%s)\n", smallest.pixels,
                    qPrintable(smallest.text), smallestIn.c_str(), faintest.contrast, qPrintable(faintest.text),
                    qPrintable(faintest.colour.name()), faintestIn.c_str());
    }

    QTemporaryDir folder;
    std::unique_ptr<ui::Session> session;
    // The fields are text, pixels, colour, where and contrast. Only pixels and contrast are set
    // high, so that any real text is smaller and fainter.
    uitest::Lettering smallest{{}, 1e9, {}, {}, 1e9};
    uitest::Lettering faintest{{}, 1e9, {}, {}, 1e9};
    std::string smallestIn, faintestIn;
};

TEST_F(WindowLettering, TheWindowsAndBoxesAreReadable)
{
    // A few games for History.
    for (int i = 0; i < 3; ++i) {
        const int games = model().s.games;
        model().mouseDown(model().pplay[1]);
        model().mouseUp(model().pplay[1]);
        // Waits up to 20 seconds for the game count to rise and the machine to settle at Idle or
        // WinOffered before the next play.
        ASSERT_TRUE(uitest::waitUntil(
            [&] {
                return model().s.games > games &&
                       (model().mode() == machine::Mode::Idle || model().mode() == machine::Mode::WinOffered);
            },
            20000));
    }

    model().btnoptions_MouseDown();
    QDialog* options = open(WindowId::Options);
    ASSERT_NE(options, nullptr);
    check(*options, "options");
    close(WindowId::Options);

    // Each menu item opens its own window, which is checked and closed before the next one opens.
    const std::pair<machine::MenuItem*, WindowId> menus[] = {{&model().mnuptble, WindowId::PayTable},
                                                             {&model().mnuabout, WindowId::About},
                                                             {&model().mnuhistory, WindowId::History}};
    for (const auto& [item, id] : menus) {
        model().menuClick(*item);
        QDialog* d = open(id);
        ASSERT_NE(d, nullptr) << item->name;
        check(*d, item->name.c_str());
        close(id);
    }

    // A critical yes/no question with a long yes caption, built straight from a request and shown
    // over the main window. Its lettering is checked the same way as the windows above.
    machine::MessageBoxRequest ask;
    ask.text = "Are you sure?";
    ask.title = "Vorel";
    ask.icon = machine::MessageIcon::Critical;
    ask.buttons = machine::MessageButtons::YesNo;
    ask.yesCaption = "Quit without saving";
    ui::GameBox box(ask, &session->window);
    box.show();
    check(box, "a question");
}

} // namespace

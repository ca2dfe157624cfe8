// The delete question of the options window, answered with the game's own
// buttons: keeping leaves the player's credit and statistics as they were,
// deleting resets them, and either way the record on disk agrees.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "machine/vorel.h"
#include "ui/optionsdialog.h"
#include "ui/settingsstore.h"
#include "uitest.h"

namespace {

struct DeleteCase {
    const char* press; // the answer's caption
    const char* bank;  // the credit kept in the record afterwards
};

class DeleteQuestion : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteQuestion, TheAnswersDoWhatTheySay)
{
    QTemporaryDir folder;
    {
        ui::SettingsStore store(folder.path());
        store.write("zovev", "player1", "currentplayer", "Zoe");
        store.write("zovev", "player1", "bank", "1000");
        store.write("zovev", "player1", "games", "7");
        ASSERT_TRUE(store.flush());
    }
    ui::Session session(folder.path());
    session.start();
    machine::vorel& m = session.model;
    m.btnoptions_MouseDown();
    session.window.sync(true);
    auto* options = qobject_cast<ui::OptionsDialog*>(session.windows.window(machine::WindowId::Options));
    ASSERT_NE(options, nullptr);
    ui::PieceButton* del = nullptr;
    for (ui::PieceButton* b : options->findChildren<ui::PieceButton*>())
        if (b->caption() == QStringLiteral("Delete Current Player")) del = b;
    ASSERT_NE(del, nullptr);

    QStringList offered;
    machine::MessageAnswer defaultAnswer = machine::MessageAnswer::Ok;
    uitest::BoxAnswerer answerer([&](ui::GameBox& box) {
        defaultAnswer = box.defaultAnswer();
        machine::MessageAnswer chosen = box.defaultAnswer();
        for (const machine::MessageAnswer a : box.answers()) {
            offered << box.button(a)->caption();
            if (box.button(a)->caption() == QString::fromLatin1(GetParam().press)) chosen = a;
        }
        return chosen;
    });
    del->click();
    ASSERT_EQ(answerer.texts.size(), 1u);
    EXPECT_EQ(answerer.texts[0], QStringLiteral("Are you sure you want to Delete Current Player's Details ?"));
    EXPECT_EQ(offered, (QStringList{"Delete details", "Keep them"}));
    EXPECT_EQ(defaultAnswer, machine::MessageAnswer::No) << "keeping is the default";
    // Either answer closes the window; the record says what was chosen.
    EXPECT_EQ(session.windows.window(machine::WindowId::Options), nullptr);
    EXPECT_EQ(ui::SettingsStore(folder.path()).read("zovev", "player1", "bank"), GetParam().bank);
    EXPECT_EQ(ui::SettingsStore(folder.path()).read("zovev", "player1", "currentplayer"), "Zoe");
}

INSTANTIATE_TEST_SUITE_P(Options, DeleteQuestion,
                         ::testing::Values(DeleteCase{"Keep them", "1000"}, DeleteCase{"Delete details", "0"}),
                         [](const auto& info) { return info.index == 0 ? "Keep" : "Delete"; });

} // namespace

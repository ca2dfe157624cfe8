// Records on disk that do not read cleanly: a damaged credit, duplicated
// keys, bytes the settings library cannot read, a byte-order mark, junk. The
// file as it was is set aside in a dated copy beside it before anything
// overwrites it, the player is told at start what was found, what was
// recovered and where the copy is, and no readable credit is lost. The
// autoplay notice's file is its own: its trouble is never told as the
// credits'.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/settingsstore.h"
#include "uitest.h"
#include "support/record.h"

namespace {

using ui::SettingsStore;

// Player 1 with 9,500 credits, which its meters, its last game and its
// chart all state; player 2 with 700.
std::string record(const char* bankLine = "bank=9500")
{
    return std::string("[player1]\n") + bankLine +
           "\ncarried=0\ninnotes=10000\nincoins=0\ntotalbet=1000\nlinewins=500\n"
           "game1=t=1765500000 stops=20.5.9.12.18 lines=20 bet=1 pays=3:15 scatter=0 before=9505 after=9500\n"
           "credits=9505 9500\ncurrentplayer=Ann\n"
           "[player2]\nbank=700\ncurrentplayer=Bob\n";
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList copies(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({"zovev.ini.damaged-*"}, QDir::Files);
}

bool anyMentions(const std::vector<QString>& texts, const QString& part)
{
    for (const QString& t : texts)
        if (t.contains(part)) return true;
    return false;
}

class DamagedRecord : public ::testing::TestWithParam<const char*> {};

// Each is a record that reads, to a person, as 9,500 credits for player 1 and
// 700 for player 2.
QByteArray damaged(const std::string& how)
{
    const std::string r = record();
    if (how == "bank unreadable") return QByteArray::fromStdString(record("bank=abc"));
    if (how == "bank key damaged") return QByteArray::fromStdString(record("bamk=9500"));
    if (how == "bank given twice") return QByteArray::fromStdString(record("bank=5000\nbank=9500"));
    if (how == "byte-order mark") return "\xEF\xBB\xBF" + QByteArray::fromStdString(r);
    if (how == "a NUL after each line") return QByteArray::fromStdString(r).replace("\n", QByteArray("\n\0", 2));
    if (how == "UTF-16") {
        const QString text = QString::fromStdString(r);
        QByteArray bytes("\xFF\xFE", 2);
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return bytes;
    }
    if (how == "junk") {
        QByteArray bytes = QByteArray::fromStdString(r);
        for (int i = 0; i < 3000; ++i) bytes += "junk" + QByteArray::number(i) + "=" + QByteArray(40, 'x') + "\n";
        bytes += "[junksection]\nnothing=here\nthis line is not a setting\n";
        return bytes;
    }
    return {};
}

TEST_P(DamagedRecord, IsSetAsideToldAndLosesNoCredit)
{
    const std::string how = GetParam();
    QTemporaryDir dir;
    const QByteArray original = damaged(how);
    put(dir.filePath("zovev.ini"), original);
    std::vector<QString> said;
    {
        uitest::BoxAnswerer answerer([](ui::GameBox&) { return machine::MessageAnswer::Ok; });
        ui::Session session(dir.path());
        session.start();
        ASSERT_TRUE(uitest::waitUntil([&] { return !answerer.texts.empty(); }, 5000))
            << "the player is not told at start";
        machine::vorel& m = session.model;
        EXPECT_EQ(m.s.bank, 9500);
        m.coinsin_MouseDown();
        uitest::wait(200);
        said = answerer.texts;
    }
    const QStringList kept = copies(dir);
    ASSERT_EQ(kept.size(), 1) << "no copy was set aside";
    EXPECT_EQ(contents(dir.filePath(kept[0])), original) << "the copy is not the file as it was";
    EXPECT_TRUE(anyMentions(said, kept[0])) << "the player is not told where the copy is";
    EXPECT_FALSE(anyMentions(said, "could not be saved"));
    if (how == "bank given twice") {
        EXPECT_TRUE(anyMentions(said, "twice"));
    }

    const SettingsStore after(dir.path());
    EXPECT_EQ(after.read(test::kRecordApp, "player1", "bank"), "9525");
    EXPECT_EQ(after.read(test::kRecordApp, "player2", "bank"), "700");
    EXPECT_EQ(after.read(test::kRecordApp, "player2", "currentplayer"), "Bob");
    // What the record does not use stays in the copy only.
    EXPECT_FALSE(contents(dir.filePath("zovev.ini")).contains("junk"));
    EXPECT_LT(contents(dir.filePath("zovev.ini")).size(), 4000);
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedRecord,
                         ::testing::Values("bank unreadable", "bank key damaged", "bank given twice",
                                           "byte-order mark", "a NUL after each line", "UTF-16", "junk"),
                         [](const auto& info) {
                             std::string name;
                             for (char c : std::string(info.param))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(DamagedRecord, ACleanRecordIsNeitherCopiedNorTold)
{
    QTemporaryDir dir;
    put(dir.filePath("zovev.ini"), QByteArray::fromStdString(record()));
    uitest::BoxAnswerer answerer([](ui::GameBox&) { return machine::MessageAnswer::Ok; });
    {
        ui::Session session(dir.path());
        session.start();
        uitest::wait(200);
        EXPECT_EQ(session.model.s.bank, 9500);
        session.model.coinsin_MouseDown();
        uitest::wait(100);
    }
    EXPECT_TRUE(answerer.texts.empty());
    EXPECT_TRUE(copies(dir).isEmpty());
}

// The settings library reads a file lazily: a save that replaced a file it
// could not parse is a save that worked.
TEST(DamagedRecord, TheFirstSaveOverAFileTheLibraryCannotParseReportsSuccess)
{
    QTemporaryDir dir;
    put(dir.filePath("zovev.ini"), "\xEF\xBB\xBF[player1]\nbank=100\n\x01\x02junk\n");
    SettingsStore store(dir.path());
    store.write(test::kRecordApp, "player1", "bank", "250");
    EXPECT_TRUE(store.flush()) << store.problem();
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(SettingsStore(dir.path()).read(test::kRecordApp, "player1", "bank"), "250");
}

// The autoplay notice's file in the way: its trouble is that file's, the
// credits are saved, and nobody is told they were not.
TEST(DamagedRecord, TheNoticeFilesTroubleIsNotTheCredits)
{
    uitest::StartedGame game;
    ASSERT_TRUE(QDir(game.folder.path()).mkdir("lerov.ini"));
    machine::vorel& m = game.session.model;
    uitest::BoxAnswerer answerer([](ui::GameBox&) { return machine::MessageAnswer::Ok; });
    m.notes_MouseDown();
    m.autoplayon_MouseDown();
    ASSERT_TRUE(uitest::waitUntil([&] { return m.s.games >= 2; }, 20'000));
    m.autoplayoff_MouseDown();
    ASSERT_TRUE(uitest::waitUntil([&] { return m.mode() != machine::Mode::Game && m.held().empty(); }, 20'000));
    m.coinsin_MouseDown();
    ASSERT_TRUE(uitest::waitUntil([&] { return m.held().empty(); }, 20'000));
    EXPECT_FALSE(anyMentions(answerer.texts, "credits could not be saved"));
    EXPECT_TRUE(anyMentions(answerer.texts, "lerov.ini")) << "the notice file's trouble is not told";
    EXPECT_EQ(SettingsStore(game.folder.path()).read(test::kRecordApp, "player1", "bank"), std::to_string(m.s.bank));
}

} // namespace

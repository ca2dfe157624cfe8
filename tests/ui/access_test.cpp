// The game without a mouse and with a screen reader: the accessibility tree
// names every face, meter, the reels and the notices; the keys reach and
// press every face the way the pointer does; what the machine does is
// announced without taking the focus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QAbstractButton>
#include <QTest>
#include <cstdio>
#include <map>

#include "machine/vorel.h"
#include "reels/symbols.h"
#include "ui/cabinetview.h"
#include "uitest.h"

namespace {

using machine::Mode;
using machine::WindowId;

// The rules as a player reads them.
constexpr int kNote = 5000;
constexpr int kCoin = 25;

struct Node {
    QString name;
    QAccessible::Role role;
    QAccessible::State state;
    int depth;
};

void walk(QAccessibleInterface* node, int depth, std::vector<Node>& out)
{
    if (!node || !node->isValid()) return;
    out.push_back({node->text(QAccessible::Name), node->role(), node->state(), depth});
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1, out);
}

std::vector<Node> tree(QWidget& window)
{
    std::vector<Node> nodes;
    walk(QAccessible::queryAccessibleInterface(&window), 0, nodes);
    return nodes;
}

QString roleName(QAccessible::Role role)
{
    static const std::map<QAccessible::Role, const char*> names = {
        {QAccessible::Window, "Window"},       {QAccessible::Client, "Client"},
        {QAccessible::MenuBar, "MenuBar"},     {QAccessible::MenuItem, "MenuItem"},
        {QAccessible::Button, "Button"},       {QAccessible::StaticText, "StaticText"},
        {QAccessible::AlertMessage, "Alert"},  {QAccessible::StatusBar, "StatusBar"},
        {QAccessible::ToolBar, "ToolBar"},     {QAccessible::Separator, "Separator"}};
    const auto it = names.find(role);
    return it == names.end() ? QString::number(role, 16) : QString::fromLatin1(it->second);
}

// What the cabinet announces while it lives. The accessible events go out
// only where an accessibility bridge listens (not on the offscreen
// platform); the announcement part, a live label, carries each text, and
// the view says each as it goes.
struct Heard {
    explicit Heard(ui::CabinetView& view)
    {
        QObject::connect(&view, &ui::CabinetView::announced, &guard, [this](const QString& t) { said.push_back(t); });
    }
    QString all() const
    {
        QStringList l(said.begin(), said.end());
        return l.join(QLatin1Char('\n'));
    }
    std::vector<QString> said;
    QObject guard;
};

class Access : public ::testing::Test {
protected:
    uitest::StartedGame game;
    machine::vorel& m = game.session.model;
    ui::MainWindow& window = game.session.window;
    ui::CabinetView& view = window.view();

    void SetUp() override
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view.setFocus();
        QCoreApplication::processEvents();
    }

    QAccessibleInterface* cabinet() { return QAccessible::queryAccessibleInterface(&view); }
    // The cabinet's part named `name` (a face's lettering, a meter's name).
    QAccessibleInterface* part(const QString& name)
    {
        QAccessibleInterface* c = cabinet();
        for (int i = 0; i < c->childCount(); ++i) {
            const QString n = c->child(i)->text(QAccessible::Name);
            if (n == name || n.startsWith(name + QStringLiteral(": "))) return c->child(i);
        }
        ADD_FAILURE() << "no part " << name.toStdString();
        return nullptr;
    }
    QAccessibleInterface* announcementPart()
    {
        QAccessibleInterface* c = cabinet();
        for (int i = 0; i < c->childCount(); ++i)
            if (c->child(i)->role() == QAccessible::StatusBar) return c->child(i);
        return nullptr;
    }
    QString focused()
    {
        QAccessibleInterface* f = cabinet()->focusChild();
        return f ? f->text(QAccessible::Name) : QString();
    }
    // A key as the player types it: to the widget with the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &window, k, mods);
    }
    // Tab (or Shift+Tab) until `name` has the focus.
    void tabTo(const QString& name, bool back = false)
    {
        for (int i = 0; i < 60 && focused() != name; ++i) key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(focused(), name);
    }
    // The desktop gives the window back its activation when a box or a
    // window over it goes; the offscreen platform does not, so the test does.
    void backToWindow()
    {
        ASSERT_TRUE(uitest::waitUntil(
            [&] {
                if (QApplication::activeWindow() != &window) window.activateWindow();
                return QApplication::activeWindow() == &window;
            },
            5000));
        view.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &view);
    }
    bool settled() const { return m.mode() == Mode::Idle || m.mode() == Mode::WinOffered; }
    bool waitSettled() { return uitest::waitUntil([&] { return settled(); }, 120000); }
};

TEST_F(Access, TheTreeNamesEveryFaceMeterAndTheReels)
{
    const std::vector<Node> nodes = tree(window);
    if (qEnvironmentVariableIsSet("VOREL_PRINT_TREE")) {
        std::printf("accessibility tree: %zu nodes\n", nodes.size());
        for (const Node& n : nodes)
            std::printf("%*s%s \"%s\"%s%s\n", 2 * n.depth, "", qPrintable(roleName(n.role)), qPrintable(n.name),
                        n.state.invisible ? " (hidden)" : "", n.state.disabled ? " (unavailable)" : "");
    }
    // Each face a button, each meter a text with its figure.
    const std::vector<std::pair<const char*, QAccessible::Role>> expected = {
        {"BET 1", QAccessible::Button},    {"BET 2", QAccessible::Button},    {"BET 3", QAccessible::Button},
        {"BET 5", QAccessible::Button},    {"BET 10", QAccessible::Button},   {"BET 20", QAccessible::Button},
        {"1 LINE", QAccessible::Button},   {"5 LINES", QAccessible::Button},  {"10 LINES", QAccessible::Button},
        {"15 LINES", QAccessible::Button}, {"20 LINES", QAccessible::Button}, {"AUTO ON", QAccessible::Button},
        {"AUTO OFF", QAccessible::Button}, {"GAMBLE", QAccessible::Button},   {"RED", QAccessible::Button},
        {"BLACK", QAccessible::Button},    {"COLLECT", QAccessible::Button},  {"HEARTS", QAccessible::Button},
        {"SPADES", QAccessible::Button},   {"COIN", QAccessible::Button},     {"NOTE", QAccessible::Button},
        {"OPTIONS", QAccessible::Button},  {"RETURN TO GAME", QAccessible::Button},
        {"Line 1", QAccessible::Button},   {"Line 20", QAccessible::Button},  {"Credit", QAccessible::StaticText},
        {"Win", QAccessible::StaticText},  {"Last bet", QAccessible::StaticText},
        {"Reels", QAccessible::StaticText}};
    for (const auto& [name, role] : expected) {
        QAccessibleInterface* p = part(QString::fromLatin1(name));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->role(), role) << name;
        EXPECT_TRUE(p->rect().isValid() || p->state().invisible) << name << " has no place on the screen";
    }
    // The look as drawn: a fresh player's cabinet plays, credits and opens
    // windows; the gamble has nothing to take and its panel is not on view.
    EXPECT_FALSE(part(QStringLiteral("NOTE"))->state().disabled);
    EXPECT_FALSE(part(QStringLiteral("BET 20"))->state().disabled);
    EXPECT_TRUE(part(QStringLiteral("GAMBLE"))->state().disabled);
    EXPECT_TRUE(part(QStringLiteral("AUTO OFF"))->state().disabled);
    EXPECT_TRUE(part(QStringLiteral("RED"))->state().invisible);
    EXPECT_TRUE(part(QStringLiteral("Line 3"))->state().disabled);
    // A face's press action is the pointer's press: NOTE puts a note in.
    QAccessibleActionInterface* note = part(QStringLiteral("NOTE"))->actionInterface();
    ASSERT_NE(note, nullptr);
    const int bank = m.s.bank;
    note->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m.s.bank, bank + kNote);
    EXPECT_EQ(part(QStringLiteral("Credit"))->text(QAccessible::Value), QString::number(bank + kNote));
    // The reels name the fifteen symbols the stops show, reel by reel.
    key(Qt::Key_Space);
    ASSERT_TRUE(waitSettled());
    QStringList reels;
    for (int r = 1; r <= machine::kReels; ++r) {
        QStringList rows;
        for (int row = 1; row <= machine::kRows; ++row) {
            const machine::Symbol s = machine::windowSymbol(r, m.s.stop[r], row);
            QString name = s == machine::Wild      ? QStringLiteral("Goldfish wild")
                           : s == machine::Scatter ? QStringLiteral("Clam scatter")
                                                   : QString::fromLatin1(machine::symbolName(s));
            if (machine::isMarked(r, m.s.stop[r] + row - 1)) name += QStringLiteral(" with seahorse");
            rows << name;
        }
        reels << QStringLiteral("Reel %1: %2").arg(r).arg(rows.join(QStringLiteral(", ")));
    }
    EXPECT_EQ(part(QStringLiteral("Reels"))->text(QAccessible::Value), reels.join(QStringLiteral("; ")));
}

TEST_F(Access, TabWalksTheLiveFacesInOrderAndSkipsTheDeadOnes)
{
    // A fresh cabinet: the BET faces, the line faces, AUTO ON, the credit
    // faces and OPTIONS; AUTO OFF and GAMBLE are dead, the gamble's buttons
    // and the review's not on view.
    const QStringList order = {QStringLiteral("BET 1"),   QStringLiteral("BET 2"),    QStringLiteral("BET 3"),
                               QStringLiteral("BET 5"),   QStringLiteral("BET 10"),   QStringLiteral("BET 20"),
                               QStringLiteral("1 LINE"),  QStringLiteral("5 LINES"),  QStringLiteral("10 LINES"),
                               QStringLiteral("15 LINES"), QStringLiteral("20 LINES"), QStringLiteral("AUTO ON"),
                               QStringLiteral("COIN"),    QStringLiteral("NOTE"),     QStringLiteral("OPTIONS")};
    ASSERT_EQ(focused(), order[0]);
    QStringList walked, back;
    for (int i = 0; i < order.size(); ++i) {
        key(Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked, QStringList(order.mid(1)) << order[0]);
    for (int i = 0; i < order.size(); ++i) {
        key(Qt::Key_Left);
        back << focused();
    }
    QStringList reversed(order.rbegin(), order.rend());
    EXPECT_EQ(back, reversed);
    EXPECT_EQ(QApplication::focusWidget(), &view);
}

TEST_F(Access, ADeadFaceDoesNothingFromTheKeysAndARefusalIsAnnounced)
{
    Heard heard(view);
    // No credit: BET 1 is live and refuses; the notice is announced and the
    // focus stays on the face.
    tabTo(QStringLiteral("BET 1"));
    key(Qt::Key_Return);
    EXPECT_TRUE(m.pannomoney.shown());
    EXPECT_EQ(m.mode(), Mode::Idle);
    ASSERT_FALSE(heard.said.empty());
    EXPECT_EQ(heard.said.back(), QStringLiteral("Not enough credit for this bet!"));
    EXPECT_EQ(announcementPart()->text(QAccessible::Name), heard.said.back()) << "the live label says it too";
    EXPECT_EQ(focused(), QStringLiteral("BET 1"));
    EXPECT_EQ(QApplication::focusWidget(), &view);
    // GAMBLE is drawn dead: given the focus and pressed, nothing happens.
    QAccessibleInterface* gamble = part(QStringLiteral("GAMBLE"));
    gamble->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    ASSERT_EQ(focused(), QStringLiteral("GAMBLE"));
    EXPECT_TRUE(gamble->state().disabled);
    const int bank = m.s.bank;
    key(Qt::Key_Return);
    gamble->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m.mode(), Mode::Idle);
    EXPECT_FALSE(m.pandouble.shown());
    EXPECT_EQ(m.s.bank, bank);
    EXPECT_EQ(view.announcement(), QStringLiteral("GAMBLE is not available now."));
}

TEST_F(Access, TheFocusRingIsDrawnRoundTheFocusedFaceInTheCabinetsGold)
{
    // Just above a face's edge: gold while it has the focus.
    const auto goldAround = [&](const QImage& image, const machine::Control& c) {
        const QRect face = view.mapping().rect(c.windowRect());
        int gold = 0;
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor colour = image.pixelColor(x, face.top() - 3);
            gold += colour.red() > 220 && colour.green() > 180 && colour.blue() < 140;
        }
        return gold;
    };
    const QRect face = view.mapping().rect(m.notes.windowRect());
    // Before a key is used the cabinet looks as it always has, though BET 1
    // holds the focus.
    ASSERT_EQ(focused(), QStringLiteral("BET 1"));
    EXPECT_LT(goldAround(view.grab().toImage(), m.pplay[1]), face.width() / 8);
    tabTo(QStringLiteral("NOTE"));
    QCoreApplication::processEvents();
    const QImage focused = view.grab().toImage();
    if (const QByteArray path = qgetenv("VOREL_FOCUS_SHOT"); !path.isEmpty()) focused.save(QString::fromLocal8Bit(path));
    EXPECT_GT(goldAround(focused, m.notes), face.width() / 2);
    key(Qt::Key_Tab); // OPTIONS
    QCoreApplication::processEvents();
    EXPECT_LT(goldAround(view.grab().toImage(), m.notes), face.width() / 8);
    // A click of the pointer puts the ring away.
    key(Qt::Key_Left); // NOTE again
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.mapping().rect(m.LABWIN.windowRect()).center());
    QCoreApplication::processEvents();
    EXPECT_LT(goldAround(view.grab().toImage(), m.notes), face.width() / 8);
}

TEST_F(Access, AWholeGameFromTheKeyboard)
{
    Heard heard(view);
    game.session.platform.seedRandom(7);
    const auto stillFocused = [&] { EXPECT_EQ(QApplication::focusWidget(), &view) << "an announcement took the focus"; };

    // A note and a coin in.
    tabTo(QStringLiteral("NOTE"), true);
    key(Qt::Key_Return);
    ASSERT_EQ(m.s.bank, kNote);
    key(Qt::Key_Left);
    ASSERT_EQ(focused(), QStringLiteral("COIN"));
    key(Qt::Key_Return);
    ASSERT_TRUE(uitest::waitUntil([&] { return m.s.bank == kNote + kCoin; }, 20000));
    int bank = kNote + kCoin;

    // 10 lines, and BET 2 plays 20 credits.
    tabTo(QStringLiteral("10 LINES"));
    key(Qt::Key_Return);
    ASSERT_EQ(m.s.lines, 10);
    tabTo(QStringLiteral("BET 2"), true);
    const int games = m.s.games;
    key(Qt::Key_Return);
    EXPECT_EQ(m.s.games, games + 1);
    EXPECT_EQ(m.s.betperline, 2);
    ASSERT_TRUE(waitSettled());
    stillFocused();

    // Games until one wins, the space bar replaying the bet; the win goes to
    // the gamble on RED until a card wins, and is collected.
    bool collected = false;
    for (int round = 0; round < 40 && !collected; ++round) {
        if (m.mode() != Mode::WinOffered) {
            bank = m.s.bank;
            const int before = m.s.games;
            key(Qt::Key_Space);
            ASSERT_EQ(m.s.games, before + 1) << "the space bar replays the last bet";
            ASSERT_EQ(m.s.bank, bank - 2 * 10);
            ASSERT_TRUE(waitSettled());
            continue;
        }
        const int win = m.s.gamewin;
        const int offered = m.s.bank;
        tabTo(QStringLiteral("GAMBLE"));
        key(Qt::Key_Return);
        ASSERT_EQ(m.mode(), Mode::Gamble);
        EXPECT_EQ(focused(), QStringLiteral("RED")) << "the gamble's first button takes the focus";
        key(Qt::Key_Return);
        ASSERT_TRUE(uitest::waitUntil([&] { return m.mode() != Mode::GambleBusy; }, 30000));
        if (m.mode() != Mode::Gamble) continue; // the card lost: play on
        tabTo(QStringLiteral("COLLECT"));
        key(Qt::Key_Return);
        ASSERT_TRUE(settled());
        EXPECT_EQ(m.s.bank, offered + win) << "a won colour doubles the win, all of it collected";
        collected = true;
    }
    ASSERT_TRUE(collected) << "no gamble won in 40 rounds";
    stillFocused();
    EXPECT_NE(focused(), QStringLiteral("COLLECT")) << "the focus went back when the panel closed";
    // Autoplay on (its notice, once, is a message with its text for a
    // screen reader), a game of its own, and off.
    QString noticeRead;
    uitest::BoxAnswerer answer([&](ui::GameBox& box) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
        for (int i = 0; a && i < a->childCount(); ++i)
            if (a->child(i)->role() == QAccessible::StaticText) noticeRead += a->child(i)->text(QAccessible::Name);
        return machine::MessageAnswer::Ok;
    });
    tabTo(QStringLiteral("AUTO ON"));
    key(Qt::Key_Return);
    EXPECT_EQ(answer.texts.size(), 1u);
    backToWindow();
    EXPECT_TRUE(!answer.texts.empty() && noticeRead.contains(answer.texts[0])) << noticeRead.toStdString();
    ASSERT_GT(m.s.autoplaying, 0);
    const int before = m.s.games;
    ASSERT_TRUE(uitest::waitUntil([&] { return m.s.games > before; }, 60000));
    tabTo(QStringLiteral("AUTO OFF"));
    key(Qt::Key_Return);
    EXPECT_EQ(m.s.autoplaying, 0);
    ASSERT_TRUE(waitSettled());
    stillFocused();
    // The options window opens from its face; Escape closes it.
    tabTo(QStringLiteral("OPTIONS"));
    key(Qt::Key_Return);
    QWidget* options = game.session.windows.window(WindowId::Options);
    ASSERT_TRUE(options && options->isVisible());
    ASSERT_TRUE(uitest::waitUntil([&] { return QApplication::focusWidget() && options->isAncestorOf(QApplication::focusWidget()); }, 5000) ||
                (options->activateWindow(), QTest::qWaitForWindowActive(options)));
    key(Qt::Key_Escape);
    ASSERT_TRUE(uitest::waitUntil([&] { return !game.session.windows.window(WindowId::Options); }, 5000));
    ASSERT_TRUE(settled());
    // The pay table from its key, and back.
    backToWindow();
    key(Qt::Key_F1);
    QWidget* paytable = game.session.windows.window(WindowId::PayTable);
    ASSERT_TRUE(paytable && paytable->isVisible());
    QTest::keyClick(paytable, Qt::Key_Escape);
    ASSERT_TRUE(uitest::waitUntil([&] { return !game.session.windows.window(WindowId::PayTable); }, 5000));

    // The payline review: its way back takes the focus, Tab walks the
    // markers, each drawing its line, and Escape returns to the game.
    backToWindow();
    key(Qt::Key_F2);
    ASSERT_EQ(m.mode(), Mode::Review);
    EXPECT_EQ(focused(), QStringLiteral("RETURN TO GAME"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("Line 1"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("Line 2"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(settled());
    EXPECT_FALSE(m.Btnreturn2game.shown());
    stillFocused();

    // What a screen reader heard along the way.
    const QString all = heard.all();
    if (qEnvironmentVariableIsSet("VOREL_PRINT_TREE")) std::printf("announced:\n%s\n", qPrintable(all));
    for (const char* said : {"Credit 5000.", "Credit 5025.", "Win ", "Gamble: At Risk", "Card won: At Risk", "Collected.",
                             "Autoplay on.", "Autoplay off.", "Payline review"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(said))) << "not announced: " << said;
}

TEST_F(Access, TheOptionsWindowIsWalkedByTabWithEveryControlNamedAndRinged)
{
    tabTo(QStringLiteral("OPTIONS"), true);
    key(Qt::Key_Return);
    QWidget* options = game.session.windows.window(WindowId::Options);
    ASSERT_TRUE(options && options->isVisible());
    ASSERT_TRUE(uitest::waitUntil(
        [&] {
            if (QApplication::activeWindow() != options) options->activateWindow();
            return QApplication::activeWindow() == options;
        },
        5000));
    // Round the window once: every control Tab reaches says what it is.
    std::vector<QWidget*> reached;
    int ringed = 0;
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w && options->isAncestorOf(w));
        if (!reached.empty() && w == reached.front()) break;
        reached.push_back(w);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->metaObject()->className() << " in " << qPrintable(w->parentWidget()->accessibleName());
        EXPECT_NE(a->role(), QAccessible::Client) << a->text(QAccessible::Name).toStdString();
        if (qobject_cast<QAbstractButton*>(w)) {
            const QImage image = w->grab().toImage();
            int gold = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, 2);
                gold += c.red() > 220 && c.green() > 180 && c.blue() < 140;
            }
            ringed += gold > image.width() / 3;
        }
    }
    // The player slots, the options and the two buttons at least.
    EXPECT_GE(reached.size(), 10u);
    EXPECT_GE(ringed, 8) << "the control Tab reached is not drawn with its ring";
    key(Qt::Key_Escape);
    EXPECT_TRUE(uitest::waitUntil([&] { return !game.session.windows.window(WindowId::Options); }, 5000));
}

} // namespace

// The kill test: the real game (its Qt window on the offscreen platform, the
// Qt platform, the store on disk, the one-copy lock) is started, plays on
// autoplay with a note put in at each start, and is killed with SIGKILL at a
// random moment, again and again on the same store. After every kill the
// store must parse and hold exactly the last record the game saved, or, when
// the kill fell inside a save, the record that save was writing; the record
// must keep the books (balance = money put in - wagered + won), no settled
// game may go unsaved, and leftovers of killed saves must not pile up.
//
// The game under test journals, through the platform's store hooks, the
// record each save carries ("begin"), and whether the save returned ("end").
//
//   vorel_killtest --kills N [--seed S] [--keep FOLDER]
//   vorel_killtest --drive STORE JOURNAL      (the game under test; internal)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cinttypes>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/storetext.h"
#include "machine/playerstore.h"
#include "ui/session.h"
#include "ui/settingsstore.h"
#include "ui/singleinstance.h"

namespace {

const char* const kKeys[] = {"howmanyspins", "soundonoff", "machinepay", "winroll", "reelspeed", "amountinvested",
                             "wager",        "total",      "bank",       "games",   "currentplayer"};

// ---------------------------------------------------------- the record ----

// A player record as text, key by key in store order; "" for no record.
std::string recordOf(const machine::MachineState& s)
{
    using machine::storedText;
    const std::string values[] = {storedText(s.howmanyspins), storedText(s.soundonoff), storedText(s.machinepay),
                                  storedText(s.winroll),      storedText(s.reelspeed),  storedText(s.amountinvested),
                                  storedText(s.wager),        storedText(s.total),      storedText(s.bank),
                                  storedText(s.games),        s.currentplayer};
    std::string r;
    for (std::size_t k = 0; k < std::size(kKeys); ++k) r += std::string(kKeys[k]) + "=" + values[k] + "\t";
    return r;
}

// The record as a store holds it, written or about to be.
std::string recordIn(const ui::SettingsStore& store)
{
    std::string r;
    bool any = false;
    for (const char* key : kKeys) {
        const std::string v = store.read(machine::kPlayerApp, "player1", key);
        any = any || !v.empty();
        r += std::string(key) + "=" + v + "\t";
    }
    return any ? r : std::string{};
}

std::string recordInStore(const QString& folder)
{
    return recordIn(ui::SettingsStore(folder));
}

std::int64_t field(const std::string& record, const char* key)
{
    const std::string k = std::string(key) + "=";
    const std::size_t at = record.find(k);
    if (at == std::string::npos) return 0;
    const std::size_t from = at + k.size();
    return machine::parseStoredNumber(record.substr(from, record.find('\t', from) - from)).value_or(0);
}

// ---------------------------------------------------- the game under test --

class Journal {
public:
    explicit Journal(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT, 0644)) {}
    ~Journal() { ::close(fd_); }
    // One write per line: a kill never leaves half a line.
    void line(const std::string& text)
    {
        const std::string l = text + "\n";
        if (::write(fd_, l.data(), l.size()) != static_cast<ssize_t>(l.size())) std::_Exit(4);
    }

private:
    int fd_;
};

int drive(const QString& folder, const QString& journalPath)
{
    ui::prepareApplication();
    ui::SingleInstance instance(ui::SingleInstance::defaultFolder());
    if (instance.claim() != ui::SingleInstance::Claim::First) {
        std::puts("another copy runs");
        return 3;
    }
    ui::Session session(folder);
    machine::vorel& m = session.model;
    Journal journal(journalPath);
    bool saving = false;
    session.platform.setStoreHooks(
        [&] {
            saving = session.platform.store().pending(machine::kPlayerApp);
            if (!saving) return;
            // What the save carries: the machine writes its record with the
            // money it holds (a decided win, a stake) already in it.
            journal.line("begin " + recordIn(session.platform.store()));
            std::puts("saving");
            std::fflush(stdout);
        },
        [&](bool saved) {
            if (saving) journal.line(saved ? "end" : "fail");
            saving = false;
        });
    session.start();
    journal.line("start " + recordOf(m.s));
    std::puts("ready");
    std::fflush(stdout);

    auto tap = [&](machine::Control& c) {
        m.mouseDown(c);
        m.mouseUp(c);
        session.window.sync();
    };
    bool noteIn = false;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (m.s.autoplaying != 0 || !m.form.enabled) return;
        if (!noteIn || m.s.bank < m.s.totalBet()) {
            tap(m.notes);
            noteIn = true;
        } else {
            tap(m.autoplayon);
        }
    });
    player.start(25);
    return QApplication::exec();
}

// ------------------------------------------------------------ the harness --

struct Figures {
    int kills = 0;
    int inStartUp = 0;       // killed before the game was ready
    int inSave = 0;          // killed between a save's start and its return
    int inSaveKeptNew = 0;   // ... and the store holds the new record
    int saves = 0;           // saves that returned
    int leftovers = 0;       // leftovers of killed saves found after a kill
    int leftoversCleared = 0;
    int waitedOut = 0;       // the save to kill in did not come in time
};

struct Failure {
    std::string what;
};

class Harness {
public:
    Harness(const QString& work, std::uint64_t seed) : work_(work), rng_(seed)
    {
        QDir().mkpath(store());
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ui::SettingsStore prepare(store());
        prepare.write(machine::kNoticeApp, machine::kNoticeSection, machine::kNoticeKey, "-1"); // no notice box
        prepare.flush();
    }

    // One start, one kill, one check; a failure says what went wrong.
    std::optional<Failure> round(int k)
    {
        const QStringList before = leftovers();
        const std::size_t journalFrom = journalSize();
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime());
        game.setProcessEnvironment(env);
        // What the game says on its error channel (a sanitizer's report,
        // say) is shown when the round fails.
        game.setStandardErrorFile(work_ + "/stderr");
        game.start(QCoreApplication::applicationFilePath(), {"--drive", store(), journal()});
        if (!game.waitForStarted(10000)) return Failure{"the game did not start"};

        // Where the kill falls: anywhere in the first 1.5 s (start-up and the
        // first save), at a random moment of play, or just after the n-th
        // save began.
        const auto way = below(10);
        bool ready = false;
        if (way < 2) {
            QThread::usleep(static_cast<unsigned>(below(1500000)));
        } else {
            if (!waitFor(game, "ready", 60000)) return Failure{"the game never got ready"};
            ready = true;
            if (way < 6) {
                QThread::usleep(static_cast<unsigned>(below(4000000)));
            } else {
                // The free games hold the record back until their end, which
                // may be minutes away: a save that does not come within 20 s
                // is not waited for.
                const auto saves = 1 + below(4);
                bool came = true;
                for (std::uint64_t n = 0; came && n < saves; ++n) came = waitFor(game, "saving", 20000);
                if (came) QThread::usleep(static_cast<unsigned>(below(3000)));
                else ++figures_.waitedOut;
            }
        }
        if (game.state() != QProcess::Running)
            return Failure{"kill " + std::to_string(k) + ": the game ended by itself, with " +
                           std::to_string(game.exitCode())};
        ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
        game.waitForFinished(10000);
        ++figures_.kills;
        if (!ready && !readLine(game, "ready")) ++figures_.inStartUp;
        return check(k, journalFrom, before);
    }

    const Figures& figures() const { return figures_; }
    QString store() const { return work_ + "/store"; }

private:
    QString runtime() const { return work_ + "/run"; }
    QString journal() const { return work_ + "/journal"; }
    std::uint64_t below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }

    static bool waitFor(QProcess& game, const char* line, int ms)
    {
        while (true) {
            while (game.canReadLine())
                if (game.readLine().trimmed() == line) return true;
            if (!game.waitForReadyRead(ms)) return false;
        }
    }
    static bool readLine(QProcess& game, const char* line)
    {
        while (game.canReadLine())
            if (game.readLine().trimmed() == line) return true;
        return false;
    }

    std::size_t journalSize() const { return static_cast<std::size_t>(QFileInfo(journal()).size()); }

    QStringList leftovers() const
    {
        static const QRegularExpression own(QStringLiteral("^zovev\\.ini\\.[A-Za-z0-9]{6}$"));
        return QDir(store()).entryList({"zovev.ini.??????"}, QDir::Files | QDir::Hidden).filter(own);
    }

    std::optional<Failure> check(int k, std::size_t journalFrom, const QStringList& before)
    {
        auto fail = [&](const std::string& what) {
            return Failure{"kill " + std::to_string(k) + ": " + what};
        };
        // The store parses.
        const QString file = store() + "/zovev.ini";
        if (QFile::exists(file)) {
            const QSettings parsed(file, QSettings::IniFormat);
            if (parsed.status() != QSettings::NoError) return fail("the store does not parse");
        }
        const std::string inStore = recordInStore(store());

        // What this run's journal says.
        // (A game killed early may not have made it yet.)
        QFile j(journal());
        if (j.exists() && (!j.open(QIODevice::ReadOnly) || !j.seek(static_cast<qint64>(journalFrom))))
            return fail("the journal cannot be read");
        std::string ended = lastRecord_;
        std::optional<std::string> open; // the save in progress at the kill
        std::string previous = lastRecord_;
        const QByteArray lines = j.isOpen() ? j.readAll() : QByteArray();
        for (const QByteArray& raw : lines.split('\n')) {
            const std::string line = raw.toStdString();
            if (line.empty()) continue;
            if (line.rfind("start ", 0) == 0) {
                const std::string started = line.substr(6);
                for (const char* key : {"bank", "amountinvested", "wager", "total", "games", "howmanyspins"})
                    if (field(started, key) != field(lastRecord_, key))
                        return fail(std::string("the game started with another ") + key + " than the store held");
            } else if (line.rfind("begin ", 0) == 0) {
                open = line.substr(6);
            } else if (line == "end" && open) {
                // No settled game is left out of a save: one save per game.
                const auto games = field(*open, "games") - field(previous, "games");
                if (games < 0 || games > 1) return fail("a save skipped a game or lost one: " + *open);
                ended = previous = *open;
                open.reset();
                ++figures_.saves;
            } else if (line == "fail") {
                return fail("a save failed");
            }
        }
        if (inStore != ended && !(open && inStore == *open))
            return fail("the store holds neither the last saved record nor the one being saved:\n  store: " +
                        inStore + "\n  saved: " + ended + (open ? "\n  saving: " + *open : std::string{}));
        if (open) {
            ++figures_.inSave;
            if (inStore == *open) ++figures_.inSaveKeptNew;
        }
        // The books balance.
        if (field(inStore, "bank") !=
            field(inStore, "amountinvested") - field(inStore, "wager") + field(inStore, "total"))
            return fail("the record does not balance: " + inStore);
        lastRecord_ = inStore;

        // Leftovers: those found now, and those from before that a start-up
        // should have cleared.
        const QStringList now = leftovers();
        for (const QString& name : now)
            if (!before.contains(name)) ++figures_.leftovers;
        for (const QString& name : before)
            if (!now.contains(name)) ++figures_.leftoversCleared;
        if (now.size() > 3) return fail("leftovers pile up: " + now.join(' ').toStdString());
        return std::nullopt;
    }

    QString work_;
    std::mt19937_64 rng_;
    Figures figures_;
    std::string lastRecord_; // what the store held after the last kill
};

int harness(int kills, std::uint64_t seed, const QString& keep)
{
    QTemporaryDir temp;
    const QString work = keep.isEmpty() ? temp.path() : keep;
    if (!keep.isEmpty()) QDir(keep).removeRecursively();
    Harness h(work, seed);
    for (int k = 0; k < kills; ++k) {
        if (const auto failure = h.round(k)) {
            QFile said(work + "/stderr");
            if (said.open(QIODevice::ReadOnly)) std::printf("The game's error channel:\n%s\n", said.readAll().constData());
            std::printf("FAIL %s\n(work folder %s)\n", failure->what.c_str(), qPrintable(work));
            if (keep.isEmpty()) temp.setAutoRemove(false);
            return 1;
        }
    }
    const Figures& f = h.figures();
    const std::string last = recordInStore(h.store());
    std::printf("kill test, seed %" PRIu64 ": %d kills (%d during start-up, %d during a save, of which %d kept the "
                "new record; %d waits for a save ran out), %d saves returned, %" PRId64 " games and %" PRId64
                " credits put in kept, %d leftovers of killed saves found, %d cleared at start-up\n",
                seed, f.kills, f.inStartUp, f.inSave, f.inSaveKeptNew, f.waitedOut, f.saves, field(last, "games"),
                field(last, "amountinvested"), f.leftovers, f.leftoversCleared);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && !std::strcmp(argv[1], "--drive")) {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("vorel"));
        return drive(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    int kills = 5;
    std::uint64_t seed = std::random_device{}();
    QString keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--kills")) kills = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--keep")) keep = QString::fromLocal8Bit(argv[i + 1]);
    }
    return harness(kills, seed, keep);
}

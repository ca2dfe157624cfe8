// Fuzz loop over the store's reading: mutated INI files (records, quotes,
// escapes, the settings library's own "@" forms, broken sections, long and
// odd bytes) are put where the game keeps its records and read the way the
// game reads them, key by key and through the machine's `loadplayer`; then
// mutated names and values are written, flushed and read back by a fresh
// store, and must come back exactly. Run under the sanitizers, with the
// window system up as in the game, so every type the settings library can
// be asked to rebuild is there.
//   vorel_storefuzz [--iterations N] [--seconds S] [--seed N]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/platform.h"
#include "core/storetext.h"
#include "mutator.h"
#include "players/playerstore.h"
#include "ui/settingsstore.h"

namespace {

const char* const kKeys[] = {"howmanyspins", "soundonoff", "machinepay", "winroll", "reelspeed", "amountinvested",
                             "wager",        "total",      "bank",       "games",   "currentplayer"};

// The machine's door to the store, and nothing else.
class StorePlatform final : public machine::Platform {
public:
    explicit StorePlatform(ui::SettingsStore& store) : store_(store) {}
    std::string readSetting(std::string_view app, std::string_view section, std::string_view key) override
    {
        return store_.read(app, section, key);
    }
    bool writeSetting(std::string_view app, std::string_view section, std::string_view key,
                      std::string_view value) override
    {
        return store_.write(app, section, key, value);
    }
    bool flushSettings() override { return store_.flush(); }
    std::string storeProblem() override { return store_.problem(); }
    void attach(machine::TimerSink&) override {}
    void startTimer(machine::TimerId, int) override {}
    void stopTimer(machine::TimerId) override {}
    void scheduleStep(int) override {}
    void present() override {}
    bool loadSound(machine::SoundId) override { return false; }
    void playSound(machine::SoundId, bool) override {}
    void stopSound() override {}
    machine::MessageAnswer messageBox(const machine::MessageBoxRequest&) override { return machine::MessageAnswer::Ok; }
    int random(int) override { return 0; }
    std::int64_t clockSeconds() override { return 0; }
    machine::ScreenSize screenSize() override { return {800, 600}; }
    void showWindow(machine::WindowId) override {}
    void unloadWindow(machine::WindowId) override {}
    [[noreturn]] void endProcess() override { std::abort(); }

private:
    ui::SettingsStore& store_;
};

int failures = 0;

void fail(const char* what, const std::string& input)
{
    if (++failures > 20) return;
    std::printf("FAIL %s, from:\n", what);
    for (unsigned char c : input) {
        if ((c >= 32 && c < 127 && c != '\\') || c == '\n') std::putchar(c);
        else std::printf("\\x%02x", c);
    }
    std::puts("\n----");
}

bool writeFile(const QString& path, const std::string& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// A record file from the mutator, read as the game reads it.
void readRecord(const QString& folder, const std::string& file)
{
    QDir().mkpath(folder);
    if (!writeFile(folder + "/zovev.ini", file) || !writeFile(folder + "/lerov.ini", file)) {
        fail("the file could not be put down", file);
        return;
    }
    ui::SettingsStore store(folder);
    StorePlatform platform(store);
    machine::MachineState s;
    s.bank = 77;
    s.reelspeed = 3;
    machine::loadplayer(platform, s, 1);
    const std::string bank = store.read("zovev", "player1", "bank");
    machine::i32 expected = 77;
    machine::readStoredNumber(bank, expected);
    if (s.bank != expected) fail("the balance is not what its text says", file);
    if (s.currentplayer != store.read("zovev", "player1", "currentplayer")) fail("the name is not what was read", file);
    // The recent games that read write back as the same games.
    for (const machine::GameRecord& game : s.history.games)
        if (machine::parseGame(machine::gameText(game)) != game) fail("a game did not come back", file);
    for (int slot = 1; slot <= machine::kPlayerSlots; ++slot) machine::playername(platform, slot);
    machine::i16 notice = 0;
    machine::readnotice(platform, notice);
    QDir(folder).removeRecursively();
}

// Names and values from the mutator, written and read back by a fresh store.
void roundTrip(const QString& folder, const std::string& raw, fuzz::Mutator& mutator)
{
    // What a text box gives the machine is whole UTF-8.
    const std::string name = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())).toStdString();
    std::string values[std::size(kKeys)];
    {
        ui::SettingsStore store(folder);
        for (std::size_t k = 0; k < std::size(kKeys); ++k) {
            values[k] = mutator.below(2) ? name : std::to_string(static_cast<std::int32_t>(mutator.rng()()));
            store.write("zovev", "player" + std::to_string(1 + mutator.below(6)), kKeys[k], values[k]);
            store.write("zovev", "player1", kKeys[k], values[k]);
        }
        if (!store.flush()) {
            fail("a flush failed", store.problem());
            return;
        }
    }
    const ui::SettingsStore fresh(folder);
    for (std::size_t k = 0; k < std::size(kKeys); ++k)
        if (fresh.read("zovev", "player1", kKeys[k]) != values[k]) fail("a value did not come back", values[k]);
    QDir(folder).removeRecursively();
}

} // namespace

// The settings library warns about each odd "@Variant" it is asked to
// rebuild; those warnings are the expected answer to a mutated file.
void quietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietWarnings);
    QApplication app(argc, argv);
    const fuzz::Bounds bounds = fuzz::Bounds::parse(argc, argv, 2000);
    // In memory where there is a memory file system: each write-back is
    // synced to disk, and a fuzz loop need not wear a disk.
    QTemporaryDir root(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/vorel-fuzz-XXXXXX")
                                                                   : QDir::tempPath() + "/vorel-fuzz-XXXXXX");
    if (!root.isValid()) return 2;

    std::string record = "[player1]\n";
    for (const char* key : kKeys) record += std::string(key) + "=" + (std::string(key) == "currentplayer" ? "Ann" : "25") + "\n";
    fuzz::Mutator files(bounds.seed,
                        {record, "[player1]\nbank=5000\ncurrentplayer=\"  Ann, Lee \"\n",
                         "[General]\n[player1]\r\nbank = -1 \r\ncurrentplayer=@@at\\x263a;comment\n",
                         "[player1]\nbank=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\ncurrentplayer=@ByteArray(Ann)\n",
                         "[player1]\nbank=1, 2\ncurrentplayer=\"a\\\"b\\\\c\\n\\t\"\nwager=%U0041\n",
                         "[notice]\nautoplay=-1\n", "[player1\nbank\n=\n[]\n[%]\n",
                         "[player1]\nbank=1106\ntotalbet=20\ninnotes=1000\nlinewins=106\n"
                         "game1=t=1765500000 stops=20.5.9.12.18 lines=20 bet=1 pays=3:15/20:90 scatter=20 feature=106 "
                         "cards=R1+/32- before=1000 after=1106\ncredits=1000 980 1106\n"},
                        {"[", "]", "[player1]", "\n", "\r\n", "=", "bank=", "currentplayer=", "\"", "\\", "\\x",
                         "\\0", ",", ";", "#", "@", "@@", "@Variant(", "@ByteArray(", "@Rect(", "@Size(", "@DateTime(",
                         ")", "%", "%U", "%25", "/", " ", "\t", "-", "2147483648", "\xc3\xa9", "\xff\xfe",
                         std::string(1, '\0'), "\\\n", "game1=", "t=", "stops=", "pays=", "cards=", ":", ".",
                         "+", "R", "B", "credits=", "99999999999999999999"});
    fuzz::Mutator names(bounds.seed + 1, {"Ann", " Ann  Lee ", "a, b", "x;y", "@Variant(0)", "\"q\"", "back\\slash",
                                          "Zo\xc3\xab", "tab\there", "#", "[s]", "="},
                        {"\"", "\\", ",", ";", "@", "=", "#", "[", "]", " ", "\t", "\r", "\n", "%", "/", "\xc3\xa9",
                         "\xe2\x82\xac", "\xf0\x9f\x90\x9f", std::string(1, '\0'), "\x7f", "\x01"});
    std::uint64_t i = 0;
    for (; bounds.go(i); ++i) {
        const QString folder = root.filePath(QString::number(i));
        if (i % 4 != 3) readRecord(folder, files.next());
        else roundTrip(folder, names.next(), names);
    }
    std::printf("store fuzz: %" PRIu64 " files read or records written back, seed %" PRIu64 ", %d failures\n", i,
                bounds.seed, failures);
    return failures == 0 ? 0 : 1;
}

// Fuzz loop over the store's reading: mutated INI files (records with their
// meters, recent games and credit chart, quotes, escapes, the settings
// library's own "@" forms, broken sections, long and odd bytes) are put where
// the game keeps its records and read the way the game reads them, key by
// key and through the machine's `loadplayer`; each is then saved and read
// again, and no credit may change on the way, nor a readable one be lowered;
// a file that did not read cleanly must be kept as it was. Then mutated names
// and values are written, flushed and read back by a fresh store, and must
// come back exactly. Run under the sanitizers, with the
// window system up as in the game, so every type the settings library can
// be asked to rebuild is there.
//   vorel_storefuzz [--iterations N] [--seconds S] [--seed N]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cinttypes>
#include <optional>
#include <utility>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/platform.h"
#include "base/storetext.h"
#include "mutator.h"
#include "machine/playerstore.h"
#include "ui/settingsstore.h"
#include "support/record.h"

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
    void setSoundVolume(int) override {}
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

// A number the text states, by the store's text rules.
std::optional<std::int64_t> stated(std::string_view text)
{
    return machine::parseStoredNumber(text);
}

// The word after "<name>=" in a recent game's text.
std::optional<std::int64_t> gameWord(const std::string& game, const std::string& name)
{
    const std::size_t at = game.find(" " + name + "=");
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + name.size() + 2;
    return stated(std::string_view(game).substr(from, game.find(' ', from) - from));
}

// The credits the rest of a record states: its meters' balance (what was
// carried and put in, less the bets, plus the wins, less the gamble's
// losses), its newest game's credit after it, and its chart's last point.
std::vector<std::int64_t> creditsStated(ui::SettingsStore& store)
{
    auto read = [&](const char* key) { return store.read(test::kRecordApp, "player1", key); };
    std::vector<std::int64_t> said;
    if (const auto after = gameWord(read("game1"), "after")) said.push_back(*after);
    const std::string chart = read("credits");
    if (const auto last = stated(chart.substr(chart.rfind(' ') == std::string::npos ? 0 : chart.rfind(' ') + 1)))
        said.push_back(*last);
    std::int64_t balance = 0;
    bool readable = true;
    for (const auto& [key, sign] : {std::pair{"carried", 1}, {"innotes", 1}, {"incoins", 1}, {"totalbet", -1},
                                    {"linewins", 1}, {"scatterwins", 1}, {"featurewins", 1}, {"gamblewon", 1},
                                    {"gamblelost", -1}}) {
        const std::string text = read(key);
        const auto v = stated(text);
        if (!text.empty() && !v) readable = false;
        balance += sign * v.value_or(0);
    }
    if (readable && !read("totalbet").empty()) said.push_back(balance);
    return said;
}

// The credit a person reads in the file, where it is plain: one "[player1]"
// section, one "bank=<digits>" line in it that no line before continues,
// nothing escaped and no NUL byte anywhere.
std::optional<std::int64_t> plainCredit(const std::string& file)
{
    if (file.find('%') != std::string::npos || file.find('\0') != std::string::npos) return std::nullopt;
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= file.size();) {
        std::size_t end = file.find('\n', from);
        if (end == std::string::npos) end = file.size();
        std::string line = file.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    const auto trimmed = [](std::string t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
        return t;
    };
    int sections = 0, banks = 0;
    std::optional<std::int64_t> credit;
    bool inPlayer1 = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string t = trimmed(lines[i]);
        if (t.rfind("[", 0) == 0) {
            inPlayer1 = t == "[player1]";
            if (t.rfind("[player1", 0) == 0 || t.find("player1") != std::string::npos) ++sections;
            continue;
        }
        if (t.find("bank") == std::string::npos) continue;
        ++banks;
        const std::string digits = t.rfind("bank=", 0) == 0 ? t.substr(5) : std::string();
        const bool plain = !digits.empty() && digits.size() <= 10 &&
                           digits.find_first_not_of("0123456789") == std::string::npos;
        const bool continued = i > 0 && !lines[i - 1].empty() && lines[i - 1].back() == '\\';
        if (inPlayer1 && plain && !continued) credit = std::stoll(digits);
    }
    if (sections != 1 || banks != 1 || !credit || *credit > 2147483647) return std::nullopt;
    return credit;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record file from the mutator, read as the game reads it, saved, and
// read again.
void readRecord(const QString& folder, const std::string& file)
{
    QDir().mkpath(folder);
    if (!writeFile(folder + "/zovev.ini", file) || !writeFile(folder + "/lerov.ini", file)) {
        fail("the file could not be put down", file);
        return;
    }
    {
        ui::SettingsStore store(folder, machine::keptInStore);
        StorePlatform platform(store);
        machine::MachineState s;
        s.bank = 77;
        s.reelspeed = 3;
        machine::LoadReport report;
        machine::loadplayer(platform, s, 1, &report);
        const std::string bank = store.read(test::kRecordApp, "player1", "bank");
        machine::i32 readable = 77;
        const bool bankReadable = machine::readStoredNumber(bank, readable);
        if (bankReadable && s.bank != readable) fail("the balance is not what its text says", file);
        if (!bankReadable && s.bank != 77) {
            const auto said = creditsStated(store);
            if (std::find(said.begin(), said.end(), s.bank) == said.end()) fail("a credit came from nowhere", file);
        }
        if (s.currentplayer != store.read(test::kRecordApp, "player1", "currentplayer"))
            fail("the name is not what was read", file);
        // The recent games that read write back as the same games.
        for (const machine::GameRecord& game : s.history.games)
            if (machine::parseGame(machine::gameText(game)) != game) fail("a game did not come back", file);
        for (int slot = 1; slot <= machine::kPlayerSlots; ++slot) machine::playername(platform, slot);
        machine::i16 notice = 0;
        machine::readnotice(platform, notice);

        // A file that did not read cleanly is kept as it was.
        if (!store.findings(test::kRecordApp).empty() || report.worthTelling()) {
            const std::string copy = store.keepCopy(test::kRecordApp);
            if (copy.empty()) fail("a damaged file was not set aside", file);
            else if (fileBytes(QString::fromStdString(copy)) != QByteArray::fromStdString(file))
                fail("the copy set aside is not the file as it was", file);
        }
        // Loaded, saved and loaded again: the credit and the record's newer
        // keys come back as they were, and a readable credit is not lowered.
        s.playerslot = "1";
        if (!machine::saveplayer(platform, s)) {
            fail("a save failed", file + "\n" + store.problem());
        } else {
            ui::SettingsStore fresh(folder, machine::keptInStore);
            StorePlatform again(fresh);
            machine::MachineState t;
            t.bank = 77;
            machine::loadplayer(again, t, 1);
            if (t.bank != s.bank) fail("the credit changed between a save and the next load", file);
            if (bankReadable && t.bank < readable) fail("a readable credit was lowered", file);
            if (const auto plain = plainCredit(file); plain && t.bank != *plain)
                fail("the credit the file plainly states did not survive a save", file);
            if (t.money.meters() != s.money.meters()) fail("the meters changed between a save and the next load", file);
            if (t.history != s.history) fail("the recent games changed between a save and the next load", file);
        }
    }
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
            store.write(test::kRecordApp, "player" + std::to_string(1 + mutator.below(6)), kKeys[k], values[k]);
            store.write(test::kRecordApp, "player1", kKeys[k], values[k]);
        }
        if (!store.flush()) {
            fail("a flush failed", store.problem());
            return;
        }
    }
    const ui::SettingsStore fresh(folder);
    for (std::size_t k = 0; k < std::size(kKeys); ++k)
        if (fresh.read(test::kRecordApp, "player1", kKeys[k]) != values[k]) fail("a value did not come back", values[k]);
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
                         "cards=R1+/32- before=1000 after=1106\ncredits=1000 980 1106\n",
                         // A whole record of today's build: its credit stated four times over.
                         "[player1]\nhowmanyspins=1\nsoundonoff=0\nmachinepay=100\nwinroll=0\nreelspeed=1\n"
                         "amountinvested=10000\nwager=1000\ntotal=500\nbank=9500\ngames=50\ncurrentplayer=Ann\n"
                         "carried=0\ninnotes=10000\nincoins=0\ntotalbet=1000\nlinewins=480\nscatterwins=20\n"
                         "featurewins=0\ngamblestaked=40\ngamblewon=40\ngamblelost=40\ncollected=0\n"
                         "game1=t=1765500100 stops=1.2.3.4.5 lines=20 bet=1 pays=7:20 scatter=0 cards=R2-/B1+ "
                         "before=9520 after=9500\ngame2=t=1765500000 stops=20.5.9.12.18 lines=20 bet=1 scatter=20 "
                         "before=9500 after=9520\ngame3=\ncredits=9500 9520 9500\n[player2]\nbank=700\n"
                         "currentplayer=Bob\n",
                         "\xef\xbb\xbf[player1]\r\nbank=9500\r\ncurrentplayer=Ann\r\n",
                         std::string("[player1]\n\0bank=9500\n\0currentplayer=Ann\n\0", 41)},
                        {"[", "]", "[player1]", "\n", "\r\n", "=", "bank=", "currentplayer=", "\"", "\\", "\\x",
                         "\\0", ",", ";", "#", "@", "@@", "@Variant(", "@ByteArray(", "@Rect(", "@Size(", "@DateTime(",
                         ")", "%", "%U", "%25", "/", " ", "\t", "-", "2147483648", "\xc3\xa9", "\xff\xfe",
                         std::string(1, '\0'), "\\\n", "game1=", "t=", "stops=", "pays=", "cards=", ":", ".",
                         "+", "R", "B", "credits=", "99999999999999999999", "bank=", "after=", "before=",
                         "totalbet=", "carried=", "innotes=", "gamblelost=", "game2=", "game10=", "[player2]",
                         "\xef\xbb\xbf", "9,500", "abc", "2147483648", "-1"});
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

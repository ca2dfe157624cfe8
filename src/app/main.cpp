// Vorel: the slot machine in its window. One copy per user: a second start
// brings the running one to the front and ends.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "ui/cabinetview.h"
#include "ui/session.h"
#include "ui/settingsstore.h"
#include "ui/singleinstance.h"

namespace {

constexpr const char* kHelp =
    "Usage: vorel [--help | --version]\n"
    "\n"
    "Vorel is a video slot machine under the sea: five reels, twenty paylines,\n"
    "free games, a double-up gamble and autoplay, for up to six players. It is\n"
    "played for play credits only. Run without options, it opens its window;\n"
    "starting it again brings the running copy to the front.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and end\n"
    "  --version      show the version and end\n"
    "\n"
    "Keys: the space bar replays the last bet; Tab and the arrows move between\n"
    "the buttons, Return presses one; M sound on/off (sound starts off; also\n"
    "in OPTIONS); F1 pay table, F2 paylines, F3 History, F4 About; Escape\n"
    "closes a window.\n"
    "Players' records: ~/.config/vorel/zovev.ini and lerov.ini.\n"
    "See vorel(6) for more.\n";

enum class Start { Play, Done, Wrong };

bool is(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }
bool isHelp(const char* arg) { return is(arg, "--help") || is(arg, "-h"); }

// The game's few options, read before any window exists, so that they work
// without a display.
Start readCommandLine(int argc, char** argv)
{
    if (argc < 2) return Start::Play;
    if (argc == 2 && isHelp(argv[1])) {
        std::fputs(kHelp, stdout);
        return Start::Done;
    }
    if (argc == 2 && is(argv[1], "--version")) {
        std::printf("vorel %s\n", VOREL_VERSION);
        return Start::Done;
    }
    const char* wrong = nullptr;
    for (int i = 1; i < argc && !wrong; ++i)
        if (!isHelp(argv[i]) && !is(argv[i], "--version")) wrong = argv[i];
    if (!wrong)
        std::fputs("vorel: one option at a time\n", stderr);
    else if (wrong[0] == '-')
        std::fprintf(stderr, "vorel: unknown option '%s'\n", wrong);
    else
        std::fprintf(stderr, "vorel: unexpected argument '%s'\n", wrong);
    std::fputs("Try 'vorel --help' for the options.\n", stderr);
    return Start::Wrong;
}

} // namespace

int main(int argc, char** argv)
{
    switch (readCommandLine(argc, argv)) {
    case Start::Play: break;
    case Start::Done: return 0;
    case Start::Wrong: return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorel"));
    // The desktop groups the window under the game's desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VOREL_APP_ID));
    ui::SingleInstance instance(ui::SingleInstance::defaultFolder());
    const ui::SingleInstance::Claim claim = instance.claim();
    if (claim == ui::SingleInstance::Claim::Handed) return 0;
    ui::prepareApplication();
    ui::Session session(ui::SettingsStore::defaultFolder());
    session.window.view().pictures().setCacheFolder(ui::PictureCache::defaultCacheFolder());
    if (claim == ui::SingleInstance::Claim::Unanswered) {
        // Another copy plays on these records: this one says so in its own
        // window and ends without reading or writing them.
        std::fprintf(stderr, "vorel: another copy holds %s but does not answer\n",
                     qPrintable(instance.lockPath()));
        session.window.show();
        session.model.messageBox(ui::oneCopyNotice(claim, instance.lockPath()));
        return 1;
    }
    instance.setOnKnock([&session] { session.window.bringToFront(); });
    // A close or Exit saves the record and ends the process on the spot; the
    // lock and the socket go with it, so the next start finds nothing left.
    session.platform.setBeforeEnd([&instance] { instance.release(); });
    session.start();
    if (claim == ui::SingleInstance::Claim::Unguarded)
        session.model.messageBox(ui::oneCopyNotice(claim, instance.lockPath()));
    return QApplication::exec();
}

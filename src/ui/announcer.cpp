// Announcing what the machine did, from what the cabinet shows.
#include "ui/announcer.h"

#include <QStringList>

#include "machine/vorel.h"

namespace ui {

namespace {

using machine::Mode;

QString shown(const machine::Control& c)
{
    // simplified() trims the caption and collapses runs of whitespace to single spaces, both for
    // speech and for the comparisons below.
    return QString::fromStdString(c.caption()).simplified();
}

QString credits(const QString& amount)
{
    // Only a caption of exactly "1" is singular. For example, "5" gives "5 credits".
    return amount == QLatin1String("1") ? QStringLiteral("1 credit") : amount + QStringLiteral(" credits");
}

bool settled(Mode mode)
{
    // These are the modes in which a finished game, feature or gamble is announced with its
    // result.
    return mode == Mode::Idle || mode == Mode::WinOffered;
}

} // namespace

QString Announcer::follow(const machine::vorel& m)
{
    const Seen now{m.mode(), m.s.autoplaying > 0, m.pannomoney.shown(), m.s.soundonoff == machine::kTrue,
                   m.PANELBANK.caption()};
    // The new snapshot is stored before the comparison, so the next call compares against this
    // one.
    const Seen was = std::exchange(seen_, now);
    // The first call only records a baseline and returns "".
    if (!std::exchange(started_, true)) return {};

    QStringList said;
    const QString credit = QStringLiteral("Credit %1.").arg(shown(m.PANELBANK));
    // The first branch that matches wins. A change from GambleBusy to Gamble therefore says "Card
    // won" and never "Gamble:".
    if (now.mode != was.mode) {
        const QString win = shown(m.LABWIN);
        if (was.mode == Mode::Game && settled(now.mode)) {
            // The WIN meter reads as no win when it is empty or says "No Win" in any letter case.
            if (win.compare(QLatin1String("No Win"), Qt::CaseInsensitive) == 0 || win.isEmpty())
                said << QStringLiteral("No win.");
            else said << QStringLiteral("Win %1.").arg(credits(win));
            said << credit;
        } else if (now.mode == Mode::Feature) {
            said << QStringLiteral("Free games begin.");
        } else if (was.mode == Mode::Feature && settled(now.mode)) {
            said << QStringLiteral("Free games over: win %1.").arg(credits(win)) << credit;
        } else if (now.mode == Mode::Gamble && was.mode == Mode::GambleBusy) {
            said << QStringLiteral("Card won: %1.").arg(shown(m.risklab));
        } else if (now.mode == Mode::Gamble) {
            said << QStringLiteral("Gamble: %1.").arg(shown(m.risklab));
        } else if (was.mode == Mode::GambleBusy && settled(now.mode)) {
            said << QStringLiteral("Card lost.") << credit;
        } else if (was.mode == Mode::Gamble && settled(now.mode)) {
            said << QStringLiteral("Collected.") << credit;
        } else if (now.mode == Mode::Review) {
            said << QStringLiteral("Payline review: each line marker shows its line.");
        }
    } else if (now.credit != was.credit && settled(now.mode)) {
        said << credit;
    }
    if (now.autoplay != was.autoplay) said << (now.autoplay ? QStringLiteral("Autoplay on.") : QStringLiteral("Autoplay off."));
    // The notice is read only when it appears, not again while it stays shown.
    if (now.notice && !was.notice) said << shown(m.pannomoney);
    if (now.sound != was.sound) said << (now.sound ? QStringLiteral("Sound on.") : QStringLiteral("Sound off."));
    // If nothing changed, the list is empty and the result is "".
    return said.join(QLatin1Char(' '));
}

} // namespace ui

// The cabinet's parts for the keyboard and for assistive technology.
#include "ui/cabinetparts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "machine/vorel.h"
#include "reels/symbols.h"

namespace ui {

namespace {

using Kind = CabinetPart::Kind;

// Caption text as a screen reader gets it: converted from the model's std::string and trimmed at
// both ends, so padding round a meter's figure is not read out.
QString text(const std::string& s)
{
    return QString::fromStdString(s).trimmed();
}

// A reel cell's spoken name: the wild and the scatter get names of their own here, every other
// symbol takes the model's symbol name, and a marked cell adds " with seahorse".
QString symbolText(machine::StripPicture cell)
{
    QString name;
    switch (cell.symbol) {
    case machine::Wild: name = QStringLiteral("Goldfish wild"); break;
    case machine::Scatter: name = QStringLiteral("Clam scatter"); break;
    default: name = QString::fromLatin1(machine::symbolName(cell.symbol)); break;
    }
    if (cell.marked) name += QStringLiteral(" with seahorse");
    return name;
}

} // namespace

// The order of the pushes below is the keyboard's order, since CabinetView walks this vector by
// index; the parts hold pointers into `m`, so the model must outlive the vector (the view builds
// it once, in its constructor).
std::vector<CabinetPart> cabinetParts(machine::vorel& m)
{
    std::vector<CabinetPart> parts;
    const auto face = [&](machine::Control& c, const QString& name) { parts.push_back({Kind::Face, &c, name}); };
    // Labels pair by position with the model's one-based arrays: face i takes kBets[i - 1], so
    // pplay[1] reads "BET 1".
    static const int kBets[] = {1, 2, 3, 5, 10, 20};
    for (int i = 1; i <= machine::kBetLevels; ++i) face(m.pplay[i], QStringLiteral("BET %1").arg(kBets[i - 1]));
    static const int kLines[] = {1, 5, 10, 15, 20};
    // Only a count of one is singular; a count of 10 reads "10 LINES".
    for (int i = 1; i <= machine::kLineChoices; ++i)
        face(m.payline[i], kLines[i - 1] == 1 ? QStringLiteral("1 LINE") : QStringLiteral("%1 LINES").arg(kLines[i - 1]));
    face(m.autoplayon, QStringLiteral("AUTO ON"));
    face(m.autoplayoff, QStringLiteral("AUTO OFF"));
    face(m.doublebutton, QStringLiteral("GAMBLE"));
    face(m.betred, QStringLiteral("RED"));
    face(m.cancelbet, QStringLiteral("COLLECT"));
    face(m.betblack, QStringLiteral("BLACK"));
    static const char* const kSuits[] = {"HEARTS", "CLUBS", "DIAMONDS", "SPADES"};
    for (int i = 1; i <= machine::kSuits; ++i) face(m.suitbet[i], QString::fromLatin1(kSuits[i - 1]));
    face(m.coinsin, QStringLiteral("COIN"));
    face(m.notes, QStringLiteral("NOTE"));
    face(m.btnoptions, QStringLiteral("OPTIONS"));
    face(m.Btnreturn2game, QStringLiteral("RETURN TO GAME"));
    // The line markers come last, numbered from 1 like the l array; they take the focus but are
    // pointed at rather than pressed (see CabinetView::pressPart).
    for (int i = 1; i <= machine::kPaylines; ++i)
        parts.push_back({Kind::Marker, &m.l[i], QStringLiteral("Line %1").arg(i)});

    // Meters and every part after them are not focusable; assistive technology reads them through
    // partName and partValue.
    const auto meter = [&](machine::Control& c, const char* name) {
        parts.push_back({Kind::Meter, &c, QString::fromLatin1(name)});
    };
    meter(m.PANELBANK, "Credit");
    meter(m.Lblcredit, "Credit in dollars");
    meter(m.LABWIN, "Win");
    meter(m.lblwin, "Win in dollars");
    meter(m.lbllast, "Last bet");
    // The reels and the announcement carry no control; partShown and partValue take them by kind,
    // so nothing dereferences their null pointer.
    parts.push_back({Kind::Reels, nullptr, QStringLiteral("Reels")});
    parts.push_back({Kind::Text, &m.risklab, QStringLiteral("Gamble stake")});
    parts.push_back({Kind::Text, &m.lblblackred, QStringLiteral("Colour pays")});
    parts.push_back({Kind::Text, &m.lblsuit, QStringLiteral("Suit pays")});
    parts.push_back({Kind::Notice, &m.pannomoney, QStringLiteral("Notice")});
    parts.push_back({Kind::Announcement, nullptr, QStringLiteral("Announcement")});
    return parts;
}

// The announcement is always on view and the reels are on view while the first reel picture is;
// every other kind must carry a control.
bool partShown(const CabinetPart& part, const machine::vorel& m)
{
    if (part.kind == Kind::Announcement) return true;
    if (part.kind == Kind::Reels) return m.Picture[1].shown();
    return part.control->shown();
}

// A part is live only while the whole form is enabled and the part is on view; a part with a
// control also needs that control live, while the reels and the announcement need nothing more.
bool partLive(const CabinetPart& part, const machine::vorel& m)
{
    return m.form.enabled && partShown(part, m) && (!part.control || part.control->live());
}

QString partName(const CabinetPart& part, const machine::vorel& m)
{
    // While labthiswin is shown the last-bet meter is read as "This win"; every other part keeps
    // the name it was built with.
    if (part.control == &m.lbllast && m.labthiswin.shown()) return QStringLiteral("This win");
    return part.name;
}

QString partValue(const CabinetPart& part, const machine::vorel& m)
{
    // Faces, markers and the announcement give no value; the announcement's text is held by the
    // view (CabinetView::announcement), not by the model.
    switch (part.kind) {
    case Kind::Face:
    case Kind::Marker:
    case Kind::Announcement: return {};
    case Kind::Reels: return reelsText(m);
    case Kind::Meter:
    case Kind::Text:
    case Kind::Notice: return text(part.control->caption());
    }
    // Reached only when the kind holds a value outside the enumeration.
    return {};
}

QString reelsText(const machine::vorel& m)
{
    QStringList reels;
    for (int r = 1; r <= machine::kReels; ++r) {
        // The strip's picture cells are a reel window's row tall; the top
        // row shows the cell the picture's top has scrolled to.
        constexpr int kCellTwips = 1875;
        // A reel's picture moves up as it scrolls, so its rect's top is negative; negated and
        // divided by the cell height, then rounded to the nearest cell, it gives the cell at the
        // window's top: a top of -3750 gives 2, and -2800 (about 1.49 cells) gives 1.
        const int top = static_cast<int>(std::lround(-m.reel[r].rect().top / double(kCellTwips)));
        QStringList rows;
        for (int row = 0; row < machine::kRows; ++row) {
            // Clamping keeps a picture scrolled past either end reading its first or last cell: a
            // top of +1875 gives -1, which is read as cell 0.
            const int cell = std::clamp(top + row, 0, machine::kPictureCells - 1);
            rows << symbolText(machine::stripPicture(r, cell));
        }
        reels << QStringLiteral("Reel %1: %2").arg(r).arg(rows.join(QStringLiteral(", ")));
    }
    return reels.join(QStringLiteral("; "));
}

} // namespace ui

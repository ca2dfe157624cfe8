// Font look-alikes.
#include "ui/fonts.h"

#include <QStringList>
#include <cmath>

namespace ui {

namespace {

// The family used when a look names no font of its own; it is also given its own substitutes
// below, so a window that names it still gets real glyphs.
const QString kDefaultFamily = QStringLiteral("MS Sans Serif");

} // namespace

void installFontSubstitutions()
{
    // Each call gives Qt an ordered list of fallback families to try when the named family is
    // missing; the lists must be in place before fonts are resolved for the first paint.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans"),
                                QStringLiteral("Comic Relief"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif"), QStringLiteral("FreeSerif")});
    QFont::insertSubstitutions(kDefaultFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                                QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSans")});
}

int cabinetPixels(const machine::Look& look)
{
    // Points to logical pixels at 96 dots per inch: 9 pt gives 12 px, and 10 pt gives 13.33, which
    // rounds to 13; the result is never below 1.
    return std::max(1, static_cast<int>(std::lround(look.points * 4.0 / 3.0)));
}

QFont cabinetFont(const machine::Look& look, int pixels)
{
    QFont font(look.font.empty() ? kDefaultFamily : QString::fromStdString(look.font));
    // The hint steers Qt's last-resort match when none of the substitutes is installed; only the
    // serif family given substitutes above gets the serif hint.
    font.setStyleHint(look.font == "Times New Roman" ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(look.bold);
    return font;
}

} // namespace ui

// Lettering that can be measured. Every piece of text the cabinet draws, and
// every picture it places, is told here first; while a log is open, what is
// told is kept, one piece of lettering can be left out of the paint, and one
// placed picture drawn from another image. The audit paints twice (with a piece and without it) and
// measures from the two images: the letters' size in pixels and their
// contrast against what lies right round them.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace ui {

class LetteringLog {
public:
    struct Mark {
        QString text;
        double pixels = 0; // the font's size in device pixels
    };
    struct Placed {
        std::string picture;
        QRect rect; // device pixels
    };

    LetteringLog();
    ~LetteringLog();
    LetteringLog(const LetteringLog&) = delete;
    LetteringLog& operator=(const LetteringLog&) = delete;

    // The log open on this thread, if any.
    static LetteringLog* open();

    // What a paint leaves out: its `skipMark`-th piece of lettering (the
    // letters' fill; an outline stays).
    int skipMark = -1;
    // The picture `swapPicture` placed at `swapRect` is drawn as `swapImage`.
    std::string swapPicture;
    QRect swapRect;
    QImage swapImage;

    std::vector<Mark> marks;
    std::vector<Placed> placed;

private:
    LetteringLog* outer_;
};

// Tells the log of lettering about to be drawn with `font` under the
// painter's transform; false when the paint is to leave its letters out.
bool noteLettering(const QPainter& p, const QString& text, const QFont& font);
// Tells the log of picture `name` placed at `deviceRect`; the image to draw
// there instead, or null to draw the picture.
const QImage* notePicture(const std::string& name, const QRect& deviceRect);

// One piece of lettering as measured.
struct LetteringFinding {
    QString text;
    QString where;        // "cabinet", or the picture it is part of
    double pixels = 0;    // size: the font's pixel size at 1x
    double contrast = 0;  // the letters against what surrounds them (WCAG ratio)
};

// Paints with `paint` into an image of `size` device pixels (ratio 1) and
// measures every piece of lettering drawn, that of the placed pictures
// (SVG text) included. A picture's lettering is found in its SVG source at
// `:/pictures/<name>.svg` (its letters: the <text> elements that are not an
// outline, class "outline", or stroked); the picture is measured drawn as a
// live control's, where it is placed, under whatever covers it.
std::vector<LetteringFinding> auditLettering(QSize size, const std::function<void(QPainter&)>& paint);

// The contrast of letters drawn in `with` but not in `without` (same size)
// against the pixels right round them: the letters' median luminance against
// each neighbouring pixel, the tenth percentile of those ratios (so a tenth
// of the letters' edge may be weaker). 0 when the two images do not differ.
double letterContrast(const QImage& with, const QImage& without);

// The WCAG contrast ratio of two colours' relative luminances.
double contrastRatio(double luminanceA, double luminanceB);
double relativeLuminance(QRgb colour);

} // namespace ui

// Paints the cabinet from the window model alone: the form's background
// picture, the visible line-flash marks on the window's own surface, then
// every shown control in the model's order, each clipped to its containers
// and dressed in the cabinet's own pieces (buttons, tiles, notice plates).
// Over the reels it shows what the machine's presentation states: the
// paid lines through the cells they paid with their pay at their ends, the
// scatters framed with their pay, the free-game counter, the reels dimmed
// under the no-credit notice, and a big win's celebration or the feature's
// end plate.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "machine/presentation.h"
#include "ui/picturecache.h"
#include "ui/viewmapping.h"

class QPainter;

namespace machine {
class Control;
struct Look;
class vorel;
} // namespace machine

namespace ui {

// How a label's caption is set: the font (shrunk when the caption would not
// fit otherwise), the flags and the box, in cabinet pixels.
struct TextFit {
    QFont font;
    int flags = 0;
    QRectF box;      // the control's area
    QRectF used;     // what the text covers
};


class CabinetPainter {
public:
    explicit CabinetPainter(PictureCache& pictures) : pictures_(pictures) {}

    // Paints what lies in `clip` (view pixels).
    void paint(QPainter& p, const machine::vorel& model, const ViewMapping& map, const QRect& clip);

    // The caption's setting for a label, panel or button; cached per caption.
    const TextFit& fitCaption(const machine::Control& c);

    // The command button held down under the pointer, drawn pressed in.
    void setPressed(const machine::Control* c) { pressed_ = c; }
    // How long the celebration on view has been up: its entrance and its
    // falling coins move by this; what it says is the machine's.
    void setCelebrationClock(double elapsedMs) { celebrationMs_ = elapsedMs; }
    // Draws the celebration's still parts ahead, so its first frame comes
    // as quickly as the others; whether they were ready for this scale.
    bool prepareCelebration(double scale, double ratio);
    // The same, one still part at a time: draws the next one not yet ready
    // for this scale; whether all are ready (nothing was left to draw).
    bool prepareCelebrationPiece(double scale, double ratio);

    // The window twips that the overlays and the celebration may cover.
    static machine::Rect overlayArea();

private:
    // Round the cabinet, where the view is larger than its shape.
    void paintSurround(QPainter& p, const machine::vorel& model, const ViewMapping& map, const QRect& clip);
    void paintLines(QPainter& p, const machine::vorel& model, const ViewMapping& map);
    void paintControl(QPainter& p, const machine::Control& c, const ViewMapping& map);
    void paintPicture(QPainter& p, const machine::Control& c, const std::string& name, const QRect& area,
                      const ViewMapping& map, bool centred, int shade, QPoint nudge = {});
    void paintCaption(QPainter& p, const machine::Control& c, const ViewMapping& map, QColor colour,
                      QPointF shift = {});
    void paintDress(QPainter& p, const machine::Control& c, const QRect& full, const ViewMapping& map);

    // Over the reels and the panel (cabinetoverlays.cpp).
    void paintWin(QPainter& p, const machine::vorel& model, const ViewMapping& map,
                  const machine::Presentation& shown);
    void paintVeil(QPainter& p, const ViewMapping& map);
    void paintFeatureCounter(QPainter& p, const ViewMapping& map, const machine::Presentation& shown);
    void paintCelebration(QPainter& p, const ViewMapping& map, const machine::ShownParty& party);
    // The celebration's still parts, drawn once per scale: 0 the backdrop
    // over the reels, 1..3 the paid game's titles.
    const QPixmap& celebrationLayer(int which, double scale, double ratio);

    struct CachedFit {
        std::string caption;
        machine::Rect rect;
        TextFit fit;
    };
    PictureCache& pictures_;
    std::unordered_map<const machine::Control*, CachedFit> fits_;
    const machine::Control* pressed_ = nullptr;
    double celebrationMs_ = 1500;
    struct CachedLayer {
        QPixmap pixmap;
        double scale = 0;
        double ratio = 0;
    };
    CachedLayer celebrationLayers_[4];
};

// Lettering with an outline: the text as a path, stroked, then filled.
void drawOutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font,
                      const QBrush& fill, QColor outline, double outlineWidth);

} // namespace ui

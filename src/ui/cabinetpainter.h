// Paints the cabinet from the window model alone: the form's background
// picture, the visible line-flash marks on the window's own surface, then
// every shown control in the model's order, each clipped to its containers
// and dressed in the cabinet's own pieces (buttons, tiles, notice plates).
// Over the reels it shows what the model's state says is on view: the
// winning payline the flasher is showing, with its pay beside its marker;
// the free-game counter while the feature runs; the reels dimmed under the
// no-credit notice; and a big win's celebration when the view runs one.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <string>
#include <unordered_map>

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

// What the cabinet shows over its controls, read from the model: when it
// changes, the view repaints the places it covers.
struct Overlays {
    int line = 0;                // the winning payline on view, 0: none
    std::int32_t linePay = 0;    // what it paid
    int freeGame = -1;           // the feature's free game 1..15, 0 before the first, -1 no feature
    std::int64_t featureWin = 0; // the feature's winnings as the win meter counts them
    bool veil = false;           // the reels dimmed under the no-credit notice
    friend bool operator==(const Overlays&, const Overlays&) = default;
};

// A big win's celebration at one moment (the view runs the clock).
struct CelebrationFrame {
    int tier = 0;             // 0: none; 1 big, 2 super, 3 mega
    std::int64_t amount = 0;  // the win
    double elapsedMs = 0;
    double durationMs = 0;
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
    void setCelebration(const CelebrationFrame& f) { celebration_ = f; }
    // Draws the celebration's still parts ahead, so its first frame comes
    // as quickly as the others; whether they were ready for this scale.
    bool prepareCelebration(double scale, double ratio);
    // The same, one still part at a time: draws the next one not yet ready
    // for this scale; whether all are ready (nothing was left to draw).
    bool prepareCelebrationPiece(double scale, double ratio);

    static Overlays overlays(const machine::vorel& model);
    // The window twips that the overlays and the celebration may cover.
    static machine::Rect overlayArea();

private:
    void paintLines(QPainter& p, const machine::vorel& model, const ViewMapping& map);
    void paintControl(QPainter& p, const machine::Control& c, const ViewMapping& map);
    void paintPicture(QPainter& p, const machine::Control& c, const std::string& name, const QRect& area,
                      const ViewMapping& map, bool centred, int shade, QPoint nudge = {});
    void paintCaption(QPainter& p, const machine::Control& c, const ViewMapping& map, QColor colour,
                      QPointF shift = {});
    void paintDress(QPainter& p, const machine::Control& c, const QRect& full, const ViewMapping& map);

    // Over the reels and the panel (cabinetoverlays.cpp).
    void paintWinLine(QPainter& p, const machine::vorel& model, const ViewMapping& map, const Overlays& o);
    void paintVeil(QPainter& p, const ViewMapping& map);
    void paintFeatureCounter(QPainter& p, const ViewMapping& map, const Overlays& o);
    void paintCelebration(QPainter& p, const ViewMapping& map);
    // The celebration's still parts, drawn once per scale: 0 the backdrop
    // over the reels, 1..3 the tiers' titles.
    const QPixmap& celebrationLayer(int which, double scale, double ratio);

    struct CachedFit {
        std::string caption;
        machine::Rect rect;
        TextFit fit;
    };
    PictureCache& pictures_;
    std::unordered_map<const machine::Control*, CachedFit> fits_;
    const machine::Control* pressed_ = nullptr;
    CelebrationFrame celebration_;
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

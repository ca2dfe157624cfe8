// Paints the cabinet from the window model alone: the form's background
// picture, the visible line-flash marks on the window's own surface, then
// every shown control in the model's order, each clipped to its containers.
#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <string>
#include <unordered_map>

#include "ui/picturecache.h"
#include "ui/viewmapping.h"

class QPainter;

namespace machine {
class Control;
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

private:
    void paintLines(QPainter& p, const machine::vorel& model, const ViewMapping& map);
    void paintControl(QPainter& p, const machine::Control& c, const ViewMapping& map);
    void paintPicture(QPainter& p, const machine::Control& c, const std::string& name, const QRect& area,
                      const ViewMapping& map, bool centred);
    void paintCaption(QPainter& p, const machine::Control& c, const ViewMapping& map, QColor colour,
                      QPointF shift = {});
    void paintBevel(QPainter& p, const QRect& r, const ViewMapping& map, bool button);

    struct CachedFit {
        std::string caption;
        machine::Rect rect;
        TextFit fit;
    };
    PictureCache& pictures_;
    std::unordered_map<const machine::Control*, CachedFit> fits_;
};

} // namespace ui

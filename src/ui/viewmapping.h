// From the cabinet's window twips to the view's pixels and back: the cabinet
// (its form's client area) scaled uniformly to fit the view, centred, with
// the rest of the view left as a border.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "machine/controls.h"

namespace ui {

struct ViewMapping {
    double scale = 1.0; // view pixels per cabinet pixel
    double offsetX = 0.0;
    double offsetY = 0.0;
    int formWidth = 12000; // twips
    int formHeight = 8850;
    QSize view; // the whole view, pixels

    // The largest uniform fit of a form of `formW` x `formH` twips in `view`.
    static ViewMapping fit(QSize view, int formW, int formH)
    {
        ViewMapping m;
        m.view = view;
        m.formWidth = std::max(formW, machine::kTwipsPerPixel);
        m.formHeight = std::max(formH, machine::kTwipsPerPixel);
        const double w = m.formWidth / double(machine::kTwipsPerPixel);
        const double h = m.formHeight / double(machine::kTwipsPerPixel);
        if (view.width() > 0 && view.height() > 0) m.scale = std::min(view.width() / w, view.height() / h);
        m.offsetX = std::floor((view.width() - w * m.scale) / 2.0);
        m.offsetY = std::floor((view.height() - h * m.scale) / 2.0);
        return m;
    }

    double pixels(double twips) const { return twips * scale / machine::kTwipsPerPixel; }
    int x(int twips) const { return static_cast<int>(std::lround(offsetX + pixels(twips))); }
    int y(int twips) const { return static_cast<int>(std::lround(offsetY + pixels(twips))); }
    QPoint point(int xTwips, int yTwips) const { return {x(xTwips), y(yTwips)}; }
    // A rect's edges are mapped one by one, so neighbouring rects meet.
    QRect rect(const machine::Rect& r) const
    {
        const int l = x(r.left), t = y(r.top);
        return {l, t, x(r.right()) - l, y(r.bottom()) - t};
    }
    // A size in cabinet pixels as view pixels.
    QSize size(double w, double h) const
    {
        return {static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale))};
    }
    QRect cabinet() const { return rect({0, 0, formWidth, formHeight}); }

    // A view point in window twips.
    QPointF toTwips(QPointF p) const
    {
        return {(p.x() - offsetX) * machine::kTwipsPerPixel / scale,
                (p.y() - offsetY) * machine::kTwipsPerPixel / scale};
    }

    friend bool operator==(const ViewMapping&, const ViewMapping&) = default;
};

} // namespace ui

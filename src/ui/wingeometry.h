// Where a win is drawn over the reels, in cabinet pixels: each paid line
// through the centres of the cells it paid (the model's own cell places and
// the payline's rows), ending half a cell past its last paid cell, where its
// pay tag is centred; each paying scatter's frame and its pay tag. The
// painter draws exactly these shapes.
#pragma once

#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "machine/presentation.h"

namespace machine {
class vorel;
}

namespace ui {

// The lettering of the pay tags.
QFont tagLettering();

// The centre of window cell (`reel`, `row`) as the model places its cover.
QPointF cellCentre(const machine::vorel& model, int reel, int row);
// The cell's whole square.
QRectF cellRect(const machine::vorel& model, int cell);

struct WinLineShape {
    QPolygonF path;               // from the run's first paid cell to the line's end
    std::vector<QPointF> centres; // the centres of the paid cells, in the run's order
    QPointF end;                  // the line's end: where the tag is centred
    QRectF tag;
    QString text;
};

// The tag's size for `text`: wide enough for it in the tags' lettering.
QRectF tagAround(QPointF centre, const QString& text);

WinLineShape winLineShape(const machine::vorel& model, const machine::ShownLine& line);

struct ScatterShape {
    std::vector<QRectF> frames; // one a paying scatter
    QRectF tag;
    QString text;
};

ScatterShape scatterShape(const machine::vorel& model, const machine::Presentation& shown);

} // namespace ui

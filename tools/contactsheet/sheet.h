// The contact sheet: the pictures of the resource library in groups, each
// group under a heading, each picture labelled with its name and natural size.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

struct SheetPicture {
    QString name;        // "symbols/king", without ".svg"
    double scale = 1.0;  // size on the sheet relative to the natural size
};

struct SheetGroup {
    QString title;
    QList<SheetPicture> pictures;   // laid out in rows, each labelled
    QList<QStringList> columns;     // or: columns of pictures stacked edge to edge
    double columnScale = 1.0;
};

// Every picture under :/pictures by name ("icon", "symbols/king"), folders
// first in name order, numbered names in number order (ImageList1/2 before /10).
QStringList resourcePictures();

// The sheet for drawing scale `scale`: one group per folder, the symbols and
// the icon again at half size, and mock reel strips of stacked symbol cells.
QList<SheetGroup> sheetGroups(const QStringList& names, double scale);

// Draws the groups on a dark sheet. A picture that does not load, whose
// viewBox differs from its width and height, or that paints outside its
// rectangle is named in `problems`.
QImage drawSheet(const QList<SheetGroup>& groups, double scale, QStringList& problems);

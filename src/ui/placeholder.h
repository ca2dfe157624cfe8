// How a picture the library does not have is drawn: a bordered, tinted
// rectangle naming the picture; a symbol as its name on a tinted cell.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace ui {

// `size` in view pixels; the image has that size times `ratio` in device
// pixels.
QImage placeholderImage(const std::string& name, QSize size, double ratio);

// A transparent image to draw a picture into, sized the same way.
QImage transparentImage(QSize size, double ratio);

} // namespace ui

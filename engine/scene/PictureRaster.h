#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

#include "engine/scene/Controls.h"

namespace brenzo {

// All that decides how a picture's pixels look.
struct PictureLook {
  QString source;
  // Drawn instead of the source unless it is null.
  QImage image;
  QColor tint = Qt::white;
  // Laid over the picture's own pixels and no others, as a translucent veil over the screen would lie on them.
  QColor shade = Qt::transparent;
  Picture::Fill fill = Picture::Fill::Fit;
  double radius = 0;
  QPointF focalPoint = Node::kCentre;
};

// In design units; empty when there is nothing to draw.
QSizeF NaturalSizeOf(const PictureLook& look);

// Draws the picture into a box of `size` design units. Drawings of resources are cached.
QImage Rasterise(const PictureLook& look, QSizeF size, double pixelsPerUnit);

// The part of a drawing that is not fully transparent, with a pixel of margin for smooth edges; empty when nothing
// shows.
QRect DrawnPart(const QImage& image);

}  // namespace brenzo

/*
 * Loads the QML objects behind the handles and gives pictures and layouts their starting place in
 * the parent.
 */
#include "app/questions/hints/HintObjects.h"

#include <QQuickItem>

namespace brenzo {

HintImage HintImage::CreateIn(const Node& parent) {
  const auto image = Load<HintImage>("app/questions/hints/objects/HintImage.qml", parent);
  // The largest square that fits: 200 by 200 in a parent of 300 by 200.
  const double side = std::min(parent.Size().width(), parent.Size().height());
  image.SetSize({side, side});
  image.SetAnchor({0.5, 0});
  // Measured from the bottom edge, half the height is the parent's middle.
  image.SetPosition({0, parent.Size().height() / 2});
  return image;
}

CellLayout CellLayout::CreateIn(const Node& parent) {
  const auto layout = Load<CellLayout>("app/questions/hints/objects/CellLayout.qml", parent);
  layout.SetPosition({});
  return layout;
}

std::optional<QSizeF> CellLayout::CellSize() const {
  // Qt returns an invalid QVariant for a property that an item lacks.
  const QVariant size = Item() ? Item()->property("cellSize") : QVariant();
  return size.isValid() ? std::optional(size.toSizeF()) : std::nullopt;
}

GridCell GridCell::CreateIn(const Node& grid, bool isEven) {
  return Load<GridCell>("app/questions/hints/objects/GridCell.qml", grid, {{"even", isEven}});
}

}  // namespace brenzo

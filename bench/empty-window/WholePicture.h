#pragma once

#include <QQuickItem>

namespace brenzo {

// One opaque picture as large as the item, drawn as the app draws a screen that stands still: pixel for pixel, and
// written over what lies below. Each update draws it anew, though nothing in it changes.
class WholePicture : public QQuickItem {
 public:
  explicit WholePicture(QQuickItem* parent);

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};

}  // namespace brenzo

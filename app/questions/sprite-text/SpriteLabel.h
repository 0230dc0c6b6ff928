#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// The handle to a SpriteLabel.qml: a label whose text may hold sprite tags and <nobr>. Everything else in the text is
// shown as it is, and Text() returns it with its tags.
class SpriteLabel : public Label {
 public:
  SpriteLabel() = default;
  explicit SpriteLabel(QQuickItem* item);

  // The font size that is drawn, after fitting.
  double FittedSize() const { return Get("fittedSize").toDouble(); }

  // The tag that shows a sprite of one of the assets in "Sprite Assets/Brenzo/".
  static QString Tag(const QString& asset, const QString& sprite);
};

}  // namespace brenzo

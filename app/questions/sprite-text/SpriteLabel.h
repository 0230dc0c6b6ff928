#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// The handle to a SpriteLabel.qml: a label whose text may hold sprite tags and <nobr>. Everything else in the text is
// shown as it is, and Text() returns it with its tags.
class SpriteLabel : public Label {
 public:
  using Label::Label;

  // The tag that shows a sprite of one of the assets in "Sprite Assets/Brenzo/".
  static QString Tag(const QString& asset, const QString& sprite);
};

}  // namespace brenzo

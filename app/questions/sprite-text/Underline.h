#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// Draws one line under the whole text of a plain label, and follows the text.
class Underline : public Component {
 public:
  explicit Underline(const Label& label) : Component("app/questions/sprite-text/Underline.qml", label) {}
};

}  // namespace brenzo

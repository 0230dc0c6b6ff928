#pragma once

#include <QSize>

#include "engine/scene/Component.h"

namespace brenzo {

// Tightens a grid on the one narrow phone screen that it would not fit.
class BrenzoProgGridSize : public Component {
 public:
  explicit BrenzoProgGridSize(Node grid) : Component(std::move(grid)) {}

  // Done at the start, for the primary screen.
  void FitToScreen(QSize pixels) const;

 private:
  void OnStart() override;
};

}  // namespace brenzo

/*
 * Filters scroll events by whether the area is moving, and blocks the learning layer for 0.2
 * seconds.
 */
#include "app/home/HomeInput.h"

#include "app/frame/BrenzoSetupController.h"
#include "engine/scene/Layers.h"

namespace brenzo {

void OnUserScroll(const ScrollArea& area, const Owner* owner, std::function<void(QPointF)> handler) {
  area.OnScrolled(owner, [area, handler = std::move(handler)](QPointF position) {
    if (area.Get("moving").toBool()) handler(position);
  });
}

void BlockInputBriefly() {
  constexpr double kBlockSeconds = 0.2;
  const Node blocker = Node::Load("app/home/InputBlock.qml", LearningCanvas());
  // The timer belongs to the frame, so removing the blocker does not depend on the caller.
  Frame().After(kBlockSeconds, [blocker] { blocker.Destroy(); });
}

}  // namespace brenzo

#include "app/frame/Scenes.h"

#include "app/host-games/HostedGames.h"
#include "engine/scene/Layers.h"

namespace brenzo {

void LoadFrameScene() {
  const Node kept = DontDestroy::Instance() ? DontDestroy::Instance()->Root() : Node();
  for (const Node& object : LayerNode(Layer::HostGame).Children()) {
    if (object != kept) object.Destroy();
  }
}

void LoadGameScene() {
  LoadFrameScene();
  if (Games().loadHostGame) Games().loadHostGame(LayerNode(Layer::HostGame));
}

}  // namespace brenzo

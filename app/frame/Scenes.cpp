#include "app/frame/Scenes.h"

#include "engine/scene/Layers.h"

namespace brenzo {

void LoadFrameScene() { Node::Load("app/frame/splash/SplashBackground.qml", LayerNode(Layer::SplashBackground)); }

}  // namespace brenzo

#include "launcher/BrenzoApp.h"

#include "app/frame/Scenes.h"
#include "engine/runtime/Environment.h"

namespace brenzo {

BrenzoApp::BrenzoApp(RuntimeOptions options, Device& device)
    : _runtime(std::move(options), device), _stage(Setting("IsPortraitMode").toBool()) {
  LoadFrameScene();
}

}  // namespace brenzo

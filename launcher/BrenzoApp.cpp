#include "launcher/BrenzoApp.h"

#include "app/frame/BrenzoSetupController.h"
#include "engine/runtime/Environment.h"

namespace brenzo {

BrenzoApp::BrenzoApp(RuntimeOptions options, Device& device)
    : _runtime(std::move(options), device), _stage(Setting("IsPortraitMode").toBool()) {
  Frame().Launch();
}

}  // namespace brenzo

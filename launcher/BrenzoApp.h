#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/scene/Stage.h"

namespace brenzo {

// The whole app: the engine, the learning layer and the games that it hosts. Its window is not shown yet.
class BrenzoApp {
 public:
  BrenzoApp(RuntimeOptions options, Device& device);

  QQuickWindow& Window() { return _stage.Window(); }

 private:
  Runtime _runtime;
  Stage _stage;
};

}  // namespace brenzo

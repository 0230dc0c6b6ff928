#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// Says which variant of the tracing game's scenes is used.
class SceneTypeController : public Component, public Singleton<SceneTypeController> {
 public:
  SceneTypeController(const Node& parent, bool portrait)
      : Component("app/preschool/menu/SceneTypeController.qml", parent), isPortrait(portrait) {}

  QString GetScene(const QString& name) const { return isPortrait ? name + "Portrait" : name; }

  const bool isPortrait;
};

}  // namespace brenzo

#pragma once

#include "engine/scene/Component.h"

// The frame and its panels stay through every scene load; only the host game comes and goes.
namespace brenzo {

// Scene 0: the frame alone.
void LoadFrameScene();
// Scene 1: the host game, afresh, below the frame.
void LoadGameScene();

// Loads the game's scene a little after its start. The app's own start-up does without it, because it would also
// load the game past a forced update.
class SceneLoader : public Component {
 public:
  explicit SceneLoader(Node root) : Component(std::move(root)) {}

 private:
  static constexpr double kDelaySeconds = 3;

  void OnStart() override { After(kDelaySeconds, LoadGameScene); }
};

// Keeps one object of a scene through later scene loads. A second such object destroys itself.
class DontDestroy : public Component, public Singleton<DontDestroy> {
 public:
  explicit DontDestroy(Node root) : Component(std::move(root)) {}
};

}  // namespace brenzo

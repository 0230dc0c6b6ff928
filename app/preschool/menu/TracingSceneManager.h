/*
 * Switches between the main menu, the album and the game screen by hiding all three and then
 * showing one. No current screen is stored, so a caller can open any of them from any state.
 */
#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// One screen of the tracing game.
class TracingScene : public Node {
 public:
  using Node::Node;

  void OpenScene() const { Show(); }
  void CloseScene() const { Hide(); }
};

// Shows one of the tracing game's three screens at a time.
class TracingSceneManager : public Component, public Singleton<TracingSceneManager> {
 public:
  TracingSceneManager(const Node& holder, TracingScene mainMenu, TracingScene album, TracingScene game)
      : Component(holder),
        _mainMenuScene(std::move(mainMenu)),
        _albumScene(std::move(album)),
        _gameScene(std::move(game)) {}

  void OpenMainMenu() const { Open(_mainMenuScene); }
  void OpenAlbumScene() const { Open(_albumScene); }
  void OpenGameScene() const { Open(_gameScene); }
  // Leaves no screen showing, until one of the Open methods is called or the holder is shown
  // again.
  void CloseAllScene() const {
    for (const TracingScene& scene : {_mainMenuScene, _albumScene, _gameScene}) scene.CloseScene();
  }

 protected:
  // Whenever the holder comes back on screen it starts at the main menu, whichever screen was open
  // before.
  void OnShown() override { OpenMainMenu(); }

 private:
  void Open(const TracingScene& scene) const {
    CloseAllScene();
    scene.OpenScene();
  }

  TracingScene _mainMenuScene;
  TracingScene _albumScene;
  TracingScene _gameScene;
};

}  // namespace brenzo

#pragma once

#include "app/host-games/TracingGame.h"
#include "app/preschool/menu/TracingSceneManager.h"

namespace brenzo {
class SceneTypeController;
}

namespace brenzo::tracing {

class GameScreen;

// The tracing game: a main menu, an album of letters or of numbers, and the screen on which one of them is traced.
class LadybugTracing : public Component, public TracingGame {
 public:
  explicit LadybugTracing(const Node& parent);

  void OpenGameScreen() override;
  void DestroyCurrentShape() override;
  void ResetProgress() override;

 private:
  TracingScene LoadScene(const QString& name) const;
  void SetUpMainMenu(const Node& menu);
  BrenzoToddlerSubSubject* AddAlbumButton(const Button& button, const QString& name, ShapeType type);
  void OnTap(const Node& scene, const QString& button, std::function<void()> action);

  void OpenAlbum(ShapeType type);
  void BackToMainMenu();
  void BackToAlbum();

  SceneTypeController* _sceneType;
  TracingSceneManager* _scenes = nullptr;
  GameScreen* _gameScreen = nullptr;
};

}  // namespace brenzo::tracing

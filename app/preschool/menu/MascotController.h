#pragma once

#include "app/home/mascots/MascotFigure.h"

// The home screen has an animation controller of the same name.
namespace brenzo::preschool {

// The preschool mascot and its named states.
class MascotAnimationController : public MascotFigure, public Singleton<MascotAnimationController> {
 public:
  MascotAnimationController(const Node& parent, int character);

  // "Dance" loops and the others play once. An unknown state idles. A banner that was brought out is put
  // away again.
  void SetCharecterState(const QString& state);
  const QString& CurrentState() const { return _currentState; }

 protected:
  void OnStart() override { SetCharecterState("Its_Learning_time"); }

 private:
  QString _currentState;
  Node _banner;
};

// Words the main menu's "Heading", and puts the home screen's mascot on its "MascotPlace".
class MascotController : public Component {
 public:
  explicit MascotController(const Node& mainMenu) : Component(mainMenu) {}

 protected:
  void OnStart() override;
};

}  // namespace brenzo::preschool

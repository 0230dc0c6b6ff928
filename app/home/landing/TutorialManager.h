#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

class HomeGameScreen;

// The coach marks: the tutor walks the child through the landing panel, once. It resumes after a restart.
class TutorialManager : public Component {
 public:
  // The step last shown; past the last one when the tutorial is over.
  static constexpr char kStepKey[] = "TutIndex";
  static constexpr int kStepCount = 6;
  static constexpr int kClosed = 10;

  explicit TutorialManager(HomeGameScreen& landing);

  // For when the landing panel first comes on screen.
  void Begin();
  void OnTutNext();
  void CloseTut();

 private:
  Routine NextPos();
  void PlayTut();
  void ShowStep();
  void MoveCutOut();
  void PlaceMascot(const Node& place) const;

  HomeGameScreen& _landing;
  Node _maskCutout = Find("Maskcutout");
  Node _popUp = Find("TutPopUp");
  int _tutIndex = 0;
  RoutineHandle _cutOutMove;
};

}  // namespace brenzo

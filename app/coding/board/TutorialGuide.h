#pragma once

#include "app/coding/board/CommandPanel.h"
#include "app/coding/rules/TutorialScript.h"

namespace brenzo {

// A running tutorial: its pulsing hand points at the one control that reacts.
class TutorialGuide : private Owner {
 public:
  TutorialGuide(const Node& questionPanel, TutorialId tutorial, CommandSet set);
  ~TutorialGuide() override;

  std::optional<CommandStyle> LineStyle() const { return _script.lineStyle; }
  // The child has done what the hand asked for.
  void Advance();
  // Locks all other controls, and puts the hand on this step's.
  void PlaceTutorialHandOnCommand();
  void OpenTutorialPanel();

 private:
  TutorialStep Step() const;
  Node ControlOf(TutorialStep step) const;
  void FollowControl(double pulse) const;
  Routine ShowDeleteButton();

  TutorialId _tutorial;
  TutorialScript _script;
  std::vector<Command> _commands;
  CommandPanel _commandPanel;
  Node _tutorialPanel;
  Node _tutorialHand;
  int _tutorialStepCount = 0;
  Node _control;
  // The hand is this far on its way from `_glideStart` to the control.
  double _glide = 1;
  QPointF _glideStart;
  RoutineHandle _gliding;
  // A second press of one button is asked for from a little further right.
  bool _nudged = false;
};

}  // namespace brenzo

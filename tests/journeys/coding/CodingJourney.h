#pragma once

#include "app/coding/rules/Walk.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "sdk/core/records/Question.h"
#include "tests/support/journey/CodingSteps.h"
#include "tests/support/journey/Journey.h"

namespace brenzo {

class CodingJourney : public Journey {
 protected:
  CodingJourney();

  // Enters the game with a child at the first puzzle of that level, or else at its tutorial.
  void LaunchAtLevel(int level, bool withTutorial = false);
  void EnterGame();
  void BeginPack(int puzzles);
  void Enter(const ProgramLines& lines) { EnterProgram(ui, lines); }
  void Play() { ui.Tap("CommandPanel/PlayButton"); }
  // Plays the program that is there, or these lines, until the puzzle has gone.
  void Win(const ProgramLines& lines);
  // Until the error panel can be closed.
  void AwaitLostLife();
  void TryAgain();
  void FailThreeTimes();

  // The texts of the program's lines.
  QStringList Lines() const;
  int LivesLeft() const;
  static BrenzoRewardSystem& Rewards() { return *BrenzoRewardSystem::Instance(); }
  static BrenzoQuestionsBase& Questions() { return *BrenzoQuestionsBase::Instance(); }

  backend::Family family;
  // Each payment as "<id> <coins>".
  QStringList paid;
};

}  // namespace brenzo

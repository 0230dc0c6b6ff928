#pragma once

#include "app/coding/board/CommandPanel.h"
#include "app/coding/board/Lives.h"
#include "app/coding/board/PuzzleView.h"
#include "app/coding/board/TutorialGuide.h"
#include "app/services/analytics/EventName.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The coding board: the child edits a program here and runs it on the puzzle.
class BrenzoProgrammingCommandPanel : public Component, public Singleton<BrenzoProgrammingCommandPanel> {
 public:
  BrenzoProgrammingCommandPanel(Node questionPanel, BrenzoVisualHintCreator& hints);

  // Also empties the program.
  void ResetQuestionPanel();
  // Takes the puzzle and its picture away, with all that is moving on it.
  void EndPuzzle();
  // On the picture that its template has just built.
  void ShowPuzzle(Puzzle puzzle, int level, std::optional<TutorialId> tutorial);

  void CloseErrorPanel();
  void ResetLives() const { _liveHolder.ShowLives(0); }

  // A win, or a failure with no life left.
  Event<bool> Answered;
  Event<> TutorialWanted;
  Event<> TutorialStopped;
  // A control was used that analytics counts.
  Event<EventName> Used;

  // The runs started on this puzzle, and those that the next puzzle starts from.
  int Attempts = 0;
  int BufferAttempts = 0;
  bool CorrectAnswer = false;

 private:
  void OnCreate() override;
  bool CanEdit() const { return _view && !_executing; }
  void ShowControls();

  void PressCommand(int index);
  void GetIndexValue(int count);
  void AddCommand(ProgramLine line);
  void HighlightCommandInConsole(int line);
  void DeleteConsoleLine();
  void RefreshButton();
  void ShowProgram();
  void FinishEdit();

  void PressTutorialButton();
  void StopTutorial();

  void ExecuteButton();
  Routine MoveChar(RunResult run);
  Routine WinAnimation();
  Routine ShowErrorPanel(RunResult run);
  void Rewind();

  BrenzoVisualHintCreator& _visualHintCreator;
  CommandPanel _commandPanel = Find<CommandPanel>("CommandPanel");
  Lives _liveHolder = Find<Lives>("LiveHolder");
  Node _errorPanel = Find("ErrorPanel");
  Button _tryAgainButton = _errorPanel.Find<Button>("TryAgainButton");
  Button _cancelButton = Find<Button>("InfoPanel/CancelButton");
  Button _tutorialButton = Find<Button>("TutorialButton");

  std::optional<PuzzleView> _view;
  std::optional<TutorialGuide> _guide;
  Program _program;
  int _level = 0;
  // The command that the repeat picker is open for.
  Command _repeated = Command::Right;
  // From a refused press until a deletion.
  bool _full = false;
  // From Play until a failure's panel is closed, or the puzzle ends.
  bool _executing = false;
  RoutineHandle _run;
};

}  // namespace brenzo

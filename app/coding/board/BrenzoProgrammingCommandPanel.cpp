/*
 * Turns button presses into edits of a program, runs that program on the puzzle and reports the
 * result through events. Each edit changes _program, redraws the lines and arrows, and ends in
 * FinishEdit, which moves a tutorial on and refreshes the controls. Play locks editing through
 * _executing, works out the whole run and lets MoveChar play it back, then branches to a win, a
 * tutorial rewind or the error panel. The board is usable between ShowPuzzle, which creates the
 * view, and EndPuzzle, which drops it.
 */
#include "app/coding/board/BrenzoProgrammingCommandPanel.h"

#include "app/coding/board/BrenzoProgGridSize.h"
#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

using Board = BrenzoProgrammingCommandPanel;

constexpr int kFirstLevelWithDelete = 4;
constexpr double kWinPauseSeconds = 0.15;

}  // namespace

Board::BrenzoProgrammingCommandPanel(Node questionPanel, BrenzoVisualHintCreator& hints)
    : Component(std::move(questionPanel)), _visualHintCreator(hints) {}

void Board::OnCreate() {
  // Wraps a handler so that it receives the signal's first value as a number.
  const auto onNumber = [this](const char* signal, void (Board::*handler)(int)) {
    _commandPanel.On(signal, this,
                     [this, handler](const QVariantList& values) { (this->*handler)(values[0].toInt()); });
  };
  onNumber("commandPressed", &Board::PressCommand);
  onNumber("linePressed", &Board::HighlightCommandInConsole);
  onNumber("countPicked", &Board::GetIndexValue);
  _commandPanel.PlayButton().OnClick(this, &Board::ExecuteButton);
  _commandPanel.RefreshButton().OnClick(this, &Board::RefreshButton);
  _commandPanel.DeleteButton().OnClick(this, &Board::DeleteConsoleLine);
  _tutorialButton.OnClick(this, &Board::PressTutorialButton);
  Find<Button>("TutorialPanel/DoneButton").OnClick(this, &Board::StopTutorial);
  _tryAgainButton.OnClick(this, [this] {
    Used.Raise(EventName::CodingTryAgain_Clk);
    CloseErrorPanel();
  });
  Create<BrenzoProgGridSize>(Find("IndexPanel/Choices"));
}

// ---- From puzzle to puzzle

void Board::EndPuzzle() {
  // The run goes first: its routine uses _view and _guide, which the next lines destroy.
  _run.Stop();
  _guide.reset();
  _view.reset();
  _visualHintCreator.ResetPanel();
  _commandPanel.DestroyIndexPanel();
  _errorPanel.Hide();
  _executing = false;
}

void Board::ResetQuestionPanel() {
  EndPuzzle();
  _program = {};
  _commandPanel.ClearProgram();
  _full = CorrectAnswer = false;
  // Failures brought along count here too: with BufferAttempts at 1, the second failed run on this
  // puzzle is already the third attempt.
  Attempts = BufferAttempts;
}

void Board::ShowPuzzle(Puzzle puzzle, int level, std::optional<TutorialId> tutorial) {
  _level = level;
  _commandPanel.SetupCommandUI(tutorial ? TutorialButtonStyle(puzzle.style, level) : puzzle.style, puzzle.set);
  _commandPanel.DeleteButton().SetVisible(level >= kFirstLevelWithDelete);
  _liveHolder.ShowLives(tutorial ? 0 : Attempts);
  if (tutorial) _guide.emplace(Root(), *tutorial, puzzle.set);
  // The puzzle is moved away here, so whatever reads it has to come before. ShowControls comes
  // after, as it needs the guide in place.
  _view.emplace(_visualHintCreator, std::move(puzzle));
  ShowControls();
}

void Board::ShowControls() {
  _commandPanel.HighlightLine(_program.Selected());
  _commandPanel.Set("full", _full);
  _cancelButton.SetInteractable(!_executing && !_guide);
  // With a full program a tutorial cannot be opened, but a running one can still be closed.
  _tutorialButton.SetInteractable(!_full || _guide);
  _tutorialButton.Set("closes", _guide.has_value());
  _guide ? _guide->PlaceTutorialHandOnCommand() : _commandPanel.Set("only", QString());
}

// ---- The editor

void Board::PressCommand(int index) {
  if (!CanEdit()) return;
  const CommandSet set = _view->GetPuzzle().set;
  const Command command = CommandsOf(set)[index];
  // Outside the repeat set a press adds its line at once. In it the command waits in _repeated
  // until GetIndexValue brings the count.
  if (set != CommandSet::Repeat) return AddCommand({command});
  _repeated = command;
  _commandPanel.OpenIndexPanel(command);
  FinishEdit();
}

// 0 is the picker's way out.
void Board::GetIndexValue(int count) {
  _commandPanel.DestroyIndexPanel();
  if (count == 0 || !CanEdit()) return Audio().Play("commandclick");
  _commandPanel.CommandButton(_repeated).Set("lastCount", "0" + QString::number(count));
  AddCommand({_repeated, count});
}

void Board::AddCommand(ProgramLine line) {
  Audio().Play("commandclick");
  // Tested before adding, so the press that fills the last line does not set _full; the next one
  // does, and is refused.
  _full = IsFull(_view->GetPuzzle(), _program.Lines());
  if (!_full) {
    _program.Add(line);
    ShowProgram();
    _commandPanel.ScrollToEnd();
  }
  FinishEdit();
}

void Board::HighlightCommandInConsole(int line) {
  if (!CanEdit()) return;
  Audio().Play("commandclick");
  _program.ToggleSelection(line);
  FinishEdit();
}

void Board::DeleteConsoleLine() {
  if (!CanEdit()) return;
  Audio().Play("deletebutton");
  _full = false;
  _program.Delete();
  ShowProgram();
  FinishEdit();
}

void Board::RefreshButton() {
  if (!CanEdit()) return;
  Used.Raise(EventName::CodingRefresh_Clk);
  Audio().Play("refreshbutton");
  _full = false;
  _program = {};
  ShowProgram();
  Rewind();
}

void Board::ShowProgram() {
  const Puzzle& puzzle = _view->GetPuzzle();
  // A tutorial may impose its own style on the lines; otherwise the puzzle's style holds.
  const CommandStyle style = _guide ? _guide->LineStyle().value_or(puzzle.style) : puzzle.style;
  _commandPanel.ShowProgram(_program.Lines(), style, puzzle.set);
  _view->DrawArrowCommands(_program.Lines(), _level);
}

void Board::FinishEdit() {
  // The guide advances before ShowControls, which then places the hand for the new step.
  if (_guide) _guide->Advance();
  ShowControls();
}

// ---- The tutorial button

void Board::PressTutorialButton() {
  if (CanEdit()) _guide ? StopTutorial() : TutorialWanted.Raise();
}

void Board::StopTutorial() {
  if (!CanEdit() || !_guide) return;
  Used.Raise(EventName::CodingTutorialCompletedBtn_Clk);
  Audio().Play("tutorialbutton");
  // This drops the view, so further edits are refused until the next ShowPuzzle. The program is
  // left as it is.
  EndPuzzle();
  ShowControls();
  TutorialStopped.Raise();
}

// ---- The run

void Board::ExecuteButton() {
  Audio().Play("playbutton");
  // An empty program still gets the click sound, but costs no attempt.
  if (!CanEdit() || _program.IsEmpty()) return;
  Used.Raise(EventName::CodingPlayBtn_Clk);
  ++Attempts;
  _executing = true;
  ShowControls();
  _view->BeginRun();
  // The outcome is settled before the character moves; MoveChar shows the steps and acts on the
  // result.
  _run = Start(MoveChar(RunProgram(_view->GetPuzzle(), _program.Lines())));
}

Routine Board::MoveChar(RunResult run) {
  for (const WalkStep& step : run.steps) {
    _commandPanel.HighlightLine(step.line);
    co_await _view->TakeStep(step);
  }
  _commandPanel.HighlightLine(_program.Selected());

  if (run.outcome == Outcome::Win) {
    co_await WinAnimation();
  } else if (_guide) {
    Rewind();
  } else {
    co_await ShowErrorPanel(run);
  }
}

Routine Board::WinAnimation() {
  co_await Seconds(kWinPauseSeconds);
  if (_guide) {
    _guide->OpenTutorialPanel();
    // Cleared before ShowControls, which reads it for the cancel button. A tutorial win raises no
    // Answered.
    _executing = false;
    co_return ShowControls();
  }
  // _executing stays true after a real win, which keeps the board locked until EndPuzzle.
  CorrectAnswer = true;
  ResetLives();
  Answered.Raise(true);
}

Routine Board::ShowErrorPanel(RunResult run) {
  _errorPanel.Set("wall", run.outcome == Outcome::Wall);
  _tryAgainButton.SetInteractable(false);
  _errorPanel.Show();
  _view->ShowFailure(run);
  // With three hearts, the third attempt ends the puzzle. Try again then stays disabled, and no
  // flight is played.
  if (Attempts >= Lives::kCount) {
    // The end panel follows, and has the choice of another run.
    _liveHolder.ShowLives(Attempts);
    co_return Answered.Raise(false);
  }
  co_await _liveHolder.LoseLife(Attempts, _view->Character());
  // LoseLife leaves the character hidden. After a short run it returns to the start at once; after
  // a wall it stays away until Rewind.
  if (run.outcome == Outcome::Short) _view->PutCharacterOnStart();
  _tryAgainButton.SetInteractable(true);
}

void Board::CloseErrorPanel() {
  // While the routine runs, a heart is still being lost, so closing has to wait.
  if (!_view || _run.IsRunning()) return;
  Audio().Play("commandclick");
  _errorPanel.Hide();
  Rewind();
}

void Board::Rewind() {
  _view->Rewind();
  _executing = false;
  ShowControls();
}

}  // namespace brenzo

#include "tests/journeys/coding/CodingJourney.h"

#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/BrenzoVisualHintManager.h"
#include "tests/support/journey/HomeSteps.h"

namespace brenzo {

CodingJourney::CodingJourney() {
  BrenzoRewardSystem::RewardEvent.Subscribe(
      &listener, [this](const QString& id, float coins) { paid.append(QString("%1 %2").arg(id).arg(coins)); });
}

void CodingJourney::LaunchAtLevel(int level, bool withTutorial) {
  const std::string subtopic = withTutorial ? "" : "coding-level-" + std::to_string(level);
  family = LaunchToHome({.children = {{.subject = "prog", .level = level, .subtopic = subtopic}}});
  ui.Tap("HomePanel/PlayButton");
  ui.WaitUntilTappable("LevelMap/Level1");
}

void CodingJourney::BeginPack(int puzzles) {
  Rewards().StartShopQuestions("pack", puzzles, 2.0F * static_cast<float>(puzzles));
  ReachPuzzle();
}

void CodingJourney::ReachPuzzle() {
  ui.WaitFor("movechar");
  ui.WaitUntilTappable("TutorialButton");
}

Puzzle CodingJourney::CurrentPuzzle() {
  return std::get<Puzzle>(ReadPuzzle(*Questions().CurrentQuestion, BrenzoVisualHintManager::PathGrid()->path));
}

ProgramLines CodingJourney::Solution() {
  const Puzzle puzzle = CurrentPuzzle();
  ProgramLines lines;
  int heading = puzzle.StartHeading();
  for (std::size_t index = 1; index < puzzle.path.size(); ++index) {
    const auto leadsOn = [&](Command command) {
      return puzzle.path[index - 1] + StepTowards(HeadingAfter(command, heading)) == puzzle.path[index];
    };
    const std::vector<Command> commands = CommandsOf(puzzle.set);
    const Command command = *std::ranges::find_if(commands, leadsOn);
    heading = HeadingAfter(command, heading);
    if (puzzle.set == CommandSet::Repeat && !lines.empty() && lines.back().command == command) {
      ++lines.back().count;
    } else {
      lines.push_back({command});
    }
    if (IsTurn(command)) lines.push_back({Command::Forward});
  }
  return lines;
}

void CodingJourney::Enter(const ProgramLines& lines) {
  for (const auto& [command, count] : lines) {
    ui.Tap("CommandButtonsPanel/" + NameOf(command));
    if (ui.IsShowing("IndexPanel")) ui.Tap(QString("IndexPanel/Count%1").arg(count));
  }
}

void CodingJourney::Win(const ProgramLines& lines) {
  Enter(lines);
  Play();
  ui.WaitUntilGone("movechar");
}

void CodingJourney::AwaitLostLife() {
  ui.WaitFor("TryAgainButton");
  ui.Until([this] { return ui.Find("TryAgainButton").IsInteractable(); });
}

void CodingJourney::TryAgain() {
  AwaitLostLife();
  ui.Tap("TryAgainButton");
}

void CodingJourney::FailThreeTimes() {
  Enter({Solution().front()});
  for (int run = 1; run <= 3; ++run) {
    Play();
    if (run < 3) TryAgain();
  }
  ui.WaitFor("ProgEndPanel");
}

void CodingJourney::FollowHand() {
  constexpr int kMostTaps = 12;
  for (int tap = 0; tap < kMostTaps; ++tap) {
    const bool isLast = ui.IsShowing("TutorialPanel");
    const int runs = Count("CodingPlayBtn_Clk");
    ui.Wait(1);
    if (isLast || tap == 1) KeepShot(ui, isLast ? "coding-tutorial-done" : "coding-tutorial");
    const std::vector<ControlInfo> tree = ui.Tree();
    const auto fingertip = std::ranges::find(tree, ui.Find("TutorialHand/Fingertip"), &ControlInfo::node);
    ui.TapAt(fingertip->rectangle.center());
    if (isLast) return ui.WaitUntilGone("TutorialPanel");
    if (Count("CodingPlayBtn_Clk") > runs) ui.WaitFor("TutorialPanel");
  }
  throw DriverError("The hand does not lead to the tutorial's end");
}

QStringList CodingJourney::Lines() const {
  QStringList lines;
  while (const Node line = ui.Find("ConsoleView").TryFind(QString("Line%1").arg(lines.size() + 1)))
    lines.append(line.Get("text").toString());
  return lines;
}

int CodingJourney::LivesLeft() const {
  return static_cast<int>(std::ranges::count_if(ui.Find("LiveHolder").Children(), [](const Node& life) {
    return life.Has("lost") && !life.Get("lost").toBool();
  }));
}

}  // namespace brenzo

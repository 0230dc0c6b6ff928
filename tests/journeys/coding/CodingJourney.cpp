/*
 * Carries out the steps that the coding tests share, from launching and entering the game to
 * running, failing and reading a program. The larger steps are built from the smaller ones and
 * wait for the screen to settle, so they can be called one after another.
 */
#include "tests/journeys/coding/CodingJourney.h"

namespace brenzo {

CodingJourney::CodingJourney() {
  // Whole amounts print without decimals, so 2.0F gives "pack 2".
  BrenzoRewardSystem::RewardEvent.Subscribe(
      &listener, [this](const QString& id, float coins) { paid.append(QString("%1 %2").arg(id).arg(coins)); });
}

void CodingJourney::LaunchAtLevel(int level, bool withTutorial) {
  const std::string subtopic = withTutorial ? "" : "coding-level-" + std::to_string(level);
  family = LaunchToHome({.children = {{.subject = "prog", .level = level, .subtopic = subtopic}}});
  EnterGame();
}

void CodingJourney::EnterGame() {
  ui.Tap("HomePanel/PlayButton");
  ui.WaitUntilTappable("LevelMap/Level1");
}

void CodingJourney::BeginPack(int puzzles) {
  // Two coins a puzzle: a pack of 4 pays 8.
  Rewards().StartShopQuestions("pack", puzzles, 2.0F * static_cast<float>(puzzles));
  ReachPuzzle(ui);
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
  // Entered once, as the program outlasts each failed run. The puzzle must need more than this one
  // line.
  Enter({ShortestProgram().front()});
  for (int run = 1; run <= 3; ++run) {
    Play();
    // The third failure brings up ProgEndPanel instead.
    if (run < 3) TryAgain();
  }
  ui.WaitFor("ProgEndPanel");
}

QStringList CodingJourney::Lines() const {
  QStringList lines;
  // Counts up from Line1 and stops at the first number without a line.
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

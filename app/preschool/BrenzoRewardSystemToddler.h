#pragma once

#include <vector>

#include "app/preschool/QuestionSteps.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"

namespace brenzo {

class TracingGame;

// Turns a compulsory series into a visit to the tracing game. A visit ends with one RewardEvent of 0.
class BrenzoRewardSystemToddler : public BrenzoRewardSystem {
 public:
  explicit BrenzoRewardSystemToddler(Node rewardPanel) : BrenzoRewardSystem(std::move(rewardPanel)) {}

  // Null unless the live reward controller is this one.
  static BrenzoRewardSystemToddler* Current() { return dynamic_cast<BrenzoRewardSystemToddler*>(Instance()); }

  void ShowPreschoolMenu(const QString& rewardID) override;
  // Covers the screen for a moment while an album opens. The tracing screens hide the host game while they show.
  void HandleAllOtherCanvases();
  // Ends the visit in a few seconds, unless BackToGameStop comes first.
  void BackToGame();
  void BackToGameStop() { _pendingReturn.Stop(); }
  // What a reward ends with: BackToGame, except that a child who came by the learning button stays.
  static void ReturnAfterReward();

  // ---- The home controls. Only the first one leaves, so the game calls it after each of the others.

  void BackToTheGameBtnClick(bool isMainScreen);
  void HomeBtnClickFromLevelScreen();
  void HomeBtnClick();

  void ContinueQuestions() override { preschool::RefuseQuestionStep("ContinueQuestions"); }
  void GiveUp() override { preschool::RefuseQuestionStep("GiveUp"); }
  void AnsweredQuestion(bool, bool) override { preschool::RefuseQuestionStep("AnsweredQuestion"); }
  void GoToNextQuestion() override { preschool::RefuseQuestionStep("GoToNextQuestion"); }
  void AllQuestionsCompleted() override { preschool::RefuseQuestionStep("AllQuestionsCompleted"); }
  QString GetCollectedText(bool largeFont) const override;

 protected:
  void OnHidden() override;

 private:
  void LoadGame();
  void MainGameNow();
  void EndVisit();
  void HideCanvas(const Node& canvas);
  void RestoreCanvases();

  Node _preschoolPanel;
  // Loaded for the first visit; it goes with the panel.
  TracingGame* _game = nullptr;
  std::vector<Node> _hiddenCanvases;
  // The home screen and the other menus, below the faded canvas.
  std::shared_ptr<void> _menusHidden;
  RoutineHandle _openingAlbum;
  RoutineHandle _pendingReturn;
  RoutineHandle _ending;
};

}  // namespace brenzo

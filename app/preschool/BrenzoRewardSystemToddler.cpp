#include "app/preschool/BrenzoRewardSystemToddler.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/host-games/HostedGames.h"
#include "app/host-games/TracingGame.h"
#include "app/preschool/BrenzoQuestionsToddler.h"
#include "app/preschool/menu/TracingSceneManager.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/scene/Layers.h"

namespace brenzo {
namespace {

constexpr double kAlbumOverlaySeconds = 0.5;
constexpr double kReturnDelaySeconds = 5;
constexpr double kEndingSeconds = 1.5;

// Fading it, and not hiding it, lets the screens on it go on as if nothing had happened.
void SetCanvasShown(const Node& canvas, bool shown) {
  canvas.SetOpacity(shown ? 1 : 0);
  canvas.SetInteractable(shown);
}

bool AreLettersSelected() { return Frame().ToddlerSubSubject == BrenzoQuestionsToddler::kLetters; }

}  // namespace

void BrenzoRewardSystemToddler::ShowPreschoolMenu(const QString& rewardID) {
  if (_ending.IsRunning()) EndVisit();
  if (!_game) LoadGame();
  if (!_game) return GiveReward(rewardID, 0);

  _rewardId = rewardID;
  HideCanvas(LearningCanvas());
  // What moves there by itself would still ask for frames, faded out or not; this controller is on another layer.
  _menusHidden = HideLayer(Layer::MenuPanels);
  BrenzoQuestionsToddler::SetSubSubjectTransform(*_game);
  LearningUI().Toggle(true);
  _preschoolPanel.Show();
  if (auto* scenes = TracingSceneManager::Instance()) scenes->OpenMainMenu();
  BrenzoQuestionsToddler::SetTracingCharacter(*_game);
  Analytics().LogBrenzoEvent(EventName::LearningScreen_reached);
}

void BrenzoRewardSystemToddler::LoadGame() {
  if (!Games().loadTracingGame) return;
  // Over the host game and off the learning canvas, and so still below the overlay and the pop-ups. Its screens
  // cover the host game, and hide it meanwhile.
  _preschoolPanel = Node::Load("app/preschool/PreschoolPanel.qml", LayerNode(Layer::LearningGame));
  _game = Games().loadTracingGame(_preschoolPanel);
}

void BrenzoRewardSystemToddler::HandleAllOtherCanvases() {
  WorkingScreen().ShowFrozen();
  _openingAlbum.Stop();
  // The learning canvas has been faded since the menu opened, and the tracing screens hide the host game while they
  // show: only they are left once the overlay goes.
  _openingAlbum = After(kAlbumOverlaySeconds, [] { WorkingScreen().Release(); });
}

void BrenzoRewardSystemToddler::BackToGame() {
  BackToGameStop();
  _pendingReturn = After(kReturnDelaySeconds, [this] { MainGameNow(); });
}

void BrenzoRewardSystemToddler::ReturnAfterReward() {
  const auto* home = BrenzoHomeGameScreen::Instance();
  if (home && home->IsLearningButtonCliked()) return;
  if (auto* visit = Current()) visit->BackToGame();
}

void BrenzoRewardSystemToddler::BackToTheGameBtnClick(bool isMainScreen) {
  MainGameNow();
  if (isMainScreen) {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LearningScreen);
    Analytics().LogBrenzoEvent(EventName::PreschoolLearnScreen_Home_Btn_Clk);
  }
  CloseLearningUI();
  BackToGameStop();
}

void BrenzoRewardSystemToddler::HomeBtnClickFromLevelScreen() {
  if (AreLettersSelected()) {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::PreschoolLetterLevelScreen);
    Analytics().LogBrenzoEvent(EventName::PreschoolLetterLevelScreen_Home_Btn_Clk);
  } else {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::PreschoolNumberLevelScreen);
    Analytics().LogBrenzoEvent(EventName::PreschoolNumSelScreen_Home_Btn_Clk);
  }
}

void BrenzoRewardSystemToddler::HomeBtnClick() {
  if (!_game) return;
  if (AreLettersSelected()) {
    _game->DestroyCurrentShape();
    Analytics().LogBrenzoEvent(EventName::LetterTracingScreen_Home_Btn_Clk);
  } else {
    Analytics().LogBrenzoEvent(EventName::NumberTracingScreen_Home_Btn_Clk);
  }
  _game->ResetProgress();
}

void BrenzoRewardSystemToddler::MainGameNow() {
  if (!_preschoolPanel.IsVisible()) return;
  _openingAlbum.Stop();
  _preschoolPanel.Hide();
  // The host game shows again with the panel gone, and the rest comes back now too, or the window would be empty
  // behind the overlay.
  RestoreCanvases();
  WorkingScreen().ShowFrozen();
  _game->DestroyCurrentShape();
  _game->ResetProgress();
  if (auto* scenes = TracingSceneManager::Instance()) scenes->CloseAllScene();
  _ending = After(kEndingSeconds, [this] { EndVisit(); });
}

void BrenzoRewardSystemToddler::EndVisit() {
  _ending.Stop();
  WorkingScreen().Release();
  CloseLearningUI();
  GiveReward(_rewardId, 0);
}

// A reset or a change of subject may take the controller away in the middle of a visit.
void BrenzoRewardSystemToddler::OnHidden() {
  if (!Root().IsBeingDestroyed()) return;
  if (_openingAlbum.IsRunning() || _ending.IsRunning()) WorkingScreen().Release();
  StopRoutines();
  RestoreCanvases();
  _game = nullptr;
  _preschoolPanel.Destroy();
}

void BrenzoRewardSystemToddler::HideCanvas(const Node& canvas) {
  SetCanvasShown(canvas, false);
  _hiddenCanvases.push_back(canvas);
}

void BrenzoRewardSystemToddler::RestoreCanvases() {
  for (const Node& canvas : std::exchange(_hiddenCanvases, {})) SetCanvasShown(canvas, true);
  _menusHidden.reset();
}

QString BrenzoRewardSystemToddler::GetCollectedText(bool) const {
  preschool::RefuseQuestionStep("GetCollectedText");
  return {};
}

}  // namespace brenzo

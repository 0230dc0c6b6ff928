#include "app/frame/panels/PanelSet.h"

#include "app/accounts/guest/BrenzoUpdateUser.h"
#include "app/accounts/onboarding/DynamicOnBoardingManager.h"
#include "app/accounts/password/PasswordChecker.h"
#include "app/accounts/players/BrenzoPickPlayer.h"
#include "app/accounts/players/BrenzoPlayerCreator.h"
#include "app/accounts/sign-in/BrenzoRegistration.h"
#include "app/coding/BrenzoQuestionsProg.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/promotion/BrenzoCrossPromotion.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/preschool/BrenzoQuestionsToddler.h"
#include "app/questions/math/BrenzoQuestionsMath.h"
#include "app/questions/shop/BrenzoShop.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace brenzo {
namespace {

// The main menu's screens, back to front. Each starts hidden.
Node CreateMainMenu() {
  const Node menu = Node::Load("app/frame/panels/MainMenuPanel.qml", LayerNode(Layer::MenuPanels));
  auto* home = Create<BrenzoHomeGameScreen>(menu);
  Create<BrenzoCrossPromotion>(menu);
  Create<BrenzoShop>(menu);
  Create<BrenzoMathlab>(menu, *home);
  Create<BrenzoUpdateUser>(menu);
  Create<BrenzoPickPlayer>(menu);
  Create<BrenzoPlayerCreator>(menu);
  Create<PasswordChecker>(menu);
  return menu;
}

Node CreateQuestions(SubjectType type) {
  const Node layer = LayerNode(Layer::QuestionPanels);
  switch (type) {
    case SubjectType::Math:
      return Create<BrenzoQuestionsMath>(layer)->Root();
    case SubjectType::Programming:
      return Create<BrenzoQuestionsProg>(layer)->Root();
    case SubjectType::PreSchool:
      return Create<BrenzoQuestionsToddler>(layer)->Root();
  }
  return {};
}

}  // namespace

void PanelSet::SetBackgroundVisible(bool visible) {
  if (!_background) {
    _background = Node::Load("app/frame/splash/SplashBackground.qml", LayerNode(Layer::SplashBackground));
    // The logo alone reaches the screen sooner.
    FirstPicture().Then(this, [this](bool) { _background.Set("scenery", "sky"); });
  }
  _background.SetVisible(visible);
}

void PanelSet::LoadOnboardingPanels() {
  if (!DynamicOnBoardingManager::Instance()) Create<DynamicOnBoardingManager>(LayerNode(Layer::MenuPanels));
}

void PanelSet::LoadDefaultRegistrationPanels() {
  const Action showMathlab = [this] { LoadMainMenuShowMathlab(); };
  LoadRegistrationPanels(false, showMathlab, showMathlab, showMathlab);
}

void PanelSet::LoadRegistrationPanels(bool hideInitScreen, Action onLoginUser, Action onRegisterNewUser,
                                      Action onUpdateUser) {
  BrenzoRegistration::Completion() = {std::move(onLoginUser), std::move(onRegisterNewUser), std::move(onUpdateUser)};
  if (!_registration || _registration.IsBeingDestroyed()) {
    auto* registration = Create<BrenzoRegistration>(LayerNode(Layer::MenuPanels));
    if (hideInitScreen) registration->HideInitialScreen();
    _registration = registration->Root();
  }
  _registration.BringToFront();
  if (haveNotUpdatedTokens) ShowLogin();
}

void PanelSet::ShowLogin() {
  bool fromEmailPage = false;
  if (auto* onboarding = DynamicOnBoardingManager::Instance()) {
    onboarding->CanvasLandSize();
    onboarding->HandleOnBoardingPanel(false);
    fromEmailPage = onboarding->CurrentScreenName() == DynamicOnBoardingConstant::SIGNUPEMAIL;
  }
  if (fromEmailPage) {
    Analytics().LogOnBoardingBrenzoEvent(EventName::EnterEmail_loginClk);
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::EnterEmailScreen);
  } else {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::GetStartedScreen);
    Analytics().LogOnBoardingBrenzoEvent(EventName::GetStarted_alreadyRegisteredClk);
  }
  if (auto* registration = BrenzoRegistration::Instance()) registration->GoToLoginScreen();
}

void PanelSet::LoadMainMenuPanels() {
  if (!HasMainMenu()) _mainMenu = CreateMainMenu();
  SetBackgroundVisible(false);
  UnloadRegistrationPanels();
}

void PanelSet::LoadMainMenuShowCreatePlayer(Action loginWithNewPlayer, Action finishedDownloadingSubtopics) {
  if (!HasMainMenu()) LoadMainMenuPanels();
  BrenzoPlayerCreator::Instance()->ShowCreatePlayerScreen(std::move(loginWithNewPlayer),
                                                          std::move(finishedDownloadingSubtopics));
}

void PanelSet::LoadMainMenuShowPickPlayer(bool cameFromMathlab, Action loginWithNewPlayer,
                                          Action finishedDownloadingSubtopics) {
  if (!HasMainMenu()) LoadMainMenuPanels();
  BrenzoPickPlayer::Instance()->ShowPickPlayerPanel(cameFromMathlab, std::move(loginWithNewPlayer),
                                                    std::move(finishedDownloadingSubtopics));
}

void PanelSet::LoadMainMenuShowMathlab() {
  if (HasMainMenu()) {
    BrenzoPlayerCreator::Instance()->HidePanel();
    BrenzoPickPlayer::Instance()->HidePanel();
  } else {
    LoadMainMenuPanels();
  }
  BrenzoMathlab::Instance()->ShowLoadScreenForMathlab();
}

void PanelSet::LoadQuestionsPanel(SubjectType type) {
  const BrenzoQuestionsBase* live = BrenzoQuestionsBase::Instance();
  if (_questions && !_questions.IsBeingDestroyed() && live && live->GetSubjectType() == type) return;
  DestroyandLoadQuestionsPanel(type);
}

void PanelSet::DestroyandLoadQuestionsPanel(SubjectType type) {
  DestroyQuestionsPanel();
  CreateQuestionPanel(type);
}

void PanelSet::DestroyQuestionsPanel() {
  _creatingQuestions.Stop();
  _questions.Destroy();
}

void PanelSet::CreateQuestionPanel(SubjectType type) {
  // By then the old panel's controllers are gone.
  _creatingQuestions = AtEndOfFrame([this, type] { _questions = CreateQuestions(type); });
}

void PanelSet::DestroySignedInPanels() {
  DestroyQuestionsPanel();
  _mainMenu.Destroy();
  _sameNameQuestion.Hide();
  SetBackgroundVisible(true);
  LearningUI().Toggle(true);
}

void PanelSet::ShowSameNameQuestion() {
  if (!_sameNameQuestion) {
    _sameNameQuestion = Node::Load("app/frame/panels/SameNameMessegeScreen.qml", LayerNode(Layer::Gate));
    _sameNameQuestion.Find<Button>("YesButton").OnClick(this, &PanelSet::SameNameYes);
    _sameNameQuestion.Find<Button>("NoButton").OnClick(this, &PanelSet::SameNameNo);
  }
  _sameNameQuestion.Show();
}

void PanelSet::SameNameYes() {
  Analytics().LogBrenzoEvent(EventName::SameNameScreen_YesBtnClk);
  AllowSameName = true;
  _sameNameQuestion.Hide();
  if (auto* editor = BrenzoPlayerCreator::Instance()) editor->RegisterPlayer();
}

void PanelSet::SameNameNo() {
  Analytics().LogBrenzoEvent(EventName::SameNameScreen_NoBtnClk);
  AllowSameName = false;
  _sameNameQuestion.Hide();
}

}  // namespace brenzo

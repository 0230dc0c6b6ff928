/*
 * Makes, reuses and removes the app's large panels. The main menu starts with its home screen and
 * a set of places, and MenuScreen fills a place when its screen is first needed. Loading the menu
 * hides the background and removes registration; destroying the signed-in panels brings the
 * background back. A question panel is replaced in two steps, with the old one destroyed at once
 * and the new one made at the end of the frame.
 */
#include "app/frame/panels/PanelSet.h"

#include <algorithm>
#include <array>
#include <type_traits>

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

// The screens of the main menu that are made on first use, back to front over the home screen. Each has its place
// from the start, as the stage has its layers, so one made late lies where it always did, and one that brought itself
// to the front earlier stays there. Each starts hidden.
template <class... Screens>
struct ScreenOrder {
  static constexpr int kCount = sizeof...(Screens);

  // Finds a screen's position in the list at compile time: BrenzoShop gives 1, PasswordChecker 6.
  // A type that is missing or listed twice does not compile.
  template <class Screen>
  static constexpr int IndexOf() {
    constexpr std::array matches{std::is_same_v<Screen, Screens>...};
    static_assert(std::ranges::count(matches, true) == 1, "a main menu's screen has one place");
    return static_cast<int>(std::ranges::find(matches, true) - matches.begin());
  }
};

using MenuScreens = ScreenOrder<BrenzoCrossPromotion, BrenzoShop, BrenzoMathlab, BrenzoUpdateUser, BrenzoPickPlayer,
                                BrenzoPlayerCreator, PasswordChecker>;

Node CreateMainMenu(std::vector<Node>& screenPlaces) {
  const Node menu = Node::Load("app/frame/panels/MainMenuPanel.qml", LayerNode(Layer::MenuPanels));
  Create<BrenzoHomeGameScreen>(menu);
  // An earlier menu's places went with it, so the list must be emptied first, or the indices would
  // lead to the old nodes.
  screenPlaces.clear();
  for (int place = 0; place < MenuScreens::kCount; ++place) {
    screenPlaces.push_back(Node::Load("app/frame/panels/MenuScreenPlace.qml", menu));
  }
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
  // The actions are replaced on every call, even when the panels exist already, so the latest
  // caller's are the ones in force. `hideInitScreen` counts only when the panels are made.
  BrenzoRegistration::Completion() = {std::move(onLoginUser), std::move(onRegisterNewUser), std::move(onUpdateUser)};
  if (!_registration || _registration.IsBeingDestroyed()) {
    auto* registration = Create<BrenzoRegistration>(LayerNode(Layer::MenuPanels));
    if (hideInitScreen) registration->HideInitialScreen();
    _registration = registration->Root();
  }
  _registration.BringToFront();
  // The flag stays set here: StartUp calls ShowLogin again once the onboarding is shown, and
  // clears it after that.
  if (haveNotUpdatedTokens) ShowLogin();
}

void PanelSet::ShowLogin() {
  auto* registration = BrenzoRegistration::Instance();
  // After a reset the sign-in screen opens with the registration panels, and the onboarding that starts behind it
  // later only has to be put away again: the screen is not reached a second time.
  const bool alreadyOpen = registration && registration->IsSignInShowing();
  bool fromEmailPage = false;
  if (auto* onboarding = DynamicOnBoardingManager::Instance()) {
    onboarding->CanvasLandSize();
    onboarding->HandleOnBoardingPanel(false);
    fromEmailPage = onboarding->CurrentScreenName() == DynamicOnBoardingConstant::SIGNUPEMAIL;
  }
  if (alreadyOpen) return;
  if (fromEmailPage) {
    Analytics().LogOnBoardingBrenzoEvent(EventName::EnterEmail_loginClk);
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::EnterEmailScreen);
  } else {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::GetStartedScreen);
    Analytics().LogOnBoardingBrenzoEvent(EventName::GetStarted_alreadyRegisteredClk);
  }
  if (registration) registration->GoToLoginScreen();
}

void PanelSet::LoadMainMenuPanels() {
  if (!HasMainMenu()) _mainMenu = CreateMainMenu(_screenPlaces);
  SetBackgroundVisible(false);
  UnloadRegistrationPanels();
}

void PanelSet::LoadMainMenuShowCreatePlayer(Action loginWithNewPlayer, Action finishedDownloadingSubtopics) {
  if (!HasMainMenu()) LoadMainMenuPanels();
  // MenuScreen gives null only without a main menu, and the line above has made one, so the result
  // needs no test.
  MenuScreen<BrenzoPlayerCreator>()->ShowCreatePlayerScreen(std::move(loginWithNewPlayer),
                                                            std::move(finishedDownloadingSubtopics));
}

void PanelSet::LoadMainMenuShowPickPlayer(bool cameFromMathlab, Action loginWithNewPlayer,
                                          Action finishedDownloadingSubtopics) {
  if (!HasMainMenu()) LoadMainMenuPanels();
  MenuScreen<BrenzoPickPlayer>()->ShowPickPlayerPanel(cameFromMathlab, std::move(loginWithNewPlayer),
                                                      std::move(finishedDownloadingSubtopics));
}

void PanelSet::LoadMainMenuShowMathlab() {
  if (HasMainMenu()) {
    // Instance() is asked instead of MenuScreen, which would make an editor or a picker just to
    // hide it.
    if (auto* editor = BrenzoPlayerCreator::Instance()) editor->HidePanel();
    if (auto* picker = BrenzoPickPlayer::Instance()) picker->HidePanel();
  } else {
    LoadMainMenuPanels();
  }
  BrenzoMathlab::ShowLoadScreenForMathlab();
}

// Reuses the live screen unless it is on its way out, for instance with an earlier menu, and
// otherwise makes one in its own place: BrenzoPickPlayer has index 4 and goes under
// _screenPlaces[4]. CreateMainMenu makes one place for each listed screen, so at() finds it.
template <class Screen>
Screen* PanelSet::MenuScreen() {
  if (!HasMainMenu()) return nullptr;
  if (Screen* live = Screen::Instance(); live && !live->Root().IsBeingDestroyed()) return live;
  return Create<Screen>(_screenPlaces.at(MenuScreens::IndexOf<Screen>()));
}

// The template's body is visible only in this source file, so the types that other files ask for
// are instantiated here. A screen added to MenuScreens needs a line here too, or its callers
// elsewhere do not link.
template BrenzoCrossPromotion* PanelSet::MenuScreen();
template BrenzoShop* PanelSet::MenuScreen();
template BrenzoMathlab* PanelSet::MenuScreen();
template BrenzoUpdateUser* PanelSet::MenuScreen();
template BrenzoPickPlayer* PanelSet::MenuScreen();
template BrenzoPlayerCreator* PanelSet::MenuScreen();
template PasswordChecker* PanelSet::MenuScreen();

// Keeps the panel only if its node lives and its controller serves the same subject. While a
// creation is still pending there is no such panel, so a second call in the same frame starts
// over, and only the last subject asked for is made.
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
  // Without this, a creation still waiting for the end of the frame would bring up a panel that
  // was just sent away.
  _creatingQuestions.Stop();
  _questions.Destroy();
}

void PanelSet::CreateQuestionPanel(SubjectType type) {
  // By then the old panel's controllers are gone.
  _creatingQuestions = AtEndOfFrame([this, type] { _questions = CreateQuestions(type); });
}

void PanelSet::DestroySignedInPanels() {
  DestroyQuestionsPanel();
  // The nodes in _screenPlaces stay behind, but MenuScreen does not reach them until a new menu
  // has replaced them.
  _mainMenu.Destroy();
  // The question lies on the gate layer, not under the menu, so it does not go with the menu.
  _sameNameQuestion.Hide();
  SetBackgroundVisible(true);
  LearningUI().Toggle(true);
}

void PanelSet::ShowSameNameQuestion() {
  // Made once and afterwards only hidden and shown, so each button is wired a single time.
  if (!_sameNameQuestion) {
    _sameNameQuestion = Node::Load("app/frame/panels/SameNameMessegeScreen.qml", LayerNode(Layer::Gate));
    _sameNameQuestion.Find<Button>("YesButton").OnClick(this, &PanelSet::SameNameYes);
    _sameNameQuestion.Find<Button>("NoButton").OnClick(this, &PanelSet::SameNameNo);
  }
  _sameNameQuestion.Show();
}

void PanelSet::SameNameYes() {
  Analytics().LogBrenzoEvent(EventName::SameNameScreen_YesBtnClk);
  // The answer is stored before the editor registers the player. If the editor is gone, the flag
  // is all that remains of the yes.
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

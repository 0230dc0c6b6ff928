/*
 * Runs the first-run flow from the first page to a registered account. OnCreate builds the pages
 * in their order, and ShowOnBoarding opens one of them by the page name kept in the preferences.
 * The pages then turn among themselves and report back through SetCurrentPage and ShowProgress, so
 * _currentPage is the state they share. StartNow sends the registration, and its success leads
 * through CreatePlayer, or straight, to FinishOnboarding. That raises OnBoardingCompletedAction,
 * on which the manager closes itself and the pages drop their cards.
 */
#include "app/accounts/onboarding/DynamicOnBoardingManager.h"

#include "app/accounts/forms/Forms.h"
#include "app/accounts/onboarding/DynamicOnBoardingEmail.h"
#include "app/accounts/players/PlayerBodies.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/attribution/BrenzoVantor.h"
#include "app/services/localisation/LocalisationHandler.h"

namespace brenzo {
namespace {

using namespace BrenzoPlayerPrefs;
using namespace DynamicOnBoardingConstant;

constexpr QSizeF kLandscapeResolution(2340, 1080);
constexpr double kLandscapeMatch = 0.6;

}  // namespace

DynamicOnBoardingManager::DynamicOnBoardingManager(const Node& parent)
    : Component("app/accounts/onboarding/DynamicOnBoardingManager.qml", parent) {}

// The subject and email pages are also kept under their own types, because the manager calls
// methods on them that the base class lacks. The length of the list is the full length of the
// progress bar, so adding a page here changes every fraction that ShowProgress computes.
void DynamicOnBoardingManager::OnCreate() {
  _subjectPage = Create<DynamicOnBoardingSubject>(*this);
  _emailPage = Create<DynamicOnBoardingEmail>(*this);
  _dynamicOnBoardingPanels = {Create<DynamicOnBoardingGetStarted>(*this), Create<DynamicOnBoardingPickGrade>(*this),
                              Create<DynamicOnBoardingSelectInterest>(*this), _subjectPage, _emailPage};
  _topBanner.Find<Button>("BackButton").OnClick(this, [this] {
    if (_currentPage) _currentPage->OnClickBack();
  });
  // Closing hangs on the event and not on FinishOnboarding, so the flow also goes away when other
  // code raises it. The flag it carries is ignored.
  Frame().OnBoardingCompletedAction.Subscribe(this, [this](bool) { Close(); });
}

void DynamicOnBoardingManager::ShowOnBoarding() {
  Close();
  Root().Show();
  Frame().videoUrl = Sdk().OnboardingVideoURL();
  // Page gives null for a name that matches no page, which covers both a first run with nothing
  // saved and a saved name that is no longer used. Either way the flow starts at the first page.
  DynamicOnBoardingPanels* saved = Page(GetStringPrefs(SAVEDONBOARDINGPANEL));
  if (!saved) {
    Page(GETSTARTED)->HandleScreens(true);
    LogVisitorEvent(EventName::GetStarted_reached);
    return;
  }
  // A reopened page does not count as completed: page 3 of 5 fills the bar to 2/5, or 0.4.
  // FillTopBar also shows the banner, so it has to run before HandleOnBoardingPanel, which hides
  // the banner again if the saved page is the first.
  saved->FillTopBar(saved->panelNumber - 1);
  _currentPage = saved;
  HandleOnBoardingPanel(true);
  _subjectPage->HandleSubjectToShow();
  _onBoardingStarted = true;
}

void DynamicOnBoardingManager::HandleOnBoardingPanel(bool value) {
  // Close runs at the start of ShowOnBoarding, when there may be no page yet.
  if (!_currentPage) return;
  _currentPage->HandleScreens(value);
  _topBanner.SetVisible(value && _currentPage->panelName != GETSTARTED);
}

void DynamicOnBoardingManager::CanvasLandSize() {
  if (Frame().IsPortraitMode()) return;
  Root().As<ScaledCanvas>().SetReferenceResolution(kLandscapeResolution);
  Root().As<ScaledCanvas>().SetMatch(kLandscapeMatch);
}

DynamicOnBoardingPanels* DynamicOnBoardingManager::Page(const QString& name) const {
  for (DynamicOnBoardingPanels* page : _dynamicOnBoardingPanels) {
    if (page->panelName == name) return page;
  }
  return nullptr;
}

void DynamicOnBoardingManager::ShowProgress(int completedPages) {
  _topBanner.Show();
  // The cast keeps the fraction: 3 of 5 pages gives 0.6, where whole-number division would give 0.
  _topBarFill.SetProgress(completedPages / static_cast<double>(_dynamicOnBoardingPanels.size()));
}

// The address is read from the preferences, so it must be stored there before this is called. The
// body always reports the terms as confirmed, so call it only after they have been accepted.
void DynamicOnBoardingManager::StartNow() {
  CanvasLandSize();
  WorkingScreen().ShowFrozen();
  // Set before the request goes out, so that it already holds when the success handler runs.
  // OnFailureRegister sets it back to 0.
  SavePrefs(BrenzoConstants::CAMEFROMPLANSCREEN, 1);
  const BrenzoUserAPIBodyDTO body{.email = GetStringPrefs(PlayersEmail),
                                  .language = Sdk().ConvertedCurrLang(),
                                  .locale = BrenzoConstants::LOCALE_WITHOUT_FALLBACK(),
                                  .game = AppSession::GameName(),
                                  .sdk_version = AppSession::kSdkVersion,
                                  .terms_confirmed = 1,
                                  .onboarding_collection_id = Localise("Onboarding_Settings_OnboardingCollections")};
  Sdk()
      .Create(SdkEntities::USER, body)
      .OnSuccess(this, [this] { OnSuccessRegister(); })
      .OnFailure(this, [this](const Failure& failure) { OnFailureRegister(failure); });
}

void DynamicOnBoardingManager::OnSuccessRegister() {
  HandleOnBoardingPanel(false);
  Account().SaveValueInAppGroupsFolder();
  Account().UserLogInEvent(false);
  Analytics().LogBrenzoEvent(EventName::RegistrationSuccess);
  // Without a default child, the home screen's name entry makes the first one.
  Sdk().CanCreateDefaultPlayer() ? CreatePlayer() : FinishOnboarding();
  // This and the next call do not wait for the default child, whose request may still be under
  // way.
  Frame().DynamicOnboardingCompleted();
  Vantor().SendDynamicLinkData(QString::number(Account().UserID()));
}

void DynamicOnBoardingManager::OnFailureRegister(const Failure& failure) {
  SavePrefs(BrenzoConstants::CAMEFROMPLANSCREEN, 0);
  // Only answers that refuse the registration itself are logged as failed. Other failures, such as
  // a lost connection, just get the notice.
  if (failure.IsBadRequest() || failure.IsUnauthorised()) {
    LogVisitorEvent(EventName::RegistrationFailed, {{"response_code", failure.status}});
  }
  ShowFailNotice(failure);
}

void DynamicOnBoardingManager::CreatePlayer() {
  BrenzoPlayerCreateBody body = NewPlayerBody();
  body.nickname = "DefaultPlayer";
  body.gender = "female";
  body.grade = GetIntPrefs(BrenzoConstants::SELECTEDGRADENO);
  // The stored text is turned into a subject type and back, so the body carries the spelling that
  // Subject itself uses for that type.
  body.subject =
      Subject::GetStringFromSubjectType(Subject::GetSubjectType(GetStringPrefs(BrenzoConstants::GENERIC_SUBJECT)));
  body.avatar_name = "Emma";
  body.language = LocalisationHandler::GetLanguageString().toLower();

  // The body is captured by value because the request can be sent again after this method has
  // returned. The handler in here logs each failed attempt, while the one on SendAuthorised below
  // deals with the final outcome.
  const auto send = [this, body](const QString& token) {
    return Sdk().CreatePlayer(token, body).OnFailure(this, [](const Failure& failure) {
      LogVisitorEvent(EventName::DefaultPlayer_Failure, {{"response_code", failure.status}, {"default_player", true}});
    });
  };
  SendAuthorised(this, send)
      .OnSuccess(this, [this] { OnSuccessPlayerCretaed(); })
      .OnFailure(this, [this](const Failure&) { FinishOnboarding(); });
}

void DynamicOnBoardingManager::OnSuccessPlayerCretaed() {
  Account().UserLogInEvent(true);
  Account().SuccessPlayerRelatedEvent(EventName::DefaultPlayer_Created, true, true);
  SavePrefs(BrenzoConstants::DEFAULT_PLAYER, 1);
  FinishOnboarding();
}

void DynamicOnBoardingManager::FinishOnboarding() {
  _emailPage->OffToggleButtton();
  // Raised before the home screen is shown, so the pages are closed and their cards destroyed by
  // the time it appears.
  Frame().OnBoardingCompletedAction.Raise(true);
  WorkingScreen().ToggleWorkingScreen(true);
  Frame().ShowHomeAfterOnboarding();
}

void DynamicOnBoardingManager::Close() {
  // HandleScreens makes its page the current one even when hiding it, so _currentPage can only be
  // cleared after this call.
  HandleOnBoardingPanel(false);
  _currentPage = nullptr;
  Root().Hide();
}

}  // namespace brenzo

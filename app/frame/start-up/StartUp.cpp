/*
 * Runs the launch as a chain in which one reply starts the next step: server status, backend
 * health, locale, and then the configuration, the splash video and the texts side by side. After
 * the splash, the permission step leads to the version check. LoadStoredAccount later sends the
 * user down the returning or the onboarding route. Failures that stop the chain are reported to
 * the user, while those of the configuration and the texts are only logged.
 */
#include "app/frame/start-up/StartUp.h"

#include <QUuid>

#include "app/accounts/gate/BrenzoParentalControl.h"
#include "app/accounts/gate/BrenzoTerms.h"
#include "app/accounts/onboarding/DynamicOnBoardingManager.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/Scenes.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoErrorView.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/frame/splash/BrenzoSplashScreen.h"
#include "app/home/rating/RatingPrompts.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/Services.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/device/Device.h"
#include "engine/scene/Layers.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/core/RecordJson.h"
#include "sdk/core/records/ConfigurationRecords.h"
#include "sdk/manager/facades/SetupInterface.h"

namespace brenzo {
namespace {

// Time for the onboarding pages to fetch their pictures.
constexpr double kOnboardingDelaySeconds = 3;

// Takes the message in the current language, then the en_us one, then the connection advice. With
// SV current and `sv` empty, the loop finds nothing and `en_us` is shown.
QString MaintenanceMessage(const ServerStatus& status) {
  using enum DeviceLanguage;
  const std::pair<DeviceLanguage, const QString&> translations[] = {
      {EN_GB, status.en_gb}, {SV, status.sv}, {NB, status.nb}, {DA, status.da}, {ES, status.es}, {NL, status.nl}};
  for (const auto& [language, message] : translations) {
    if (language == LocalisationHandler::GetLanguage() && !message.isEmpty()) return message;
  }
  return status.en_us.isEmpty() ? kConnectionAdvice : status.en_us;
}

// Only the pointer is captured, and it is read when the failure arrives, so `step` must outlive
// the request, as a string literal does.
auto Reporter(const char* step) {
  return [step](const Failure& failure) { ReportFailure(step, failure); };
}

auto Logger(const char* step) {
  return [step](const Failure& failure) { LogFailure(step, failure); };
}

}  // namespace

void StartUp::Begin() { Start(Run()); }

Routine StartUp::Run() {
  co_await FirstPicture();
  Create<BrenzoErrorView>();
  Create<BrenzoWorkingScreen>();
  // BrenzoSDKVerifyVersion uses this one's Instance() without a null test, so it has to exist
  // before the requests below start the chain.
  Create<BrenzoParentalControl>(LayerNode(Layer::Gate));
  Create<BrenzoTerms>(LayerNode(Layer::Gate));
  StartServices();
  SetupBrenzo();
  WatchConnectivity();
  if (HasInternetConnection()) {
    Sdk()
        .BackendServerStatus()
        .OnSuccess(this, [this](const QString& reply) { OnServerStatus(reply); })
        .OnFailure(this, Reporter("BackendServerStatus"));
  }
  Sdk().SetRunningPlatform(_frame.GetCurrentPlatform());
}

void StartUp::SetupBrenzo() {
  const BrenzoSettings& settings = _frame.GetBrenzoSettings();
  SetupInterface::Setup(settings.TestServerEnabled, settings.LocalHost, settings.BrenzoGameName,
                        settings.BrenzoAccountName, settings.BrenzoAccountPassword, settings.BrenzoLogLevel);
}

void StartUp::WatchConnectivity() {
  ThisDevice().ReachabilityChanged.Subscribe(this, [](bool reachable) {
    if (reachable) return;
    Audio().Play("generalError");
    BrenzoError::ThrowBrenzoError("Please check your internet connection.", "No internet connection found", false);
  });
}

void StartUp::OnServerStatus(const QString& reply) {
  // A reply that cannot be read becomes a default status and goes through the same test as any
  // other. Case does not matter there: "Online" passes.
  const ServerStatus status = ReadRecord<ServerStatus>(reply, JsonReader::Engine).value_or(ServerStatus());
  if (status.serverstatus.toLower() != "online") {
    const QString message = MaintenanceMessage(status);
    return BrenzoError::ThrowBrenzoError(message, message, false);
  }
  Sdk().GetBackendHealth().Then(this, [this](bool healthy) { OnBackendHealth(healthy); });
}

void StartUp::OnBackendHealth(bool healthy) {
  // The health check gives just a yes or no, so an empty failure is passed along with the step's
  // name.
  if (!healthy) return ReportFailure("GetBackendHealth", {});
  Sdk()
      .LangConverter(_frame.CurrentLocale(), AppSession::GameName(), AppSession::kSdkVersion)
      .OnSuccess(this, [this] { OnSuccessLocale(); })
      .OnFailure(this, Reporter("OnFailureLocale "));
  // Neither line waits for the locale reply, and the session has its id before analytics starts.
  Session().sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  Analytics().Init();
}

void StartUp::OnSuccessLocale() {
  const QString game = AppSession::GameName();
  FetchConfiguration(this).OnFailure(this, Logger("GlobalConfiguration"));
  // Of the three, only this reply leads on.
  Sdk()
      .SplashVideo(game, _frame.GetOrientation())
      .OnSuccess(this, [] { InstanceOrNew<BrenzoSplashScreen>().CheckAndPlayVideo(); })
      .OnFailure(this, Reporter("SplashVideo"));
  Sdk()
      .DynamicLanguageJson(game)
      .OnSuccess(this, [this] { OnSuccessTexts(); })
      .OnFailure(this, Logger("DynamicLanguageJson"));
}

void StartUp::OnSuccessTexts() {
  SetTemplateTexts(Localise);
  _frame.DynamicJsonLoaded.Raise("");
  After(0, [] {
    Log::Info("WaitAndLoad called");
    Ratings().SetupRateMe();
    Ratings().SetupRateMeAndroid();
  });
}

void StartUp::AfterSplash() {
  _permissionStep.Run([this] { _versionCheck.CheckSDKVersion(); });
}

void StartUp::LoadStoredAccount() {
  WorkingScreen().ToggleWorkingScreen(true);
  SdkGameManager& account = Account();
  const bool hasTokens =
      !account.GetAuthTokenFromAppsGroup().isEmpty() || !account.GetRefreshTokenFromAppsGroup().isEmpty();
  // A stored e-mail alone makes hasAccount true and hasTokens false: unless signed out, such a
  // user counts as onboarded, and BuildUpgraded is set as well.
  const bool hasAccount =
      hasTokens || !account.GetEmailFromAppsGroup().isEmpty() || !account.GetPasswordFromAppsGroup().isEmpty();

  // An account that was not signed out completes the onboarding. A signed-out account, or a
  // completed onboarding with no account behind it, has its preferences wiped. With neither, as on
  // a first launch, nothing changes.
  if (hasAccount && !account.AndroidUserSignedOut()) {
    _frame.DynamicOnboardingCompleted();
  } else if (hasAccount || _frame.OnBoardingCompleted()) {
    BrenzoPlayerPrefs::DeleteAll();
  }
  if (!hasTokens) account.BuildUpgraded = true;

  // Asked afresh, since the branches above may have changed the answer.
  _frame.OnBoardingCompleted() ? TakeReturningUserRoute() : TakeOnboardingRoute();
  _frame.videoUrl = Sdk().OnboardingVideoURL();
  if (!_frame.isSignoutBtnClick) LoadGameScene();
}

void StartUp::TakeReturningUserRoute() {
  Account().GetUserProfile();
  Sdk()
      .AvailableGradeForPlayer()
      .OnSuccess(this, [this] { Sdk().AvailableSubjectsForPlayer().OnFailure(this, Logger("fetchsubject errror")); })
      .OnFailure(this, Logger("Fetchgrade errror"));
}

void StartUp::TakeOnboardingRoute() {
  // A run that is still waiting is stopped first, or two runs would raise the same events and show
  // the onboarding twice.
  _onboardingRoute.Stop();
  _onboardingRoute = Start(RunOnboardingRoute());
}

// Awaits one reply after another and raises the events that the pages feed on. A failure ends the
// routine at that step, and ReportFailure releases the overlay that LoadStoredAccount put up,
// unless the call was abandoned.
Routine StartUp::RunOnboardingRoute() {
  _frame.LoadOnboardingPanels();
  // Called before the panels are made but awaited after, so that work need not wait for the reply.
  const SdkCall interestsCall = Sdk().SelectPlayerInterest();
  _frame.GetStartedFetch.Raise("");
  _frame.LoadDefaultRegistrationPanels();

  const SdkCall::Outcome interests = co_await interestsCall.Done();
  if (interests.failure) co_return ReportFailure("SelectPlayerInterest", *interests.failure);
  const SdkCall gradesCall = Sdk().AvailableGradeForPlayer();
  _frame.PlayerInterestFetch.Raise(interests.reply);

  const SdkCall::Outcome grades = co_await gradesCall.Done();
  if (grades.failure) co_return ReportFailure("AvailableGradeForPlayer", *grades.failure);

  const SdkCall::Outcome subjects = co_await Sdk().AvailableSubjectsForPlayer().Done();
  if (subjects.failure) co_return ReportFailure("AvailableSubjectsForPlayer", *subjects.failure);
  _frame.GradeDataFetch.Raise(subjects.reply);
  _frame.TotalSubjectFetch.Raise(subjects.reply);
  _frame.SignupEmailData.Raise("");

  co_await Seconds(kOnboardingDelaySeconds);
  // Release also takes down a frozen overlay, which a plain hide would leave up.
  WorkingScreen().Release();
  DynamicOnBoardingManager::Instance()->ShowOnBoarding();
  // ShowLogin puts the onboarding away again, so it has to follow ShowOnBoarding. Clearing the
  // flag afterwards keeps the next run from going to the log-in screen.
  if (_frame.haveNotUpdatedTokens) {
    _frame.ShowLogin();
    _frame.haveNotUpdatedTokens = false;
  }
}

}  // namespace brenzo

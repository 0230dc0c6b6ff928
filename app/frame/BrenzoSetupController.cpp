/*
 * Ties the app's frame together: it hands the start-up stages to `StartUp`, moves between
 * onboarding, home and sign-out, and passes events on to analytics and attribution. The background
 * serves as a cover that goes up before a change of screens and comes down once the home screen
 * can be seen. Delayed work and backend replies may arrive after the home screen has gone, so they
 * look it up again before using it.
 */
#include "app/frame/BrenzoSetupController.h"

#include <QCryptographicHash>
#include <QUuid>

#include "app/frame/Scenes.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/frame/start-up/StartUp.h"
#include "app/frame/start-up/StoragePermissionStep.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/attribution/BrenzoAttributionManager.h"
#include "app/services/localisation/DetectDeviceLanguage.h"
#include "engine/device/Device.h"
#include "engine/runtime/Environment.h"
#include "sdk/core/Constants.h"

namespace brenzo {
namespace {

constexpr double kHomeAfterOnboardingSeconds = 2;
constexpr double kRestartSeconds = 0.5;
constexpr double kDisableOverlaySeconds = 1.5;
constexpr char kDeviceIdKey[] = "brenzo_deviceId";

void ShowRecommendations() {
  auto* home = BrenzoHomeGameScreen::Instance();
  // The reply may come when there is no home screen; the background is then left as it is.
  if (!home) return;
  Frame().SetBackgroundVisible(false);
  home->ShowGameRecommendation();
}

}  // namespace

BrenzoSetupController& Frame() { return PerRun<BrenzoSetupController>(); }

// `StartUp` gets its reference before this body has run, so the previous screen and the game id
// are not yet set while it is being built. The settings are ready by the time the body reads them.
BrenzoSetupController::BrenzoSetupController() : _startUp(std::make_unique<StartUp>(*this)) {
  Session().isPortraitMode = Setting("IsPortraitMode").toBool(true);
  SetBrenzoPreviousScreen(BrenzoScreenNames::AppLaunched);
  Constants::Instance().CurrentGameID = _settings.BrenzoGameName;
  Constants::Instance().CurrentSDKVersion = AppSession::kSdkVersion;
}

// Defined here because the `unique_ptr` needs the full type of `StartUp` to delete it.
BrenzoSetupController::~BrenzoSetupController() = default;

void BrenzoSetupController::Launch() {
  SetBackgroundVisible(true);
  _startUp->Begin();
}

void BrenzoSetupController::ShowAndroidPermission() { _startUp->AfterSplash(); }
void BrenzoSetupController::LoadSettings4() { _startUp->LoadStoredAccount(); }
void BrenzoSetupController::ShowOnBoardingProcess() { _startUp->TakeOnboardingRoute(); }

bool BrenzoSetupController::OnBoardingCompleted() const {
  // The flag is stored as the text "true", the same that `DynamicOnboardingCompleted` writes;
  // anything else counts as not completed.
  return BrenzoPlayerPrefs::GetStringPrefs(BrenzoConstants::ONBOARDINGCOMPLETED) == "true";
}

void BrenzoSetupController::DynamicOnboardingCompleted() {
  BrenzoPlayerPrefs::SavePrefs(BrenzoConstants::ONBOARDINGCOMPLETED, QString("true"));
}

void BrenzoSetupController::ShowHomeAfterOnboarding() {
  OnBoardingCompletedAction.Raise(true);
  LoadMainMenuPanels();
  LoadQuestionsPanel(Subject::GetSubjectType(BrenzoPlayerPrefs::GetStringPrefs(BrenzoConstants::GENERIC_SUBJECT)));

  // The host game must not peep through before the home screen is up.
  SetBackgroundVisible(true);
  After(kHomeAfterOnboardingSeconds, [this] {
    // The home screen may have been taken down during the two seconds; the cover then stays up.
    if (!BrenzoHomeGameScreen::Instance()) return;
    SetBackgroundVisible(false);
    BrenzoHomeGameScreen::Instance()->ShowPanel(true);
    FetchGameRecommendation();
  });
}

void BrenzoSetupController::BackToOnboardingScreen() {
  // The old panels go first, and the video address is renewed before the onboarding route is
  // taken, so that the route finds the current one.
  DestroySignedInPanels();
  videoUrl = Sdk().OnboardingVideoURL();
  ShowOnBoardingProcess();
}

void BrenzoSetupController::ResetScenes() {
  DestroySignedInPanels();
  haveNotUpdatedTokens = true;
  Sdk().DeleteAppsGroupFolder();
  // A second reset within half a second drops the waiting restart and begins the wait again, so
  // the scene restarts once rather than twice.
  _restart.Stop();
  _restart = After(kRestartSeconds, [this] { RestartScene(); });
  // This runs at once, while the restart waits half a second, so `LoadStoredAccount` later finds
  // the preferences and the account already cleared.
  BrenzoPlayerPrefs::DeleteAll();
  Account().Forget();
}

void BrenzoSetupController::RestartScene() {
  // After a press of the sign-out button the frame scene is not loaded again, but the stored
  // account is read in both cases.
  if (!isSignoutBtnClick) LoadFrameScene();
  LoadSettings4();
}

void BrenzoSetupController::FetchGameRecommendation() {
  if (auto* home = BrenzoHomeGameScreen::Instance()) {
    home->FetchAssetBundle();
    // With all images there, no request is sent: the cover and the working screen go at once.
    // Otherwise, or without a home screen, the backend is asked.
    if (home->AreAllImagesLoaded()) {
      SetBackgroundVisible(false);
      return WorkingScreen().Release();
    }
  }
  FetchGameRecommendationNow();
}

void BrenzoSetupController::FetchGameRecommendationNow() {
  // The backend knows recommendations under "android" only.
  SendAuthorised(this, &BrenzoDLLManager::GameRecommendation, _settings.BrenzoGameName,
                 QString::number(Account().CurrentPlayerID()), QString("android"))
      .OnSuccess(this, ShowRecommendations)
      .OnFailure(this, [](const Failure& failure) {
        // The games that are shown are built in, so the home screen does without the reply.
        ShowRecommendations();
        ReportFailure("GameRecommendation", failure);
      });
}

void BrenzoSetupController::AssignScreenImagesOnBoarding(const Picture& image, const QImage& texture) {
  // An empty image leaves the picture with what it already shows.
  if (!texture.isNull()) image.SetImage(texture);
}

QString BrenzoSetupController::CurrentLocale() const { return DetectDeviceLanguage::GetLocale().toLower(); }

const QString& BrenzoSetupController::DeviceId() {
  // Worked out on the first call and kept, so later calls neither read the preferences nor hash
  // again.
  if (_deviceId.isEmpty()) _deviceId = FindDeviceId();
  return _deviceId;
}

// Tries the device's own id, then the stored one, and only then makes a random one. That one is
// saved before use, so the next start finds it again. The stored text is the plain id; callers get
// its hash, whichever source it came from.
QString BrenzoSetupController::FindDeviceId() {
  QString id = ThisDevice().Facts().uniqueId;
  if (id.isEmpty()) id = BrenzoPlayerPrefs::GetStringPrefs(kDeviceIdKey);
  if (id.isEmpty()) {
    id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    BrenzoPlayerPrefs::SavePrefs(kDeviceIdKey, id);
  }
  return GetStringSha256Hash(id);
}

QString BrenzoSetupController::GetStringSha256Hash(const QString& text) {
  // Hashing empty text would still give 64 digits that look like a real id, so empty stays empty.
  if (text.isEmpty()) return {};
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
}

bool BrenzoSetupController::HasSkipped() const { return BrenzoPlayerPrefs::GetIntPrefs("brenzo_skippedSignup") != 0; }

void BrenzoSetupController::SendAtrributionData(AttributionType attribution, const QString& data) {
  Attribution().PostAttributionData(attribution, data);
}

void BrenzoSetupController::SendEvent(const EventParameters& parameters, EventName event) {
  Analytics().LogBrenzoEvent(event, parameters);
}

void BrenzoSetupController::SendCrashEvent() {
  // Goes out through the onboarding variant of the log call, unlike `SendEvent`.
  Analytics().LogOnBoardingBrenzoEvent(EventName::Crash_Report, {{"crash_report", _crashReport}});
}

// Only logs the value; no state changes.
void BrenzoSetupController::CampaignAvailability(bool value) {
  Log::Info(QString("CampaignAvailability ") + (value ? "True" : "False"));
}

void BrenzoSetupController::LoadStateChanged(bool state) { WorkingScreen().ToggleWorkingScreen(state); }

Routine BrenzoSetupController::DisableWorkingScreen() {
  // The overlay stays for another 1.5 seconds without blocking, as the routine is suspended
  // meanwhile.
  co_await Seconds(kDisableOverlaySeconds);
  WorkingScreen().Release();
}

void BrenzoSetupController::DownloadPlayerSubtopics() {
  // Does nothing when the menu has no such screen at the moment.
  if (auto* mathlab = MenuScreen<BrenzoMathlab>()) mathlab->LoadQuestionOnHomeScreen();
}

void BrenzoSetupController::FinishedDownloadingAndSavingSubtopics() { Log::Info("Player added successfully"); }

}  // namespace brenzo

#pragma once

#include <memory>

#include "app/frame/BrenzoScreenNames.h"
#include "app/frame/BrenzoSettings.h"
#include "app/frame/panels/PanelSet.h"
#include "app/services/AppSession.h"
#include "app/services/analytics/EventName.h"
#include "app/services/analytics/EventParameters.h"
#include "engine/core/Event.h"

class QImage;

namespace brenzo {

class Picture;
class StartUp;
enum class AttributionType;

// The persistent frame: it starts the app, owns the panels (see PanelSet), resets to the signed-out state and keeps
// what one screen leaves for another.
class BrenzoSetupController : public PanelSet {
 public:
  BrenzoSetupController();
  ~BrenzoSetupController() override;

  // Shows the first picture, and then runs start-up.
  void Launch();

  // ---- Steps of start-up that others lead to

  void ShowAndroidPermission();
  // Reads the stored account and takes the returning user's route or the onboarding route.
  void LoadSettings4();
  void ShowOnBoardingProcess();
  bool OnBoardingCompleted() const;
  void DynamicOnboardingCompleted();

  // ---- Between onboarding and home

  void ShowHomeAfterOnboarding();
  // For a sign-out.
  void BackToOnboardingScreen();
  // Forgets the account and every preference, and starts over at the log-in screen.
  void ResetScenes();
  // Fetches what the home screen still lacks. Whatever happens, that releases the busy overlay.
  void FetchGameRecommendation();
  void FetchGameRecommendationNow();
  // A picture that could not be loaded leaves what the control shows.
  static void AssignScreenImagesOnBoarding(const Picture& image, const QImage& texture);

  // ---- The app and the device

  const BrenzoSettings& GetBrenzoSettings() const { return _settings; }
  bool IsPortraitMode() const { return Session().isPortraitMode; }
  QString GetOrientation() const { return Session().Orientation(); }
  QString GetCurrentPlatform() const { return AppSession::PlatformName(); }
  int GetGameSegment() const { return AppSession::GameSegment(); }
  // Such as "en-us".
  QString CurrentLocale() const;
  QString SessionId() const { return Session().sessionId; }
  const QString& DeviceId();
  static QString FindDeviceId();
  static QString GetStringSha256Hash(const QString& text);
  bool HasSkipped() const;
  // The app uses neither push notifications nor a second analytics service.
  QString PushNotificationToken() const { return {}; }
  QString GetTallyoID() const { return {}; }

  // ---- Analytics

  // One of BrenzoScreenNames.
  QString BrenzoPreviousScreen() const { return Session().previousScreen; }
  void SetBrenzoPreviousScreen(const QString& screen) { Session().previousScreen = screen; }
  void SendAtrributionData(AttributionType attribution, const QString& data);
  void SendEvent(const EventParameters& parameters, EventName event);
  void SusbcribeCrashReport(const QString& data) { _crashReport = data; }
  void SendCrashEvent();
  void CampaignAvailability(bool value);

  // ---- For the player screens and for controls

  void LoadStateChanged(bool state);
  Routine DisableWorkingScreen();
  void DownloadPlayerSubtopics();
  void FinishedDownloadingAndSavingSubtopics();

  // Each list's event is raised once the list is in the central manager's cache.
  Event<QString> DynamicJsonLoaded;
  Event<QString> GetStartedFetch;
  Event<QString> GradeDataFetch;
  Event<QString> PlayerInterestFetch;
  Event<QString> TotalSubjectFetch;
  Event<QString> SignupEmailData;
  Event<bool> OnBoardingCompletedAction;

  bool CameFromLogIn = false;
  bool CameFromAutoLogIn = false;
  bool SkipOnBoarding = false;
  bool isSignoutBtnClick = false;
  // The preschool sub-subject chosen in the tracing menu.
  QString ToddlerSubSubject;
  // What the sign-in screen's e-mail field starts with.
  QString email;
  QString videoUrl;

 private:
  void RestartScene();

  BrenzoSettings _settings;
  std::unique_ptr<StartUp> _startUp;
  RoutineHandle _restart;
  QString _deviceId;
  QString _crashReport;
};

BrenzoSetupController& Frame();

}  // namespace brenzo

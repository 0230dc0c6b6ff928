/*
 * Asks for the storage permission as one step of a chain, by way of an explaining pop-up, the
 * platform's own dialog and, after a lasting refusal, a second pop-up. Run stores the
 * continuation, and each path through the step ends by calling it, so the chain goes on whatever
 * the answer. Each dialog is opened from the callback of the one before.
 */
#include "app/frame/start-up/StoragePermissionStep.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

void Reach(const char* screen, EventName event) {
  Frame().SetBrenzoPreviousScreen(screen);
  Analytics().LogOnBoardingBrenzoEvent(event);
}

}  // namespace

void StoragePermissionStep::Run(std::function<void()> next) {
  // Stored before any branch, because the pop-up and permission callbacks call it long after Run
  // has returned. A second Run before the first has ended would replace it.
  _next = std::move(next);
  if (!Account().IsAppsGroupFolderValid()) return _next();
  // With the matter already settled either way, no dialog is shown. The reset runs in both cases,
  // also when the permission is granted.
  if (Sdk().IsPermissionGranted() || Sdk().IsPermissionDeniedAndDontAskAgain()) {
    Sdk().ResetDeniedAndDontAskPermission();
    return _next();
  }
  Reach(BrenzoScreenNames::BrenzoAndroidPermissionPopUp, EventName::BrenzoAndroidPermissionScreen_reached);
  PopUp().ShowPopUp(this, "Generic_Generic_AndroidPermissionsHeader", "Generic_Generic_AndroidPermissionsBody",
                    {kOkKey, [this] { AskPlatform(); }});
}

void StoragePermissionStep::AskPlatform() {
  Reach(BrenzoScreenNames::AndroidNativePermissionPopUp, EventName::AndroidNativePermissionScreen_reached);
  // Builds the callback for a plain yes or no: log that answer's event, then go on. The event is
  // captured by value since the callback outlives this call.
  const auto logAndGoOn = [this](EventName event) {
    return [this, event](const QString&) {
      Analytics().LogOnBoardingBrenzoEvent(event);
      _next();
    };
  };
  Sdk().RequestPermissions(this, logAndGoOn(EventName::AndroidpermissionGranted),
                           logAndGoOn(EventName::AndroidPermissionDenied),
                           [this](const QString&) { OnDeniedForGood(); });
}

// Here the chain waits for one more tap, as _next runs only from the pop-up's OK.
void StoragePermissionStep::OnDeniedForGood() {
  Analytics().LogOnBoardingBrenzoEvent(EventName::AndroidPermissionDeniedDontAsk);
  const auto acknowledge = [this] {
    Reach(BrenzoScreenNames::BrenzoAndroidermissionDontAskScreen,
          EventName::BrenzoAndroidPermissionDontAskScreen_reached);
    _next();
  };
  PopUp().ShowPopUp(this, "Generic_Generic_AndroidPermissionsDeniedHeader",
                    "Generic_Generic_AndroidPermissionsDeniedBody", {kOkKey, acknowledge});
}

}  // namespace brenzo

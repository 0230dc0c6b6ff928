/*
 * Holds start-up back until both the splash has ended and the version reply is there, then either
 * loads the settings or shows an update pop-up. The reply itself triggers the decision, and
 * ShowPopUpNow can also be called from outside, since a call that comes too early changes nothing.
 */
#include "app/frame/start-up/BrenzoSDKVerifyVersion.h"

#include <QUrl>

#include "app/accounts/gate/BrenzoParentalControl.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/FailNotice.h"
#include "app/frame/splash/BrenzoSplashScreen.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/device/Device.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

void BrenzoSDKVerifyVersion::CheckSDKVersion() {
  Sdk()
      .ForcedUpdate(AppSession::GameName(), AppSession::kSdkVersion, Frame().GetCurrentPlatform())
      .OnSuccess(this,
                 [this] {
                   _versioncallback = true;
                   ShowPopUpNow();
                 })
      .OnFailure(this, [](const Failure& failure) { ReportFailure("SdkVersionCallbackFailure", failure); });
}

void BrenzoSDKVerifyVersion::ShowPopUpNow() {
  BrenzoSplashScreen* splash = BrenzoSplashScreen::Instance();
  // An early return leaves _alreadyCalled unset, so a later call can still decide. Once it is set,
  // a repeated reply cannot load the settings twice.
  if (!splash || !splash->VideoAnimationEnded() || _alreadyCalled || !_versioncallback) return;
  _alreadyCalled = true;

  if (Sdk().IsForceUpdate()) {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::GameForceUpdateScreen);
    Analytics().LogOnBoardingBrenzoEvent(EventName::UpdateGamePromptScreen);
  }
  Sdk().IsForceUpdate() || Sdk().IsShowWarning() ? ShowUpdatePopUp() : Frame().LoadSettings4();
  splash->DestroyCloneObjects();
}

void BrenzoSDKVerifyVersion::ShowUpdatePopUp() {
  const PopUpButton update{"Generic_Generic_KEY_UPDATE_BTN", [this] { Update(); }};
  // A forced update has no cancel button, so this pop-up offers no way to LoadSettings4. If both a
  // force and a warning are set, the force wins.
  if (Sdk().IsForceUpdate()) {
    PopUp().ShowPopUp(this, "Generic_Generic_KEY_FORCE_UPDATE_HEADER", "Generic_Generic_KEY_FORCE_UPDATE_MSG", update);
  } else {
    PopUp().ShowPopUp(this, kNoticeHeaderKey, "Generic_Generic_KEY_WARN_UPDATE_MSG", update,
                      {"Generic_Generic_KEY_CANCEL", [] { Frame().LoadSettings4(); }});
  }
}

void BrenzoSDKVerifyVersion::Update() {
  const auto openStore = [this] {
    const BrenzoSettings& settings = Frame().GetBrenzoSettings();
    ThisDevice().OpenUrl(settings.StoreAppPageUrl + QUrl::toPercentEncoding(settings.BrenzoBundleIdAndroid));
    // Shown again at once, so the choice is still there when the user comes back from the store.
    ShowUpdatePopUp();
  };
  BrenzoParentalControl::Instance()->ShowParentalControl(Guard(openStore), Guard([this] { ShowUpdatePopUp(); }));
}

}  // namespace brenzo

#pragma once

#include <QString>

#include "app/frame/start-up/BrenzoSDKVerifyVersion.h"
#include "app/frame/start-up/StoragePermissionStep.h"

namespace brenzo {

class BrenzoSetupController;

// The chain from launch to either the onboarding or the returning user's route. Each step starts when the one
// before it has succeeded; one that fails says so and ends start-up until the next launch.
class StartUp : private Owner {
 public:
  explicit StartUp(BrenzoSetupController& frame) : _frame(frame) {}

  void Begin();
  void AfterSplash();
  void LoadStoredAccount();
  void TakeOnboardingRoute();

 private:
  Routine Run();
  void SetupBrenzo();
  void WatchConnectivity();
  void OnServerStatus(const QString& reply);
  void OnBackendHealth(bool healthy);
  void OnSuccessLocale();
  void OnSuccessTexts();
  void TakeReturningUserRoute();
  Routine RunOnboardingRoute();

  BrenzoSetupController& _frame;
  StoragePermissionStep _permissionStep;
  BrenzoSDKVerifyVersion _versionCheck;
  RoutineHandle _onboardingRoute;
};

}  // namespace brenzo

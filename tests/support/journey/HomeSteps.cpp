/*
 * Both steps work through the driver alone and lead a test from start-up to a home screen it can
 * use.
 */
#include "tests/support/journey/HomeSteps.h"

#include "app/home/landing/TutorialManager.h"
#include "engine/storage/Preferences.h"

namespace brenzo {
namespace {

// Start-up, with its splash, comes first.
constexpr double kStartUpSeconds = 40;

}  // namespace

void ReachHome(Driver& ui) {
  ui.WaitFor("HomePanel/LearningButton", kStartUpSeconds);
  // The home screen can show before the tutorial step is stored, so the step is read only once its
  // key exists.
  ui.Until([] { return Prefs().HasKey(TutorialManager::kStepKey); });
  if (Prefs().GetInt(TutorialManager::kStepKey) < TutorialManager::kStepCount) ui.Tap("TutPanel/CloseButton");
  ui.WaitUntilTappable("HomePanel/LearningButton");
}

void EnterFirstPlayer(Driver& ui, const QString& name, int avatarIndex) {
  ui.Type("AvatarSelection/NameField", name, kStartUpSeconds);
  const QString avatar = QString("AvatarSelection/Avatar%1").arg(avatarIndex);
  ui.ScrollTo(avatar);
  ui.Tap(avatar);
  ui.Tap("AvatarSelection/ConfirmButton");
}

}  // namespace brenzo

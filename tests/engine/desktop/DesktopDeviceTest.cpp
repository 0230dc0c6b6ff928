/*
 * Checks that the desktop device asks for permissions in a dialog of the scene, takes its locale
 * and platform from the settings and writes analytics events to a file.
 */
#include "engine/desktop/DesktopDevice.h"
#include "engine/storage/Files.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using Desktop = SceneTest;

TEST_F(Desktop, AsksForAPermissionAndRemembersOnlyAGrant) {
  DesktopDevice desktop(dataDir.path(), settings, {});
  for (const auto& [button, answer] : {std::pair{"DenyButton", PermissionAnswer::Denied},
                                       {"NeverButton", PermissionAnswer::DeniedAndDontAskAgain},
                                       {"AllowButton", PermissionAnswer::Granted}}) {
    // From the second round on, this shows that the refusal before it was not kept. The grant has
    // to come last, as it would fail this check in a later round.
    EXPECT_FALSE(desktop.IsPermissionGranted("storage"));
    const auto future = desktop.RequestPermission("storage");
    KeepShot(ui, "permission-dialog");
    ui.Tap(button);
    EXPECT_EQ(future.Value(), answer);
  }
  // A new device on the same folder knows of the grant, so it is stored there.
  EXPECT_TRUE(DesktopDevice(dataDir.path(), settings, {}).IsPermissionGranted("storage"));
}

TEST_F(Desktop, PresentsItselfAsTheSettingsSayAndKeepsAnalyticsInAFile) {
  settings["DeviceLocale"] = "POSIX";
  settings["DevicePlatform"] = "iOS";
  DesktopDevice desktop(dataDir.path(), settings, {});
  EXPECT_EQ(desktop.Facts().locale, "en-US");
  EXPECT_EQ(desktop.Facts().platform, Platform::IOS);
  desktop.LogAnalyticsEvent("Opened", {{"b", "1"}, {"a", "2"}});
  EXPECT_TRUE(
      Files::Read(dataDir.filePath("analytics.jsonl"))->contains(R"("Opened","parameters":[["b","1"],["a","2"]])"));
}

}  // namespace
}  // namespace brenzo

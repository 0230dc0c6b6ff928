#include "app/frame/developer/DebugConsole.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using DeveloperToolsTest = SceneTest;

TEST_F(DeveloperToolsTest, TheConsoleRemovesItselfUnlessItIsInUse) {
  Create<DebugConsole>();
  ui.Step();
  EXPECT_EQ(DebugConsole::Instance(), nullptr);

  Create<DebugConsole>(DebugConsole::Mode::InUse);
  Log::Warning("1+1 <b>");
  ui.Tap("ShowConsoleButton");
  ui.Tap("CopyButton");
  ui.Tap("MailButton");
  KeepShot(ui, "debug-console");
  EXPECT_TRUE(log.Contains("1+1 <b>"));
  EXPECT_TRUE(device.clipboard.startsWith("1+1 <b>\n"));
  EXPECT_TRUE(device.clipboard.endsWith("(Warning)\n\n"));
  EXPECT_TRUE(device.openedUrls.value(0).startsWith("mailto:?subject=Log&body=%201%25201%20%3Cb%3E%0A"));
}

TEST(ConsoleLogTest, ALogThatGrowsTooLongStartsAfresh) {
  ConsoleLog console;
  console.Add("failed", "here", QtCriticalMsg);
  EXPECT_EQ(console.Text(), "<color=red>failed\nhere(Error)\n\n</color>");
  console.Add(QString(10000, 'x'), "", QtInfoMsg);
  EXPECT_EQ(console.Text(), "");
}

}  // namespace
}  // namespace brenzo

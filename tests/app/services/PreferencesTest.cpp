/*
 * Checks that preferences last over a restart of the runtime until a wipe takes them along with
 * three stored secrets, and how colour text turns into a packed colour.
 */
#include "app/services/BrenzoDynamicColor.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using PlayerPrefsTest = RuntimeTest;

TEST_F(PlayerPrefsTest, ValuesOutliveTheRunUntilTheWipeTakesThemAndTheTokens) {
  BrenzoPlayerPrefs::SavePrefs("count", 3);
  BrenzoPlayerPrefs::SavePrefs("name", "Mia");
  for (const char* token : {"Auth_token", "Refresh_token", "Passkey"}) Secrets().Set(token, "secret");
  RestartRuntime();
  EXPECT_EQ(BrenzoPlayerPrefs::GetIntPrefs("count"), 3);
  EXPECT_EQ(BrenzoPlayerPrefs::GetStringPrefs("name"), "Mia");

  BrenzoPlayerPrefs::DeleteAll();
  // The second restart shows that the wipe reached what is kept, not only what is in memory.
  RestartRuntime();
  EXPECT_FALSE(BrenzoPlayerPrefs::HasKey("count"));
  for (const char* token : {"Auth_token", "Refresh_token", "Passkey"}) EXPECT_EQ(Secrets().Get(token), "");
}

TEST(DynamicColorTest, ReadsHtmlColoursWithTheAlphaLast) {
  // QRgb holds alpha in its top byte, so the text's last pair moves to the front. Short forms
  // double each digit: f808 gives 0x88FF8800. Text that does not fit gives 0.
  const std::pair<const char*, QRgb> cases[] = {
      {"5FCB7A", 0xFF5FCB7A},
      {"5fcb7a80", 0x805FCB7A},
      {"f80", 0xFFFF8800},
      {"f808", 0x88FF8800},
      {"", 0},
      {"#5FCB7A", 0},
      {"5FCB7", 0},
      {"Grid_Math_DarkColor", 0},
  };
  for (const auto& [text, colour] : cases) EXPECT_EQ(BrenzoDynamicColor::GetColor(text).rgba(), colour) << text;
}

}  // namespace
}  // namespace brenzo

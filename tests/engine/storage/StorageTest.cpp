#include <QFile>

#include "engine/storage/Files.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using Storage = RuntimeTest;

TEST_F(Storage, EveryWriteIsOnDiskAtOnceAndSecretsAreNotReadable) {
  Prefs().SetInt("count", 3);
  Prefs().SetString("name", "Åsa");
  Prefs().SetString("gone", "soon");
  Prefs().DeleteKey("gone");
  Secrets().Set("token", "very-secret");

  const Preferences reread(dataDir.filePath("preferences.json"));
  EXPECT_EQ(reread.GetInt("count"), 3);
  EXPECT_EQ(reread.GetString("name"), "Åsa");
  EXPECT_EQ(reread.GetInt("name", 7), 7);
  EXPECT_FALSE(reread.HasKey("gone"));
  EXPECT_EQ(ProtectedStorage(dataDir.filePath("protected"), ProtectedStorage::KeyRing::Avoid).Get("token"),
            "very-secret");
  EXPECT_FALSE(Files::Read(dataDir.filePath("protected/secrets"))->contains("very-secret"));
  EXPECT_FALSE(QFile::permissions(dataDir.filePath("protected/key")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Storage, ADamagedFileIsSetAside) {
  Secrets().Set("token", "very-secret");
  const QString secrets = dataDir.filePath("protected/secrets");
  Files::Write(secrets, Files::Read(secrets)->chopped(1));
  Files::Write(dataDir.filePath("preferences.json"), R"({"count":)");
  RestartRuntime();

  EXPECT_EQ(Secrets().Get("token"), "");
  EXPECT_FALSE(Prefs().HasKey("count"));
  EXPECT_TRUE(QFile::exists(secrets + ".damaged"));
  EXPECT_TRUE(QFile::exists(dataDir.filePath("preferences.json.damaged")));
  EXPECT_TRUE(log.Contains("set aside"));
}

}  // namespace
}  // namespace brenzo

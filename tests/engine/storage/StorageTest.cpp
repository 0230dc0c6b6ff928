/*
 * Writes through the runtime's stores and then looks at the files behind them, to show that values
 * reach the disk at once and that secrets are neither legible there nor open to other users.
 * Further tests open a protected folder that exists already, and cut files short before a restart.
 * They share the fixture's dataDir, where preferences.json and the protected folder lie.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "engine/storage/Files.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using Storage = RuntimeTest;

// "700", "755": who may do what with a file or folder.
QString Mode(const QString& path) {
  struct stat status {};
  if (stat(QFile::encodeName(path), &status) != 0) return "missing";
  // The mask drops the file type and keeps the nine permission bits: 0100600 becomes 0600, printed
  // in octal as "600".
  return QString::number(status.st_mode & 0777, 8);
}

TEST_F(Storage, EveryWriteIsOnDiskAtOnceAndSecretsAreNotReadable) {
  Prefs().SetInt("count", 3);
  Prefs().SetString("name", "Åsa");
  Prefs().SetString("gone", "soon");
  Prefs().DeleteKey("gone");
  Secrets().Set("token", "very-secret");

  // A second object reads the same file while the runtime's own is still in use and was never told
  // to save.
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

TEST_F(Storage, TheTokensFolderIsTheOwnersAlone) {
  const QString made = dataDir.filePath("made");
  ProtectedStorage(made, ProtectedStorage::KeyRing::Avoid).Set("token", "very-secret");
  EXPECT_EQ(Mode(made), "700");
  EXPECT_EQ(Mode(made + "/secrets"), "600");

  // As an earlier version left it.
  const QString open = dataDir.filePath("open");
  QDir().mkdir(open);
  QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // Opening the folder is enough to close it, from 755 to 700, with no secret set.
  ProtectedStorage(open, ProtectedStorage::KeyRing::Avoid);
  EXPECT_EQ(Mode(open), "700");

  Files::Write(dataDir.filePath("usual/deeper/file"), "x");
  EXPECT_NE(Mode(dataDir.filePath("usual/deeper")), "700") << "only an owner-only file closes its folder";
}

TEST_F(Storage, ADamagedFileIsSetAside) {
  Secrets().Set("token", "very-secret");
  const QString secrets = dataDir.filePath("protected/secrets");
  Files::Write(secrets, Files::Read(secrets)->chopped(1));
  Files::Write(dataDir.filePath("preferences.json"), R"({"count":)");
  // The stores still hold the good values, so only a restart makes them meet the damaged files.
  RestartRuntime();

  EXPECT_EQ(Secrets().Get("token"), "");
  EXPECT_FALSE(Prefs().HasKey("count"));
  EXPECT_TRUE(QFile::exists(secrets + ".damaged"));
  EXPECT_TRUE(QFile::exists(dataDir.filePath("preferences.json.damaged")));
  EXPECT_TRUE(log.Contains("set aside"));
}

}  // namespace
}  // namespace brenzo

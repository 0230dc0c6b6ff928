/*
 * Tests the encrypted record that several apps share through a file on external storage. The
 * fixture sets up a device on which the file can be used; the tests then play the other app by
 * writing the file directly, and check both what the group returns and what the file holds once
 * decrypted. The rest covers when the app's own values stand in for the record, and how permission
 * answers are delivered.
 */
#include "engine/storage/Files.h"
#include "sdk/storage/BrenzoAndroidAppsGroup.h"
#include "sdk/storage/BrenzoStringCipher.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

constexpr char kPassPhrase[] = "a pass phrase for the tests";

class AppsGroupTest : public RuntimeTest {
 protected:
  // API level 28 and a granted permission are the conditions under which the record can be written
  // here. The settings are filled in before the restart so that the new runtime finds the pass
  // phrase.
  AppsGroupTest() {
    device.facts.apiLevel = 28;
    device.facts.externalStorageDir = dataDir.filePath("external");
    device.permissionGranted = true;
    settings["AppsGroupPassPhrase"] = kPassPhrase;
    RestartRuntime();
  }

  static BrenzoAndroidAppsGroup& Group() { return BrenzoAndroidAppsGroup::GetInstance(); }
  // Despite its ending, the file holds cipher text and is no header.
  QString Path() const { return dataDir.filePath("external/brenzo/appsgroup.h"); }
  void AnotherAppWrites(const QString& json) {
    Files::Write(Path(), BrenzoStringCipher::Encrypt(json, kPassPhrase).toLatin1());
  }
  QString Stored() const { return BrenzoStringCipher::Decrypt(Files::Read(Path()).value(), kPassPhrase); }
  // The app's own values live in two places: the address in the preferences, the token in the
  // secret store.
  static void SignInHere() {
    Prefs().SetString("Email_ID", "own@example.org");
    Secrets().Set("Auth_token", "own");
  }
};

TEST_F(AppsGroupTest, WritingKeepsOtherAppsMembersAndSigningOutEmptiesThem) {
  // The members plan, extra and days are unknown to the record type. The long fraction shows that
  // a rewrite must not round the numbers in them.
  AnotherAppWrites(R"({"plan":"gold","email":"old","extra":{"kept":[0.123456789012]},"days":7})");
  BrenzoAndroidAppsGroupBody record{"åsa@example.org", "key", "r", "a", "Game", "now"};
  const QString known = R"({"email":"åsa@example.org","password":"key","refreshToken":"r","authToken":"a",)"
                        R"("gameName":"Game","lastTimeUpdated":"now",)";
  Group().CreateDirectory(record);
  EXPECT_EQ(Stored(), known + R"("signout":false,"plan":"gold","extra":{"kept":[0.123456789012]},"days":7})");
  EXPECT_EQ(Group().AndroidAppsGroup(), record);

  // Signing out keeps the known members but blanks the unknown ones by type: "gold" becomes an
  // empty text, the object {} and 7 becomes 0.
  record.signout = true;
  Group().CreateDirectory(record);
  EXPECT_EQ(Stored(), known + R"("signout":true,"plan":"","extra":{},"days":0})");
  EXPECT_TRUE(Group().IsUserSignedOut());

  Group().DeleteAppsGroupFolder();
  EXPECT_FALSE(Group().IsFileExist());
  EXPECT_TRUE(Group().IsDirectoryExist());
}

TEST_F(AppsGroupTest, OwnValuesStandInOnlyForAWholeRecordAndOnlyOnAndroid) {
  SignInHere();
  EXPECT_EQ(Group().UserEmailFromAppsGroup(), "own@example.org");
  // Once a record can be read, a member missing from it comes back empty and is not filled from
  // the app's own values.
  AnotherAppWrites(R"({"authToken":"shared"})");
  EXPECT_EQ(Group().UserAuthTokenFromAppsGroup(), "shared");
  EXPECT_EQ(Group().UserEmailFromAppsGroup(), "");
  // A file that cannot be deciphered counts as no record at all, so the own token is used again.
  Files::Write(Path(), "not Base64!");
  EXPECT_EQ(Group().UserAuthTokenFromAppsGroup(), "own");
  EXPECT_FALSE(Group().IsUserSignedOut());

  device.facts.platform = Platform::IOS;
  EXPECT_EQ(Group().UserAuthTokenFromAppsGroup(), "");
  EXPECT_TRUE(Group().IsUserSignedOut());
}

TEST_F(AppsGroupTest, ARecordThatCannotBeWrittenYieldsToTheAppsOwnTokens) {
  AnotherAppWrites(R"({"authToken":"shared"})");
  // At level 29 the write leaves the old record in place. It is still read until the app has a
  // token of its own, which then wins.
  device.facts.apiLevel = 29;
  Group().CreateDirectory({.authToken = "not written"});
  EXPECT_EQ(Group().UserAuthTokenFromAppsGroup(), "shared");
  SignInHere();
  EXPECT_EQ(Group().UserAuthTokenFromAppsGroup(), "own");

  device.facts.apiLevel = 28;
  device.permissionGranted = false;
  EXPECT_EQ(Group().UserAuthTokenFromAppsGroup(), "own");
}

TEST_F(AppsGroupTest, WithoutAPassPhraseNothingIsWritten) {
  settings.remove("AppsGroupPassPhrase");
  RestartRuntime();
  EXPECT_FALSE(Group().IsAppsGroupValid());
  Group().WriteDataOnFolder({.password = "secret"});
  EXPECT_FALSE(Group().IsDirectoryExist());
}

TEST_F(AppsGroupTest, EachPermissionAnswerReachesItsHandlerLater) {
  Owner asker;
  QStringList heard;
  // The name is copied into the handler because the parameter is gone by the time the answer
  // arrives.
  const auto as = [&](QString name) { return [&, name](const QString& text) { heard.append(name + ": " + text); }; };
  for (const auto answer :
       {PermissionAnswer::Granted, PermissionAnswer::Denied, PermissionAnswer::DeniedAndDontAskAgain}) {
    device.permissionAnswer = answer;
    Group().RequestPermissions(&asker, as("yes"), as("no"), as("never"));
    // Still false straight after the request, also in the last round: the answer only arrives with
    // the next frame.
    EXPECT_FALSE(Group().IsPermissionDeniedAndDontAskAgain());
    clock.Step();
  }
  EXPECT_THAT(heard, testing::ElementsAre("yes: Granted permisiion", "no: Denied permisiion",
                                          "never: DeniedPermissionAndDontAskAgain permisiion"));
  EXPECT_TRUE(Group().IsPermissionDeniedAndDontAskAgain());
  Group().ResetDeniedAndDontAskPermission();
  EXPECT_FALSE(Group().IsPermissionDeniedAndDontAskAgain());
}

}  // namespace
}  // namespace brenzo

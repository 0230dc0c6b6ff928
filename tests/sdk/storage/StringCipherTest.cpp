/*
 * Tests the cipher against stored texts made by other libraries and against its own output, then
 * checks that bad input gives an empty text and a log line. The vectors and their pass phrase come
 * from a JSON file in the test folder.
 */
#include <QJsonArray>
#include <QJsonDocument>

#include "engine/storage/Files.h"
#include "sdk/storage/BrenzoStringCipher.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using BrenzoStringCipher::Decrypt;
using BrenzoStringCipher::Encrypt;

class StringCipherTest : public RuntimeTest {
 protected:
  const QJsonDocument file =
      QJsonDocument::fromJson(Files::Read(SDK_TESTS_DIR "/storage/account-cipher-vectors.json").value());
  const QString passPhrase = file["passPhrase"].toString();
  const QJsonArray vectors = file["vectors"].toArray();
};

TEST_F(StringCipherTest, ReadsOtherLibrariesTextsAndItsOwn) {
  ASSERT_FALSE(vectors.isEmpty());
  for (const QJsonValue vector : vectors) {
    const QString plain = vector["plain"].toString();
    EXPECT_EQ(Decrypt(vector["cipher"].toString(), passPhrase), plain);

    const QString own = Encrypt(plain, passPhrase);
    // Only the length can be compared with the stored cipher text, because encrypting the same
    // text twice gives different results.
    EXPECT_EQ(own.size(), vector["cipher"].toString().size());
    EXPECT_EQ(Decrypt(own, passPhrase), plain);
    EXPECT_NE(Encrypt(plain, passPhrase), own);
  }
  EXPECT_FALSE(log.Contains("Could not decipher"));
}

TEST_F(StringCipherTest, AFailureIsLoggedAndGivesTheEmptyText) {
  const QString good = vectors.last()["cipher"].toString();
  EXPECT_EQ(Decrypt(good, "another pass phrase"), "");
  // Both cuts remove whole groups of four characters, so what is left is still well-formed Base64
  // and fails for being too short, not for its spelling.
  for (const QString& text : {QString("not Base64!"), QString(), good.first(84), good.chopped(8)}) {
    EXPECT_EQ(Decrypt(text, passPhrase), "") << text;
  }
  // One failure from the wrong pass phrase and four from the texts.
  EXPECT_EQ(log.Lines().filter("Could not decipher").size(), 5);
}

}  // namespace
}  // namespace brenzo

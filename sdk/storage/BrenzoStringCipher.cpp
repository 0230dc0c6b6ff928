#include "sdk/storage/BrenzoStringCipher.h"

#include <algorithm>

#include <QPasswordDigestor>
#include <QRandomGenerator>

#include "engine/core/Log.h"
#include "sdk/storage/Rijndael256.h"

namespace brenzo::BrenzoStringCipher {
namespace {

using Block = Rijndael256::Block;
constexpr int kBlockBytes = Rijndael256::kBlockBytes;
// The salt and the initialisation vector.
constexpr int kHeaderBytes = 2 * kBlockBytes;
static_assert(Keysize == kBlockBytes * 8);

Block BlockAt(const QByteArray& bytes, qsizetype offset) {
  Block block;
  std::copy_n(bytes.begin() + offset, kBlockBytes, block.begin());
  return block;
}

void Append(QByteArray& bytes, const Block& block) {
  bytes.append(reinterpret_cast<const char*>(block.data()), kBlockBytes);
}

Rijndael256 CipherFor(const QString& passPhrase, const QByteArray& salt) {
  const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha1, passPhrase.toUtf8(), salt,
                                                            DerivationIterations, kBlockBytes);
  return Rijndael256(BlockAt(key, 0));
}

QString Fail(const QString& reason) {
  Log::Error("Could not decipher the text: " + reason);
  return {};
}

}  // namespace

QString Encrypt(const QString& plainText, const QString& passPhrase) {
  QByteArray plain = plainText.toUtf8();
  const int padding = kBlockBytes - plain.size() % kBlockBytes;
  plain.append(padding, static_cast<char>(padding));

  const QByteArray salt = Generate256BitsOfRandomEntropy();
  const Rijndael256 cipher = CipherFor(passPhrase, salt);
  QByteArray bytes = salt + Generate256BitsOfRandomEntropy();
  for (qsizetype offset = 0; offset < plain.size(); offset += kBlockBytes) {
    const Block previous = BlockAt(bytes, bytes.size() - kBlockBytes);
    Append(bytes, cipher.Encipher(Rijndael256::Xor(BlockAt(plain, offset), previous)));
  }
  return QString::fromLatin1(bytes.toBase64());
}

QString Decrypt(const QString& cipherText, const QString& passPhrase) {
  const auto decoded =
      QByteArray::fromBase64Encoding(cipherText.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return Fail("it is not Base64");
  const QByteArray& bytes = *decoded;
  if (bytes.size() <= kHeaderBytes || bytes.size() % kBlockBytes != 0) return Fail("its length is wrong");

  const Rijndael256 cipher = CipherFor(passPhrase, bytes.first(kBlockBytes));
  QByteArray plain;
  for (qsizetype offset = kHeaderBytes; offset < bytes.size(); offset += kBlockBytes) {
    Append(plain, Rijndael256::Xor(cipher.Decipher(BlockAt(bytes, offset)), BlockAt(bytes, offset - kBlockBytes)));
  }

  const int padding = static_cast<unsigned char>(plain.back());
  if (padding < 1 || padding > kBlockBytes || plain.last(padding).count(plain.back()) != padding) {
    return Fail("its padding is invalid");
  }
  return QString::fromUtf8(plain.chopped(padding));
}

QByteArray Generate256BitsOfRandomEntropy() {
  std::array<quint32, kBlockBytes / sizeof(quint32)> words;
  QRandomGenerator::system()->generate(words.begin(), words.end());
  return {reinterpret_cast<const char*>(words.data()), kBlockBytes};
}

}  // namespace brenzo::BrenzoStringCipher

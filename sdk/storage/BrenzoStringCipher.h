#pragma once

#include <QByteArray>
#include <QString>

// The cipher of the shared account record: Base64 of a salt, an initialisation vector and Rijndael-256 in CBC mode,
// keyed by PBKDF2-HMAC-SHA1. Other apps read and write this format, so none of it can change.
namespace brenzo::BrenzoStringCipher {

inline constexpr int Keysize = 256;
inline constexpr int DerivationIterations = 1000;

QString Encrypt(const QString& plainText, const QString& passPhrase);
// Logs a failure and gives "".
QString Decrypt(const QString& cipherText, const QString& passPhrase);

QByteArray Generate256BitsOfRandomEntropy();

}  // namespace brenzo::BrenzoStringCipher

/*
 * Keeps a set of secrets in memory and mirrors it to one enciphered file. Construction settles the
 * key first, then deciphers the file into the values. Reads are then answered from memory, and a
 * change seals the whole object anew. The file is laid out as nonce, tag and ciphertext, an order
 * on which the constructor and Save must agree.
 */
#include "engine/storage/ProtectedStorage.h"

#include <memory>

#include <QEventLoop>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <openssl/evp.h>
#include <qt6keychain/keychain.h>

#include "engine/storage/Files.h"

namespace brenzo {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr char kKeyRingService[] = "Brenzo";
constexpr char kKeyRingEntry[] = "protected-storage-key";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Uses the system's generator instead of a seeded one, since the key and the nonces both come from
// here. Each draw gives one byte, its lowest eight bits.
QByteArray RandomBytes(int count) {
  QByteArray bytes(count, 0);
  for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->generate());
  return bytes;
}

const uchar* Bytes(const QByteArray& array) { return reinterpret_cast<const uchar*>(array.constData()); }

// Enciphers or deciphers `data` in place; `tag` is written in the first case and checked in the second.
bool RunCipher(bool encipher, const QByteArray& key, const QByteArray& nonce, QByteArray& tag, QByteArray& data) {
  const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  auto* text = reinterpret_cast<uchar*>(data.data());
  int length = 0;
  // Short-circuiting fixes the order. When deciphering, the tag has to be set before the final
  // call, which compares it; when enciphering, it can be fetched only after that call. On false,
  // `data` may already be overwritten and must not be used.
  return EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encipher) &&
         EVP_CipherUpdate(context.get(), text, &length, text, static_cast<int>(data.size())) &&
         (encipher || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data())) &&
         EVP_CipherFinal_ex(context.get(), text + length, &length) &&
         (!encipher || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
}

// Makes an asynchronous job blocking by running a local event loop until it finishes. Auto-delete
// is off because the jobs live on the caller's stack and are still read afterwards.
QKeychain::Error RunJob(QKeychain::Job& job) {
  QEventLoop untilFinished;
  QObject::connect(&job, &QKeychain::Job::finished, &untilFinished, &QEventLoop::quit);
  job.setAutoDelete(false);
  job.setKey(kKeyRingEntry);
  job.start();
  untilFinished.exec();
  return job.error();
}

std::optional<QByteArray> KeyFromKeyRing() {
  QKeychain::ReadPasswordJob read(kKeyRingService);
  const QKeychain::Error outcome = RunJob(read);
  if (outcome == QKeychain::NoError && read.binaryData().size() == kKeyBytes) return read.binaryData();
  // Only a missing entry, or one of the wrong size, leads to a new key. Other failures stop here,
  // so that a key which merely could not be read is not overwritten.
  if (outcome != QKeychain::NoError && outcome != QKeychain::EntryNotFound) return std::nullopt;

  const QByteArray key = RandomBytes(kKeyBytes);
  QKeychain::WritePasswordJob write(kKeyRingService);
  write.setBinaryData(key);
  return RunJob(write) == QKeychain::NoError ? std::optional(key) : std::nullopt;
}

QByteArray FindOrMakeKey(const QString& keyPath, ProtectedStorage::KeyRing keyRing) {
  // A key file of the right size wins over the key ring, whatever `keyRing` says.
  if (const auto stored = Files::Read(keyPath); stored && stored->size() == kKeyBytes) return *stored;
  if (keyRing == ProtectedStorage::KeyRing::Use) {
    if (const auto key = KeyFromKeyRing()) return *key;
  }
  const QByteArray key = RandomBytes(kKeyBytes);
  Files::Write(keyPath, key, Files::Access::OwnerOnly);
  return key;
}

}  // namespace

ProtectedStorage::ProtectedStorage(const QString& folder, KeyRing keyRing)
    : _path(folder + "/secrets"), _cipherKey(FindOrMakeKey(folder + "/key", keyRing)) {
  // Also closes a folder that an earlier version left open to everyone.
  Files::MakeFolder(folder, Files::Access::OwnerOnly);
  const auto sealed = Files::Read(_path);
  if (!sealed) return;
  QByteArray tag = sealed->mid(kNonceBytes, kTagBytes);
  QByteArray data = sealed->mid(kNonceBytes + kTagBytes);
  // Data is left only when the file exceeds 28 bytes, which also ensures that nonce and tag have
  // their full lengths.
  if (!data.isEmpty() && RunCipher(false, _cipherKey, sealed->left(kNonceBytes), tag, data)) {
    _values = QJsonDocument::fromJson(data).object();
  } else {
    Files::SetAside(_path);
  }
}

void ProtectedStorage::Set(const QString& key, const QString& value) {
  if (_values.value(key) == value) return;
  _values.insert(key, value);
  Save();
}

void ProtectedStorage::Delete(const QString& key) {
  // take() gives undefined for an unknown key, so deleting one writes nothing.
  if (!_values.take(key).isUndefined()) Save();
}

void ProtectedStorage::Save() const {
  // GCM must not see the same nonce twice under one key, hence a new one for each save.
  const QByteArray nonce = RandomBytes(kNonceBytes);
  QByteArray tag(kTagBytes, 0);
  QByteArray data = QJsonDocument(_values).toJson(QJsonDocument::Compact);
  if (RunCipher(true, _cipherKey, nonce, tag, data)) Files::Write(_path, nonce + tag + data, Files::Access::OwnerOnly);
}

}  // namespace brenzo

#pragma once

#include <QJsonObject>
#include <QString>

namespace brenzo {

// Secrets, in an owner-only file that is enciphered with AES-GCM and rewritten by every change. Its key lies in the
// user's key ring or, where there is none, in a second owner-only file.
class ProtectedStorage {
 public:
  enum class KeyRing { Use, Avoid };

  ProtectedStorage(const QString& folder, KeyRing keyRing);

  // Empty when the key was never written.
  QString Get(const QString& key) const { return _values.value(key).toString(); }
  void Set(const QString& key, const QString& value);
  void Delete(const QString& key);

 private:
  void Save() const;

  QString _path;
  QByteArray _cipherKey;
  QJsonObject _values;
};

// The protected storage of the running app.
ProtectedStorage& Secrets();

}  // namespace brenzo

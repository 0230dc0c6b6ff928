#pragma once

#include <QJsonObject>
#include <QString>

namespace brenzo {

// Key-value preferences in one JSON file, which every change rewrites. A key that is absent, or holds a text where
// a number is asked for or the reverse, reads as the fallback.
class Preferences {
 public:
  explicit Preferences(QString path);

  int GetInt(const QString& key, int fallback = 0) const;
  float GetFloat(const QString& key, float fallback = 0) const;
  QString GetString(const QString& key, const QString& fallback = {}) const;
  bool HasKey(const QString& key) const { return _values.contains(key); }
  const QJsonObject& All() const { return _values; }

  void SetInt(const QString& key, int value) { Set(key, value); }
  void SetFloat(const QString& key, float value) { Set(key, value); }
  void SetString(const QString& key, const QString& value) { Set(key, value); }
  void DeleteKey(const QString& key) { Set(key, QJsonValue::Undefined); }
  void DeleteAll();

 private:
  void Set(const QString& key, const QJsonValue& value);
  void Save() const;

  QString _path;
  QJsonObject _values;
};

// The preferences of the running app.
Preferences& Prefs();

}  // namespace brenzo

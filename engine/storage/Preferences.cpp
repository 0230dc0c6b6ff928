/*
 * Keeps settings in memory as one JSON object, read once at construction and written out whole
 * after each change.
 */
#include "engine/storage/Preferences.h"

#include <QJsonDocument>

#include "engine/storage/Files.h"

namespace brenzo {

Preferences::Preferences(QString path) : _path(std::move(path)) {
  const auto content = Files::Read(_path);
  if (!content) return;
  const auto document = QJsonDocument::fromJson(*content);
  // Content that is not a JSON object is set aside, and the values then start out empty, as they
  // do without a file.
  if (!document.isObject()) Files::SetAside(_path);
  _values = document.object();
}

// A missing key, another type or a number that is not whole gives the fallback.
int Preferences::GetInt(const QString& key, int fallback) const { return _values.value(key).toInt(fallback); }

float Preferences::GetFloat(const QString& key, float fallback) const {
  return static_cast<float>(_values.value(key).toDouble(fallback));
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
  return _values.value(key).toString(fallback);
}

void Preferences::DeleteAll() {
  _values = {};
  Save();
}

void Preferences::Set(const QString& key, const QJsonValue& value) {
  // Setting the same value again writes nothing. A missing key reads as undefined, which differs
  // even from null.
  if (_values.value(key) == value) return;
  _values.insert(key, value);
  Save();
}

void Preferences::Save() const { Files::Write(_path, QJsonDocument(_values).toJson()); }

}  // namespace brenzo

/*
 * Keeps header fields as a plain list searched in order, and decides which addresses count as web
 * addresses.
 */
#include "engine/network/HttpMessages.h"

#include <QUrl>

namespace brenzo {

void HttpHeaders::Set(const QString& name, const QString& value) {
  for (Field& field : _fields) {
    if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
      field.second = value;
      return;
    }
  }
  _fields.emplace_back(name, value);
}

std::optional<QString> HttpHeaders::Get(const QString& name) const {
  for (const Field& field : _fields) {
    if (field.first.compare(name, Qt::CaseInsensitive) == 0) return field.second;
  }
  return std::nullopt;
}

bool IsWebAddress(const QString& url) {
  const QUrl parsed(url);
  // QUrl lowercases the scheme, so capitals match too. An address with a scheme but no host is
  // refused.
  return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

}  // namespace brenzo

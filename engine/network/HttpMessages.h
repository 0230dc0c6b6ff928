#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

namespace brenzo {

// Header fields in the order in which they were first set. Names match without regard to case.
class HttpHeaders {
 public:
  using Field = std::pair<QString, QString>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Field> fields) : _fields(fields) {}

  void Set(const QString& name, const QString& value);
  std::optional<QString> Get(const QString& name) const;

  auto begin() const { return _fields.begin(); }
  auto end() const { return _fields.end(); }
  bool operator==(const HttpHeaders&) const = default;

 private:
  std::vector<Field> _fields;
};

// A request that has not been sent.
struct HttpRequest {
  QByteArray method = "GET";
  QString url;
  HttpHeaders headers;
  QByteArray body;
};

struct HttpResponse {
  // 0 when no whole response arrived.
  int status = 0;
  // Empty unless the transfer failed or the status is 400 or more. It never holds the address.
  QString error;
  HttpHeaders headers;
  QByteArray body;

  bool Succeeded() const { return error.isEmpty(); }
  QString Text() const { return QString::fromUtf8(body); }
};

// Whether an address is http or https, the only kinds that are ever fetched.
bool IsWebAddress(const QString& url);

}  // namespace brenzo

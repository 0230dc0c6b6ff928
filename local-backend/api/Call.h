#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local-backend/api/Services.h"
#include "local-backend/http/Replies.h"

namespace brenzo::backend {

// The language of all the sample content, and so the one that every locale converts to.
inline constexpr char kLanguage[] = "en_us";

// One request, as an endpoint sees it. Whatever is missing, malformed or not the caller's own throws a Refusal.
class Call {
 public:
  Call(Services& backend, const Request& request) : services(backend), _request(request) {}

  std::string Header(std::string_view name) const { return _request.Header(name); }
  // Empty when absent.
  std::string Query(const std::string& key) const;
  int QueryNumber(const std::string& key) const;

  // Members of the JSON body. Those with a fallback may be absent.
  std::string Text(const std::string& name) const;
  std::string Text(const std::string& name, const std::string& fallback) const;
  int Number(const std::string& name) const;
  int Number(const std::string& name, int fallback) const;
  // A number that the app sends as text.
  int NumberInText(const std::string& name) const;
  std::vector<int> Numbers(const std::string& name) const;
  // The members "grade" and "subject", which must be in the catalogue.
  int Grade() const;
  std::string Subject() const;

  // The account whose access token the request carries; 401 without one.
  Account SignedInAccount() const;
  Player OwnPlayer(int id) const;

  Services& services;

 private:
  const Json& Body() const;
  const Json& Member(const std::string& name) const;

  const Request& _request;
  mutable std::optional<Json> _body;
};

// Seconds since 1970 in the form of strftime, in UTC.
std::string FormatTime(int64_t time, const char* format = "%FT%TZ");

}  // namespace brenzo::backend

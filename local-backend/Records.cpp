/*
 * Looks a header up by comparing both names in lower case, so "Auth_Token" finds "auth_token";
 * when a name occurs twice, the first one counts.
 */
#include "local-backend/Records.h"

#include <algorithm>
#include <cctype>

namespace brenzo::backend {

std::string Request::Header(std::string_view name) const {
  const auto lower = [](unsigned char character) { return std::tolower(character); };
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, {}, lower, lower)) return value;
  }
  return {};
}

}  // namespace brenzo::backend

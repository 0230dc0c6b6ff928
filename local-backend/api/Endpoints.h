#pragma once

#include <string_view>
#include <vector>

#include "local-backend/api/Call.h"

namespace brenzo::backend {

// Who may call an endpoint.
enum class Access { Anyone, SignedIn };

struct Endpoint {
  std::string_view method;
  std::string_view path;  // below the prefix of its generation
  Access access;
  Reply (*answer)(Call& call);
};

std::vector<Endpoint> AccountEndpoints();
std::vector<Endpoint> CatalogueEndpoints();
std::vector<Endpoint> LearningEndpoints();
std::vector<Endpoint> PlayerEndpoints();
std::vector<Endpoint> LegacyEndpoints();

}  // namespace brenzo::backend

#pragma once

#include <map>
#include <string>

#include "local-backend/api/Endpoints.h"

namespace brenzo::backend {

// Finds a request's endpoint or file, and turns whatever goes wrong into a reply. Thread-safe.
class Api {
 public:
  explicit Api(Services& services);

  Reply Answer(const Request& request);

 private:
  struct Route {
    Endpoint endpoint;
    std::string messageKey;  // the member that holds a refusal's text
  };

  void Add(const std::string& prefix, const std::vector<Endpoint>& endpoints, const std::string& messageKey);
  Reply Run(const Route& route, const Request& request);

  Services& _services;
  std::map<std::string, Route> _routes;  // by "METHOD path"
};

}  // namespace brenzo::backend

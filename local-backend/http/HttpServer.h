#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "local-backend/Records.h"

namespace brenzo::backend {

// Tells whether a request's client still has its connection open.
using ClientWaits = std::function<bool()>;

// HTTP on the loopback interface. Each request has its own connection and thread, so a handler may block.
class HttpServer {
 public:
  // With no reply, the connection is dropped.
  using Handler = std::function<std::optional<Reply>(const Request&, const ClientWaits&)>;

  // Takes the port (0: any free one) or throws.
  explicit HttpServer(int port);
  ~HttpServer();

  int Port() const;
  std::string Url() const;

  void Start(Handler handler);
  // Cuts every connection and waits for the running handlers.
  void Stop();

 private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

// The decoded values of a query by key; of a repeated key, the first.
std::map<std::string, std::string> ParseQuery(const std::string& query);

}  // namespace brenzo::backend

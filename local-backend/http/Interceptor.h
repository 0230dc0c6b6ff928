#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <optional>

#include "local-backend/http/HttpServer.h"

namespace brenzo::backend {

// Something that a test wants to go wrong with the requests of a route.
struct Fault {
  enum class Kind { Replace, Drop, Stall, Delay };

  Kind kind;
  std::string route;
  int times;  // negative: without end
  Reply reply;
};

// Stands between the server and the endpoints: records the requests and applies the faults. Thread-safe.
class Interceptor {
 public:
  explicit Interceptor(bool recordRequests) : _recordRequests(recordRequests) {}

  // `answer` carries the request out. No reply means that the connection is to be dropped.
  std::optional<Reply> Handle(const Request& request, const ClientWaits& clientWaits,
                              const std::function<Reply()>& answer);

  void Add(Fault fault);
  void Release(const std::string& route);
  void ClearFaults();
  // Drops the held requests, and any that would be held from now on.
  void Close();

  int HeldCount() const;
  bool WaitUntilHeld(int count, std::chrono::milliseconds timeout) const;

  std::vector<RecordedRequest> Requests(const std::string& route) const;
  void ClearRequests();

 private:
  struct Hold {
    const Request& request;
    const ClientWaits& clientWaits;
    bool released = false;
  };

  std::optional<Fault> TakeFault(const Request& request);
  void HoldUntilReleased(const Request& request, const ClientWaits& clientWaits, std::unique_lock<std::mutex>& lock);
  int CountHeld() const;

  const bool _recordRequests;
  mutable std::mutex _mutex;
  mutable std::condition_variable _holdsChanged;
  std::list<Fault> _faults;
  std::list<Hold> _holds;
  std::map<long, RecordedRequest> _requestsByArrival;
  long _arrivals = 0;
  bool _closed = false;
};

}  // namespace brenzo::backend

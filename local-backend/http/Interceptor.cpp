/*
 * Decides the fate of each request: Handle records it, takes at most one fault for it, then holds
 * it, drops it, replaces its reply or lets `answer` produce one. The other methods steer this from
 * other threads, with _mutex guarding the shared lists and flags. One condition variable serves
 * both directions: a new hold wakes WaitUntilHeld, and a release or close wakes the held requests,
 * so notifications must go to all waiters.
 */
#include "local-backend/http/Interceptor.h"

#include <algorithm>

namespace brenzo::backend {
namespace {

// A route may start with a method and a space. "GET /players" fits GET /v1/players but not GET
// /v1/players/7, while "GET /players*" fits both, because a final '*' looks for the piece anywhere
// in the path. A bare "*" leaves an empty piece, which every path contains.
bool Matches(std::string_view route, const Request& request) {
  if (const size_t space = route.find(' '); space != std::string_view::npos) {
    if (route.substr(0, space) != request.method) return false;
    route.remove_prefix(space + 1);
  }
  if (!route.ends_with('*')) return request.path.ends_with(route);
  route.remove_suffix(1);
  return request.path.find(route) != std::string::npos;
}

bool Holds(const Fault& fault) { return fault.kind == Fault::Kind::Stall || fault.kind == Fault::Kind::Delay; }

}  // namespace

std::optional<Reply> Interceptor::Handle(const Request& request, const ClientWaits& clientWaits,
                                         const std::function<Reply()>& answer) {
  std::unique_lock lock(_mutex);
  const long arrival = _arrivals++;
  if (_recordRequests) _requestsByArrival[arrival] = {request};

  const std::optional<Fault> fault = TakeFault(request);
  // Once released, a delayed request goes on to its answer, but a stalled one is still dropped.
  if (fault && Holds(*fault)) HoldUntilReleased(request, clientWaits, lock);
  if (_closed || (fault && (fault->kind == Fault::Kind::Drop || fault->kind == Fault::Kind::Stall))) return {};

  // The endpoint runs unlocked, so a slow one doesn't block other requests or the release of held
  // ones.
  lock.unlock();
  Reply reply = fault && fault->kind == Fault::Kind::Replace ? fault->reply : answer();
  lock.lock();
  // ClearRequests may have removed the entry while the lock was free, so it is looked up anew.
  if (const auto recorded = _requestsByArrival.find(arrival); recorded != _requestsByArrival.end()) {
    recorded->second.status = reply.status;
    recorded->second.replyBody = reply.body;
  }
  return reply;
}

std::optional<Fault> Interceptor::TakeFault(const Request& request) {
  for (Fault& fault : _faults) {
    if (fault.times == 0 || !Matches(fault.route, request)) continue;
    // A count of 2 drops to 1, then 0, and the fault is passed over from then on; a negative count
    // is never lowered.
    if (fault.times > 0) --fault.times;
    return fault;
  }
  return {};
}

void Interceptor::HoldUntilReleased(const Request& request, const ClientWaits& clientWaits,
                                    std::unique_lock<std::mutex>& lock) {
  // The hold only refers to the request, which outlives it because the caller is blocked here. A
  // list keeps this iterator valid while other holds come and go.
  const auto hold = _holds.insert(_holds.end(), Hold{request, clientWaits});
  _holdsChanged.notify_all();
  _holdsChanged.wait(lock, [&] { return hold->released || _closed; });
  _holds.erase(hold);
}

void Interceptor::Add(Fault fault) {
  const std::scoped_lock lock(_mutex);
  _faults.push_back(std::move(fault));
}

void Interceptor::Release(const std::string& route) {
  const std::scoped_lock lock(_mutex);
  // Faults are removed by their exact route text, whereas holds are released by matching their
  // request. If the fault stayed, the next request would be held again.
  _faults.remove_if([&](const Fault& fault) { return Holds(fault) && (route == "*" || fault.route == route); });
  for (Hold& hold : _holds) {
    if (Matches(route, hold.request)) hold.released = true;
  }
  _holdsChanged.notify_all();
}

void Interceptor::ClearFaults() {
  const std::scoped_lock lock(_mutex);
  _faults.clear();
  for (Hold& hold : _holds) hold.released = true;
  _holdsChanged.notify_all();
}

void Interceptor::Close() {
  const std::scoped_lock lock(_mutex);
  _closed = true;
  _holdsChanged.notify_all();
}

int Interceptor::CountHeld() const {
  // The caller must hold _mutex.
  return std::ranges::count_if(_holds, [](const Hold& hold) { return !hold.released && hold.clientWaits(); });
}

int Interceptor::HeldCount() const {
  const std::scoped_lock lock(_mutex);
  return CountHeld();
}

bool Interceptor::WaitUntilHeld(int count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(_mutex);
  return _holdsChanged.wait_for(lock, timeout, [&] { return CountHeld() >= count; });
}

std::vector<RecordedRequest> Interceptor::Requests(const std::string& route) const {
  const std::scoped_lock lock(_mutex);
  std::vector<RecordedRequest> requests;
  for (const auto& [arrival, request] : _requestsByArrival) {
    if (Matches(route, request)) requests.push_back(request);
  }
  return requests;
}

void Interceptor::ClearRequests() {
  const std::scoped_lock lock(_mutex);
  _requestsByArrival.clear();
}

}  // namespace brenzo::backend

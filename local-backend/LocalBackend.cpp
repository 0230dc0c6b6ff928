/*
 * Joins an HTTP server, the services behind the endpoints and an interceptor for faults into one
 * object. A request goes from the server to the interceptor, which receives the API's answer as a
 * callback and so can act before, after or instead of it. Calls about faults and recorded requests
 * go to the interceptor. Calls that seed or inspect data go straight to the services, under their
 * mutex.
 */
#include "local-backend/LocalBackend.h"

#include <mutex>

#include "local-backend/api/Api.h"
#include "local-backend/api/Seeding.h"
#include "local-backend/api/Services.h"
#include "local-backend/http/HttpServer.h"
#include "local-backend/http/Interceptor.h"
#include "local-backend/http/Replies.h"

namespace brenzo::backend {

// The order of the members matters, as they are built from top to bottom: the services need the
// server's address, and the API needs the services. The server starts only in the constructor's
// body, when everything that its handler touches exists.
struct LocalBackend::Parts {
  explicit Parts(const Options& options)
      : server(options.port), services(options, server.Url()), api(services), interceptor(options.recordRequests) {
    server.Start([this](const Request& request, const ClientWaits& clientWaits) {
      return interceptor.Handle(request, clientWaits, [&] { return api.Answer(request); });
    });
  }

  // The interceptor is closed while the server still runs, and the server is stopped before any
  // member is destroyed. Members go in reverse order, the interceptor first, so a handler still
  // running then would use a dead object.
  ~Parts() {
    interceptor.Close();
    server.Stop();
  }

  HttpServer server;
  Services services;
  Api api;
  Interceptor interceptor;
};

LocalBackend::LocalBackend(Options options) : _parts(std::make_unique<Parts>(options)) {}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
LocalBackend::~LocalBackend() = default;

std::string LocalBackend::Url() const { return _parts->server.Url(); }

int LocalBackend::Port() const { return _parts->server.Port(); }

// A failure is a Replace with a ready-made message, so it takes its turn among the other faults by
// the same rule.
void LocalBackend::Fail(const std::string& route, int status, int times, const std::string& message) {
  Replace(route, MessageReply(status, message), times);
}

void LocalBackend::Replace(const std::string& route, Reply reply, int times) {
  _parts->interceptor.Add({Fault::Kind::Replace, route, times, std::move(reply)});
}

void LocalBackend::Drop(const std::string& route, int times) {
  // This fault carries no reply, nor do those of Stall and Delay; only Replace supplies one.
  _parts->interceptor.Add({Fault::Kind::Drop, route, times});
}

void LocalBackend::Stall(const std::string& route, int times) {
  _parts->interceptor.Add({Fault::Kind::Stall, route, times});
}

void LocalBackend::Delay(const std::string& route, int times) {
  _parts->interceptor.Add({Fault::Kind::Delay, route, times});
}

void LocalBackend::Release(const std::string& route) { _parts->interceptor.Release(route); }

void LocalBackend::ClearFaults() { _parts->interceptor.ClearFaults(); }

int LocalBackend::HeldCount() const { return _parts->interceptor.HeldCount(); }

bool LocalBackend::WaitUntilHeld(int count, std::chrono::milliseconds timeout) const {
  return _parts->interceptor.WaitUntilHeld(count, timeout);
}

std::vector<RecordedRequest> LocalBackend::Requests(const std::string& route) const {
  return _parts->interceptor.Requests(route);
}

void LocalBackend::ClearRequests() { _parts->interceptor.ClearRequests(); }

Family LocalBackend::SeedFamily(const FamilySeed& seed) {
  // The API uses the same services on the server's threads, so the mutex is held for the whole
  // creation and no half-made family can be seen by code that also takes it.
  const std::scoped_lock lock(_parts->services.mutex);
  return CreateFamily(_parts->services, seed);
}

// Leaves refresh tokens and pass keys alone, so a client can still renew its session through the
// refresh endpoint.
void LocalBackend::ExpireAccessTokens() {
  const std::scoped_lock lock(_parts->services.mutex);
  _parts->services.tokens.ExpireAll(TokenKind::Access);
}

void LocalBackend::ExpireRefreshTokens() {
  const std::scoped_lock lock(_parts->services.mutex);
  _parts->services.tokens.ExpireAll(TokenKind::Refresh);
}

// Pass keys stand in for a password at log-in; real and temporary passwords are not touched here.
void LocalBackend::ExpirePassKeys() {
  const std::scoped_lock lock(_parts->services.mutex);
  _parts->services.tokens.ExpireAll(TokenKind::PassKey);
}

void LocalBackend::AdvanceClock(std::chrono::seconds time) {
  const std::scoped_lock lock(_parts->services.mutex);
  _parts->services.database.AdvanceClock(time);
}

void LocalBackend::SetConfig(const std::string& name, int value) {
  const std::scoped_lock lock(_parts->services.mutex);
  // at() throws on a name that the configuration does not hold, so a misspelt name fails instead
  // of adding a member.
  _parts->services.config.at(name) = value;
}

// Returns a list of its own, which the caller can read after the lock is gone.
std::vector<Mail> LocalBackend::Outbox() const {
  const std::scoped_lock lock(_parts->services.mutex);
  return _parts->services.outbox.ReadAll();
}

int LocalBackend::WatchedSeconds(int playerId) const {
  const std::scoped_lock lock(_parts->services.mutex);
  return _parts->services.activity.WatchedSeconds(playerId);
}

std::vector<int> LocalBackend::Interests(int playerId) const {
  const std::scoped_lock lock(_parts->services.mutex);
  return _parts->services.players.Interests(playerId);
}

}  // namespace brenzo::backend

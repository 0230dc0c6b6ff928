#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "local-backend/Records.h"

namespace brenzo::backend {

// How many requests a fault applies to; any other count works as well.
inline constexpr int kOnce = 1;
inline constexpr int kAlways = -1;

// A stand-in for the maker's backend. It serves on the loopback interface, from threads of its own, for as long as it
// lives. Every operation may be called from any thread.
//
// A `route` selects requests by the end of their path, with or without a method: "/productservice/v1/question",
// "PUT /player/subtopic". With a final "*" it may lie anywhere in the path: "/files/pictures/*"; "*" is every request.
class LocalBackend {
 public:
  // Throws std::exception when the port is taken, or the content or the data folder cannot be used.
  explicit LocalBackend(Options options = {});
  ~LocalBackend();

  // "http://127.0.0.1:PORT". The current endpoints lie under "/apis", the legacy ones under "/v1.8/test".
  std::string Url() const;
  int Port() const;

  // Faults. A request meets the oldest one that applies to it.
  // Answers with the status and {"Message": message}.
  void Fail(const std::string& route, int status, int times = kAlways,
            const std::string& message = "Something went wrong. Please try again.");
  void Replace(const std::string& route, Reply reply, int times = kAlways);
  // Closes the connection without a word. Qt then sends the request again by itself, up to three times.
  void Drop(const std::string& route, int times = kAlways);
  // Never answers; Release drops the connection.
  void Stall(const std::string& route, int times = kAlways);
  // Holds the request until Release, and only then carries it out.
  void Delay(const std::string& route, int times = kAlways);
  // Lets go of the requests held now, and stalls or delays no later ones on that very route ("*": on any).
  void Release(const std::string& route = "*");
  // Removes every fault and lets go of every held request.
  void ClearFaults();
  // The stalled and delayed requests whose clients still wait. Release lowers it before it returns.
  int HeldCount() const;
  // Blocks until at least `count` requests are held; false when that takes too long.
  bool WaitUntilHeld(int count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // In order of arrival.
  std::vector<RecordedRequest> Requests(const std::string& route = "*") const;
  void ClearRequests();

  Family SeedFamily(const FamilySeed& seed);
  void ExpireAccessTokens();
  void ExpireRefreshTokens();
  void ExpirePassKeys();
  // Moves the clock by which tokens and codes expire and answers are dated.
  void AdvanceClock(std::chrono::seconds time);
  // Changes a member of the configuration reply, such as "PlayerCount".
  void SetConfig(const std::string& name, int value);

  // Oldest first.
  std::vector<Mail> Outbox() const;
  int WatchedSeconds(int playerId) const;
  std::vector<int> Interests(int playerId) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace brenzo::backend

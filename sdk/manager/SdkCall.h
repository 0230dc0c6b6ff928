#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "engine/core/Future.h"

namespace brenzo {

// Why a backend operation failed.
struct Failure {
  static constexpr int kBadRequest = 400;
  static constexpr int kUnauthorised = 401;

  // The reply's text.
  QString text;
  // 0 when no response arrived; below 400 when one arrived that could not be read.
  int status = 0;
  // The account was signed out while the request ran. The user needs no message about that.
  bool abandoned = false;

  bool IsBadRequest() const { return status == kBadRequest; }
  bool IsUnauthorised() const { return status == kUnauthorised; }
  // What the backend says to the user in a refusal; empty when it says nothing.
  QString Message() const;
};

// A backend operation under way. Copies share it, and dropping it cancels nothing. Handlers run on the main loop,
// never inside the call that starts the operation, and end with their owner.
class SdkCall {
 public:
  struct Outcome {
    QString reply;
    std::optional<Failure> failure;
  };

  // By now the reply is in the cache.
  SdkCall OnSuccess(const Owner* owner, std::function<void(const QString& reply)> handler) const;
  SdkCall OnSuccess(const Owner* owner, std::function<void()> handler) const;
  SdkCall OnFailure(const Owner* owner, std::function<void(const Failure&)> handler) const;
  // In a routine: const SdkCall::Outcome outcome = co_await call.Done();
  Future<Outcome> Done() const { return _outcome; }

  // For whoever carries the operation out. Only the first outcome counts.
  void Succeed(const QString& reply) const;
  void Fail(const Failure& failure) const;

 private:
  Future<Outcome> _outcome;
};

}  // namespace brenzo

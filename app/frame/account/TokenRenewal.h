#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "engine/core/Owner.h"

namespace brenzo {

// Renews the tokens: with the refresh token or, failing that, with a log-in that the user starts from a pop-up.
// One renewal runs at a time; later callers join it.
class TokenRenewal : private Owner {
 public:
  using Callback = std::function<void(const QString&)>;

  void Renew(Callback onSuccess, Callback onFailure);
  // Drops the renewal under way. Its callers hear nothing.
  void Cancel();

 private:
  struct Caller {
    Callback onSuccess;
    Callback onFailure;
  };

  void AskToLogIn();
  void LogIn();
  void Succeed(const QString& reply);
  void Fail();

  std::vector<Caller> _callers;
  // Ends when the pop-up has been answered.
  Owner _question;
};

}  // namespace brenzo

#pragma once

#include "sdk/manager/SdkCall.h"

namespace brenzo {

// The requests that bring a stored account from start-up to the home screen or the choice of a child: the profile
// (or a log-in), the children, the configuration.
class ReturningUser : private Owner {
 public:
  void GetUserProfile();
  void GetPlayers();
  // Drops the chain under way, and what it has learned of the account.
  void Cancel();

 private:
  void LogInWithStoredCredentials();
  void OnFailurePlayers(const Failure& failure);
  void GetConfiguration();
  void OpenMainMenu();
  void OpenPlayerChoice();

  bool _isZeroPlayer = false;
};

}  // namespace brenzo

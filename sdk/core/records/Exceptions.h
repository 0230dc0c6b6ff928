#pragma once

#include <stdexcept>

namespace brenzo {

// For code that hosts the SDK; the SDK itself reports through callbacks.
struct PlayerNotFoundException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct UserHasTooManyPlayersException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace brenzo

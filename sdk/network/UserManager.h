#pragma once

#include "sdk/network/AManager.h"
#include "sdk/network/endpoints/UserEndpoints.h"
#include "sdk/network/legacy/LegacyUserRequests.h"

namespace brenzo {

// The builder for the parent's account. It keeps no account of its own.
class UserManager : public AManager<UserManager>, public UserEndpoints, public LegacyUserRequests {
 public:
  using LegacyUserRequests::CreateUser;
  using UserEndpoints::CreateUser;
  using UserEndpoints::SaveUser;

  static bool HasCurrentUser();
  static std::optional<User> GetCurrentUser() { return std::nullopt; }
  static void ClearExistingUser() {}
  static User SaveUser(const QString& id, const QString& email, const QString& password, RegistrationStatus status,
                       const QString& deviceLanguage);
};

}  // namespace brenzo

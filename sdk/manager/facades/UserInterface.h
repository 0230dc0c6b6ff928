#pragma once

#include "sdk/manager/MonoInterface.h"
#include "sdk/manager/legacy/LegacyUserOperations.h"
#include "sdk/network/endpoints/UserEndpoints.h"

namespace brenzo {

// The facade of the parent's account.
class UserInterface : public MonoInterface<UserInterface>, public UserEndpoints, public LegacyUserOperations {
 public:
  static std::optional<User40> SaveUserData(const QString& reply) { return SaveUser(reply); }
};

// The facade of the classroom area, which has no operations.
class GoogleClassroomInterface : public MonoInterface<GoogleClassroomInterface> {};

}  // namespace brenzo

/*
 * A user counts as present while a non-empty id lies in the preferences; storing one fills a User
 * record, passes it to Save and returns that same record.
 */
#include "sdk/network/UserManager.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/Constants.h"

namespace brenzo {

bool UserManager::HasCurrentUser() { return !Prefs().GetString(Constants::UserID).isEmpty(); }

User UserManager::SaveUser(const QString& id, const QString& email, const QString& password, RegistrationStatus status,
                           const QString& deviceLanguage) {
  const User user{{id}, email, password, deviceLanguage, status};
  Save(user);
  return user;
}

}  // namespace brenzo

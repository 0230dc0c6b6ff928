#pragma once

#include "app/services/analytics/EventName.h"

namespace brenzo {

// Describes the account and its current child to analytics.
class AccountAnalytics {
 public:
  // Sets the user properties; those of the registration only for a new account.
  void UserLogInEvent(bool isAlreadyCreated) const;
  void SuccessPlayerRelatedEvent(EventName event, bool defaultPlayer, bool isPlayerCreated) const;
  // A child is told from the account by its id: "7_12", "parent+12@example.com".
  QString GetUserIdForEvent(bool isPlayer) const;
  QString GetEmailIdForEvent(bool isPlayer) const;
};

}  // namespace brenzo

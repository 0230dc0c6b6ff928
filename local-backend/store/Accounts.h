#pragma once

#include <optional>
#include <string>

#include "local-backend/store/Database.h"

namespace brenzo::backend {

// A parent's account.
struct Account {
  int id = 0;
  std::string email;
  std::string language;
  std::string locale;
  std::string sdkVersion;
  std::string onboardingCollection;
  bool termsConfirmed = false;
  bool emailVerified = false;
  bool guest = false;
  int64_t created = 0;
};

// The stored accounts. Addresses are compared without regard to case.
class Accounts {
 public:
  Accounts(Database& database, int passwordIterations) : _database(database), _passwordIterations(passwordIterations) {}

  // Gives the account back with its id and date. It has no password yet.
  Account Add(Account account);
  void Save(const Account& account);

  std::optional<Account> Find(int id) const;
  std::optional<Account> FindByEmail(const std::string& email) const;

  void SetPassword(int id, const std::string& password);
  bool HasPassword(int id, const std::string& password) const;

 private:
  Database& _database;
  const int _passwordIterations;
};

}  // namespace brenzo::backend

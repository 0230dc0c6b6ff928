/*
 * Maps Account values to rows of the accounts table and back. Both lookups share FirstAccount,
 * which reads the columns by name and gives nothing if no row matched. The password is no part of
 * Account: it is set and checked by methods of its own, and only its hash is stored.
 */
#include "local-backend/store/Accounts.h"

#include "local-backend/store/Secrets.h"

namespace brenzo::backend {
namespace {

std::optional<Account> FirstAccount(SQLite::Statement rows) {
  if (!rows.executeStep()) return {};
  return Account{
      .id = rows.getColumn("id").getInt(),
      .email = rows.getColumn("email").getString(),
      .language = rows.getColumn("language").getString(),
      .locale = rows.getColumn("locale").getString(),
      .sdkVersion = rows.getColumn("sdk_version").getString(),
      .onboardingCollection = rows.getColumn("onboarding_collection").getString(),
      .termsConfirmed = rows.getColumn("terms_confirmed").getInt() != 0,
      .emailVerified = rows.getColumn("email_verified").getInt() != 0,
      .guest = rows.getColumn("guest").getInt() != 0,
      .created = rows.getColumn("created").getInt64(),
  };
}

}  // namespace

// The caller's id and date are overwritten. An address that is already taken, in whatever case,
// breaks the UNIQUE rule of the table and throws.
Account Accounts::Add(Account account) {
  account.created = _database.Now();
  _database.Run(
      "INSERT INTO accounts (email, language, locale, sdk_version, onboarding_collection, terms_confirmed, "
      "email_verified, guest, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      account.email, account.language, account.locale, account.sdkVersion, account.onboardingCollection,
      account.termsConfirmed, account.emailVerified, account.guest, account.created);
  // This must come before another insert on the same connection, which would change the id.
  account.id = _database.LastInsertedId();
  return account;
}

// The SDK version, onboarding collection and creation date stay as they were added. An unknown id
// changes no row and raises no error.
void Accounts::Save(const Account& account) {
  _database.Run(
      "UPDATE accounts SET email = ?, language = ?, locale = ?, terms_confirmed = ?, email_verified = ?, guest = ? "
      "WHERE id = ?",
      account.email, account.language, account.locale, account.termsConfirmed, account.emailVerified, account.guest,
      account.id);
}

std::optional<Account> Accounts::Find(int id) const {
  return FirstAccount(_database.Query("SELECT * FROM accounts WHERE id = ?", id));
}

std::optional<Account> Accounts::FindByEmail(const std::string& email) const {
  return FirstAccount(_database.Query("SELECT * FROM accounts WHERE email = ?", email));
}

void Accounts::SetPassword(int id, const std::string& password) {
  _database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", HashPassword(password, _passwordIterations), id);
}

bool Accounts::HasPassword(int id, const std::string& password) const {
  SQLite::Statement row = _database.Query("SELECT password_hash FROM accounts WHERE id = ?", id);
  // An unknown id gives no row and so counts as a wrong password.
  return row.executeStep() && MatchesHash(password, row.getColumn(0).getString());
}

}  // namespace brenzo::backend

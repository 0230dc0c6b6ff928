/*
 * Issues tokens and one-time codes, and checks them against the database. The plain text leaves
 * only as the return value of Issue or IssueCode; the tables get its digest, and later checks
 * digest the presented text again to find the row. Expiry is judged by the database object's
 * clock, both when writing and when reading.
 */
#include "local-backend/store/Tokens.h"

#include "local-backend/store/Secrets.h"

namespace brenzo::backend {
namespace {

constexpr std::chrono::seconds kCodeLifetime = std::chrono::minutes(10);
// Five wrong guesses take the count from 5 to 0, after which even the right code is refused.
constexpr int kCodeTries = 5;

std::chrono::seconds LifetimeOf(TokenKind kind) {
  switch (kind) {
    case TokenKind::Refresh:
      return std::chrono::days(90);
    case TokenKind::PassKey:
      return std::chrono::days(365);
    case TokenKind::Access:
    case TokenKind::TemporaryPassword:
      break;
  }
  // Access tokens and temporary passwords last an hour.
  return std::chrono::hours(1);
}

}  // namespace

std::string Tokens::Issue(TokenKind kind, int accountId) {
  const std::string token = kind == TokenKind::TemporaryPassword ? RandomPassword() : RandomToken();
  // Expired rows are cleared here to keep the table small. Owner does not depend on it, as it
  // checks the expiry itself.
  _database.Run("DELETE FROM tokens WHERE expires <= ?", _database.Now());
  _database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", Digest(token), static_cast<int>(kind), accountId,
                _database.Now() + LifetimeOf(kind).count());
  return token;
}

// The kind must match too, so a refresh token cannot pass as an access token.
std::optional<int> Tokens::Owner(TokenKind kind, const std::string& token) const {
  SQLite::Statement row = _database.Query("SELECT account FROM tokens WHERE digest = ? AND kind = ? AND expires > ?",
                                          Digest(token), static_cast<int>(kind), _database.Now());
  if (!row.executeStep()) return {};
  return row.getColumn(0).getInt();
}

void Tokens::RevokeAll(int accountId) {
  _database.Run("DELETE FROM tokens WHERE account = ?", accountId);
  _database.Run("DELETE FROM codes WHERE account = ?", accountId);
}

void Tokens::ExpireAll(TokenKind kind) { _database.Run("DELETE FROM tokens WHERE kind = ?", static_cast<int>(kind)); }

std::string Tokens::IssueCode(int accountId) {
  const std::string code = RandomCode();
  // A new code also starts with a full count of tries and a new ten minutes.
  _database.Run("REPLACE INTO codes VALUES (?, ?, ?, ?)", accountId, Digest(code), kCodeTries,
                _database.Now() + kCodeLifetime.count());
  return code;
}

bool Tokens::RedeemCode(int accountId, const std::string& code) {
  // The deletion is itself the check, so a code that matches is used up in the same statement.
  const int redeemed =
      _database.Run("DELETE FROM codes WHERE account = ? AND digest = ? AND tries_left > 0 AND expires > ?", accountId,
                    Digest(code), _database.Now());
  // After a success the row is gone and this changes nothing; after a wrong guess it costs one
  // try. It must therefore follow the deletion.
  _database.Run("UPDATE codes SET tries_left = tries_left - 1 WHERE account = ?", accountId);
  return redeemed > 0;
}

}  // namespace brenzo::backend

#pragma once

#include <optional>
#include <string>

#include "local-backend/store/Database.h"

namespace brenzo::backend {

// The numbers are stored.
enum class TokenKind { Access = 0, Refresh = 1, PassKey = 2, TemporaryPassword = 3 };

// The random secrets handed to accounts. Each expires, and only its digest is stored.
class Tokens {
 public:
  explicit Tokens(Database& database) : _database(database) {}

  // Earlier tokens stay valid, so that two renewals at once, or two devices, do not sign each other out.
  std::string Issue(TokenKind kind, int accountId);
  // The account of a token that is still valid.
  std::optional<int> Owner(TokenKind kind, const std::string& token) const;
  void RevokeAll(int accountId);
  void ExpireAll(TokenKind kind);

  // A one-time code, which replaces the account's earlier one.
  std::string IssueCode(int accountId);
  // A code works once, and not at all after a few wrong guesses.
  bool RedeemCode(int accountId, const std::string& code);

 private:
  Database& _database;
};

}  // namespace brenzo::backend

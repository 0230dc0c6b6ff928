/*
 * Stores an account, its tokens and its children in a single transaction, so a failure partway
 * leaves nothing behind. The children go through the same Add and MoveTo that the endpoints use.
 */
#include "local-backend/api/Seeding.h"

#include "local-backend/api/Places.h"

namespace brenzo::backend {

Family CreateFamily(Services& services, const FamilySeed& seed) {
  // Opens a transaction of its own. SQLite does not nest these, so this can't be called from an
  // endpoint, where Api::Run already holds one.
  SQLite::Transaction transaction = services.database.Begin();
  const Account account = services.accounts.Add(
      {.email = seed.email, .language = seed.language, .locale = "en-us", .termsConfirmed = true, .guest = seed.guest});
  if (!seed.password.empty()) services.accounts.SetPassword(account.id, seed.password);

  Family family{
      .userId = account.id,
      .email = account.email,
      .authToken = services.tokens.Issue(TokenKind::Access, account.id),
      .refreshToken = services.tokens.Issue(TokenKind::Refresh, account.id),
      .passKey = services.tokens.Issue(TokenKind::PassKey, account.id),
  };
  for (const ChildSeed& child : seed.children) {
    const Player player = services.players.Add({
        .accountId = account.id,
        .nickname = child.nickname,
        .gender = child.gender,
        .grade = child.grade,
        .subject = child.subject,
        .avatarName = child.avatarName,
        .avatarIndex = child.avatarIndex,
        .level = child.level,
        .language = seed.language,
    });
    // Comes after Add because MoveTo needs the new id. A coding subtopic can raise the stored
    // level above child.level.
    if (!child.subtopic.empty()) MoveTo(services, player, child.subtopic);
    family.playerIds.push_back(player.id);
  }
  transaction.commit();
  return family;
}

}  // namespace brenzo::backend

#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

namespace brenzo {

struct Player40;

// What the cache knows of the account, its tokens and its children.
class AccountQueries {
 public:
  // Each is the value of the last captured header, or else the stored one.
  QString GetAuthToken() const;
  QString GetRefreshToken() const;
  QString GetPassKey() const;
  // The app never keeps the password: the pass key stands in for it.
  QString GetUserPassword() const;

  int GetUserID() const;
  QString GetUserEmailID() const;
  QString UserIDPrefs() const;
  bool HasUserSignedUp() const;
  std::optional<QString> UserLanguage() const;
  std::optional<QString> UserOnBoardingCollectionId() const;
  std::optional<QString> UserCreated() const;
  std::optional<QDateTime> UserCreatedDateTime() const;
  // "1" when the backend sent any text at all, otherwise "0".
  std::optional<QString> UserEmailVerification() const;
  std::optional<QString> UserEmailAccessCode() const;

  // With no current player these describe a demo player, whose values do go out in request bodies.
  int GetCurrentPlayerID() const;
  QString GetCurrentPlayerSubject() const;
  QString GetCurrentPlayerName() const;
  int GetCurrentPlayerGrade() const;
  int GetCurrentPlayerAvatarIndex() const;
  QString GetCurrentPlayerAvatarName() const;
  int GetCurrentPlayerLevel() const;
  QString GetCurrentPlayerLang() const;
  QString GetCurrentPlayerGender() const;
  QDateTime GetCurrentPlayerCreatedDate() const;
  std::optional<int> GetCurrentPlayerQuestionSession() const;

  // Empty until the current subtopic has been fetched.
  QString GetCurrentPlayerSubtopicID() const;
  QString GetCurrentPlayerSubtopicName() const;
  QString GetCurrentPlayerTopicName() const;

  // The list as it was last fetched: creating or changing a player does not touch it.
  int PlayersCount() const;
  std::optional<int> GetPlayerIDOfIndex(int index) const;
  std::optional<int> GetPlayerAvatarOfIndex(int index) const;
  std::optional<QString> GetPlayerAvatarNameOfIndex(int index) const;
  std::optional<QString> GetPlayerNameOfIndex(int index) const;
  std::optional<QString> GetPlayerSubjectOfIndex(int index) const;
  std::optional<int> GetPlayerQuestPerSessionOfIndex(int index) const;
  std::optional<QString> GetPlayerGenderOfIndex(int index) const;
  std::optional<int> GetPlayerLevelOfIndex(int index) const;
  // Without regard to case. The second form leaves the current player out, whatever its flag.
  bool IsPlayerNameExist(const QString& addedName) const;
  bool IsPlayerNameExist(const QString& addedName, bool editPlayer) const;

  // Chooses from the list and remembers the choice. An index outside the list changes nothing.
  void SetCurrentPlayer(int index);
  void UpdatePlayerObject(const Player40& player);
  // Picks the remembered player from the list again; there is no current player when it is not there.
  void UpdateCurrentPlayer();
  std::optional<Player40> UpdatePlayerData(const QString& reply) const;
};

}  // namespace brenzo

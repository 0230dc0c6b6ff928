#include "sdk/manager/queries/AccountQueries.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStorage.h"
#include "sdk/core/Constants.h"
#include "sdk/core/DateExtension.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/manager/facades/PlayerInterface.h"
#include "sdk/manager/queries/Lookup.h"

namespace brenzo {
namespace {

constexpr int kDemoGrade = 10;

const std::vector<Player40>& Players() { return Cache().allPlayers.players; }

QString CapturedOrStored(const QString& captured, const char* storageKey) {
  return captured.isEmpty() ? Secrets().Get(storageKey) : captured;
}

bool IsNameTaken(const QString& name, std::optional<int> exceptId) {
  return std::ranges::any_of(Players(), [&](const Player40& player) {
    return player.Id != exceptId && player.Nickname.toLower() == name.toLower();
  });
}

}  // namespace

QString AccountQueries::GetAuthToken() const {
  return CapturedOrStored(Cache().headerResponse.HeaderAuthVal, Constants::Auth_token);
}

QString AccountQueries::GetRefreshToken() const {
  return CapturedOrStored(Cache().headerResponse.HeaderRefreshVal, Constants::Refresh_token);
}

QString AccountQueries::GetPassKey() const {
  return CapturedOrStored(Cache().headerResponse.HeaderPassVal, Constants::Passkey);
}

QString AccountQueries::GetUserPassword() const { return GetPassKey(); }

int AccountQueries::GetUserID() const { return FieldOf(Cache().user, &User40::Id).value_or(0); }

QString AccountQueries::GetUserEmailID() const {
  const QString email = FieldOf(Cache().user, &User40::Email).value_or("");
  return email.isEmpty() ? Prefs().GetString(Constants::EmailID) : email;
}

QString AccountQueries::UserIDPrefs() const { return Prefs().GetString(Constants::UserID); }

bool AccountQueries::HasUserSignedUp() const { return Cache().user || !UserIDPrefs().isEmpty(); }

std::optional<QString> AccountQueries::UserLanguage() const { return FieldOf(Cache().user, &User40::Language); }

std::optional<QString> AccountQueries::UserOnBoardingCollectionId() const {
  return FieldOf(Cache().user, &User40::OnBoardingCollectionId);
}

std::optional<QString> AccountQueries::UserCreated() const {
  if (!Cache().user) return std::nullopt;
  return DateExtension::ToGeneralText(Cache().user->CreateDate.toLocalTime());
}

std::optional<QDateTime> AccountQueries::UserCreatedDateTime() const {
  return FieldOf(Cache().user, &User40::CreateDate);
}

std::optional<QString> AccountQueries::UserEmailVerification() const {
  if (!Cache().user) return std::nullopt;
  return Cache().user->EmailVerification.isEmpty() ? "0" : "1";
}

std::optional<QString> AccountQueries::UserEmailAccessCode() const {
  return FieldOf(Cache().user, &User40::EmailAccessCode);
}

int AccountQueries::GetCurrentPlayerID() const { return FieldOf(Cache().currentPlayer, &Player40::Id).value_or(0); }

QString AccountQueries::GetCurrentPlayerSubject() const {
  return FieldOf(Cache().currentPlayer, &Player40::Subject).value_or("DemoMaths");
}

QString AccountQueries::GetCurrentPlayerName() const {
  return FieldOf(Cache().currentPlayer, &Player40::Nickname).value_or("PlayerDemo");
}

int AccountQueries::GetCurrentPlayerGrade() const {
  return FieldOf(Cache().currentPlayer, &Player40::Grade).value_or(kDemoGrade);
}

int AccountQueries::GetCurrentPlayerAvatarIndex() const {
  return FieldOf(Cache().currentPlayer, &Player40::AvatarIndex).value_or(0);
}

QString AccountQueries::GetCurrentPlayerAvatarName() const {
  return FieldOf(Cache().currentPlayer, &Player40::AvatarName).value_or("Emma");
}

int AccountQueries::GetCurrentPlayerLevel() const {
  return FieldOf(Cache().currentPlayer, &Player40::Level).value_or(0);
}

QString AccountQueries::GetCurrentPlayerLang() const {
  return FieldOf(Cache().currentPlayer, &Player40::Language).value_or("");
}

QString AccountQueries::GetCurrentPlayerGender() const {
  return FieldOf(Cache().currentPlayer, &Player40::Gender).value_or("");
}

QDateTime AccountQueries::GetCurrentPlayerCreatedDate() const {
  const QDateTime created = FieldOf(Cache().currentPlayer, &Player40::CreatedDate).value_or(QDateTime());
  return created.isValid() ? created : QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

std::optional<int> AccountQueries::GetCurrentPlayerQuestionSession() const {
  return FieldOf(Cache().currentPlayer, &Player40::QuestionPerSession);
}

QString AccountQueries::GetCurrentPlayerSubtopicID() const { return Cache().currentSubtopicId.Subtopic; }

QString AccountQueries::GetCurrentPlayerSubtopicName() const { return Cache().currentSubtopicId.subtopic_name; }

QString AccountQueries::GetCurrentPlayerTopicName() const { return Cache().currentSubtopicId.topic; }

int AccountQueries::PlayersCount() const { return static_cast<int>(Players().size()); }

std::optional<int> AccountQueries::GetPlayerIDOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::Id);
}

std::optional<int> AccountQueries::GetPlayerAvatarOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::AvatarIndex);
}

std::optional<QString> AccountQueries::GetPlayerAvatarNameOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::AvatarName);
}

std::optional<QString> AccountQueries::GetPlayerNameOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::Nickname);
}

std::optional<QString> AccountQueries::GetPlayerSubjectOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::Subject);
}

std::optional<int> AccountQueries::GetPlayerQuestPerSessionOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::QuestionPerSession);
}

std::optional<QString> AccountQueries::GetPlayerGenderOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::Gender);
}

std::optional<int> AccountQueries::GetPlayerLevelOfIndex(int index) const {
  return FieldOf(At(Players(), index), &Player40::Level);
}

bool AccountQueries::IsPlayerNameExist(const QString& addedName) const { return IsNameTaken(addedName, std::nullopt); }

bool AccountQueries::IsPlayerNameExist(const QString& addedName, bool /*editPlayer*/) const {
  return IsNameTaken(addedName, FieldOf(Cache().currentPlayer, &Player40::Id));
}

void AccountQueries::SetCurrentPlayer(int index) {
  const Player40* player = At(Players(), index);
  if (!player) return;
  UpdatePlayerObject(*player);
  Prefs().SetInt(Constants::CurrentPlayerID, player->Id);
}

void AccountQueries::UpdatePlayerObject(const Player40& player) { Cache().SetCurrentPlayer(player); }

void AccountQueries::UpdateCurrentPlayer() {
  const Player40* player = FirstWith(Players(), &Player40::Id, Prefs().GetInt(Constants::CurrentPlayerID));
  Cache().SetCurrentPlayer(player ? std::optional(*player) : std::nullopt);
}

std::optional<Player40> AccountQueries::UpdatePlayerData(const QString& reply) const {
  return PlayerInterface::UpdateCurrentPlayerData(reply);
}

}  // namespace brenzo

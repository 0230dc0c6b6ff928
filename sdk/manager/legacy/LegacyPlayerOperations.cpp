#include "sdk/manager/legacy/LegacyPlayerOperations.h"

#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/Constants.h"
#include "sdk/core/RecordJson.h"
#include "sdk/manager/MonoInterface.h"
#include "sdk/manager/legacy/LegacyReply.h"
#include "sdk/manager/legacy/LocalPlayer.h"
#include "sdk/network/PlayerManager.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {
namespace {

constexpr int kHighestGrade = 5;
constexpr int kMostWaitsForConnection = 10;
constexpr double kSecondsPerWait = 6;

GenderType GenderOf(const PlayerForm& form) {
  if (form.maleToggle) return GenderType::Male;
  return form.femaleToggle ? GenderType::Female : GenderType::Unknown;
}

void RememberAvatar(const QString& playerId, int avatarIndex) {
  if (avatarIndex >= 0) Prefs().SetInt(LegacyKeys::kAvatarPrefix + playerId, avatarIndex);
}

Routine SendUpdate(PlayerForm form, InfoHandler onInfo, ErrorHandler onError, Action onSuccess) {
  const bool hasPlayer = LocalPlayer::ChangePlayer([&form](Player& player) {
    player.Gender = GenderOf(form);
    player.Grade = form.grade;
    player.Nickname = form.nickname;
    player.Subject = form.subject;
    player.avatarIndex = form.avatarIndex;
    player.avatarName = form.avatarName;
  });
  if (!hasPlayer) {
    co_return Notify(onError, "RegisterPlayer (updatePlayer), no player.", JsonValue("There is no player to update."));
  }
  Log::Info("Player's avatar= " + QString::number(form.avatarIndex) + " and " + form.avatarName);

  const Player player = *LocalPlayer::GetPlayer();
  const LegacyReply reply(co_await PlayerManager::UpdatePlayer(player, form.deviceIdentifier, form.token,
                                                               Backend::Instance().BrenzoGameName, form.sdkVersion,
                                                               form.subject, form.deviceLanguage));
  if (!reply.Succeeded() || !reply.Value().is_object()) {
    co_return reply.ReportFailure("RegisterPlayer (updatePlayer), response error.", onInfo, onError);
  }
  RememberAvatar(player.id, form.avatarIndex);
  if (!reply.HasList("subtopics"))
    Notify(onError, "RegisterPlayer (updatePlayer), Subtopics missing.", reply.ErrorTable());
  Notify(onSuccess);
}

Routine SendCreation(QString userId, PlayerForm form, InfoHandler onInfo, ErrorHandler onError, Action onSuccess) {
  const QString grade = QString::number(form.grade);
  const LegacyReply reply(co_await PlayerManager::CreatePlayer(
      userId, form.sdkVersion, form.avatarIndex, form.avatarName, form.nickname, grade, GenderOf(form),
      form.deviceIdentifier, form.token, Backend::Instance().BrenzoGameName, form.subject, form.deviceLanguage));
  const QString playerId = reply.Text("playerId");
  if (!reply.Succeeded() || playerId.isEmpty()) {
    co_return reply.ReportFailureOrOffline("RegisterPlayer, response error.", onInfo, onError);
  }
  PlayerManager::SavePlayer(userId, playerId, form.avatarIndex, form.avatarName, form.nickname, form.grade,
                            GenderOf(form), form.subject);
  if (!reply.HasList("subtopics")) Notify(onError, "RegisterPlayer, Subtopics missing.", reply.ErrorTable());
  Prefs().SetString(LegacyKeys::kPlayerId, playerId);
  RememberAvatar(playerId, form.avatarIndex);
  Notify(onSuccess);
}

}  // namespace

Routine LegacyPlayerOperations::RegisterPlayer(bool updatePlayer, PlayerForm form, InfoHandler onInfo,
                                               ErrorHandler onError, Action registerPlayerSuccess) {
  const QString userId = Prefs().GetString(Constants::UserID);
  if (userId.isEmpty()) {
    co_return Notify(onError, "RegisterPlayer, UserId is emoty.",
                     JsonValue("UserId cannot be empty when trying to register player."));
  }
  if (form.nickname.isEmpty() || form.grade < 0 || form.grade > kHighestGrade) {
    co_return Notify(onInfo, "player nickname or grade not set");
  }
  if (!CheckConnection()) co_return Notify(onInfo, kCheckYourConnection);
  if (updatePlayer) {
    co_await SendUpdate(form, onInfo, onError, registerPlayerSuccess);
  } else {
    co_await SendCreation(userId, form, onInfo, onError, registerPlayerSuccess);
  }
}

Routine LegacyPlayerOperations::UpdatePlayer(PlayerForm form, InfoHandler onInfo, ErrorHandler onError,
                                             Action registerPlayerSuccess) {
  return RegisterPlayer(true, form, onInfo, onError, registerPlayerSuccess);
}

Routine LegacyPlayerOperations::LoginWithPlayer(QString id, InfoHandler onInfo, Action onLoginWithNewPlayer) {
  if (!CheckConnection()) co_return Notify(onInfo, kCheckYourConnection);
  Prefs().SetString(LegacyKeys::kPlayerId, id);
  LogDebug("logged in with player id: " + id);
  Notify(onLoginWithNewPlayer);
  co_await NextFrame();
}

void LegacyPlayerOperations::GetSelectedPlayerData(const Owner* owner, const QString& userId, TextHandler callback,
                                                   TextHandler onError) {
  if (userId.isEmpty()) {
    LogWarning("playerId or userId cannot be null or empty");
    return Notify(onError, "userId cannot be empty");
  }
  if (!CheckConnection()) return Notify(onError, kCheckYourConnection);
  SetupManager::GetPlayerData(userId).Then(owner, [callback](const HttpResponse& response) {
    if (response.Succeeded()) Notify(callback, response.Text());
  });
}

Routine LegacyPlayerOperations::SetPlayerSubtopic(QString subtopicId, QString deviceIdentifier, QString /*token*/,
                                                  SubjectType subject, QString /*sdkVersion*/,
                                                  QString /*deviceLanguage*/, InfoHandler onInfo,
                                                  ErrorHandler onError) {
  LogDebug("SetPlayerSubtopic called subtopicId = " + subtopicId);
  if (subtopicId.isEmpty()) {
    const QString details = "subtopicId: , deviceIdentifier: " + deviceIdentifier +
                            ", subject: " + Subject::GetStringFromSubjectType(subject) +
                            ". The string parameter subtopicId cannot be null or empty when calling SetPlayerSubtopic.";
    co_return Notify(onError, "SetPlayerSubtopic, subtopicId is null or empty.", JsonValue(details.toStdString()));
  }
  LocalPlayer::ChangePlayer([&subtopicId](Player& player) { player.subtopicId = subtopicId; });

  const int run = ++_latestSubtopicRun;
  for (int waits = 0; run == _latestSubtopicRun && waits < kMostWaitsForConnection && !CheckConnection(); ++waits) {
    co_await Seconds(kSecondsPerWait);
  }
  if (!CheckConnection()) Notify(onInfo, kCheckYourConnection);
}

void LegacyPlayerOperations::FetchSubtopicsProgression(const Owner* owner, const QString& grade, const QString& subject,
                                                       const QString& language, TextHandler onError, Action onSuccess) {
  Log::Info("FetchSubtopicsProgression");
  PlayerManager::GetQuestionProgression(grade, subject, language).Then(owner, [=, this](const HttpResponse& response) {
    if (!response.Succeeded()) return;
    const auto fail = [&onError](const QString& reason) {
      Log::Error("Exception in FetchSubtopicsProgression:: " + reason);
      Notify(onError, reason);
    };
    const auto subtopics = DeserializeSubtopicIDsFile(response.Text());
    if (!subtopics) return fail("The reply is not a list of subtopics");
    if (!Files::Write(PersistentDataPath() + "/subtopic_id.json", response.body))
      return fail("The list cannot be saved");
    Prefs().SetString("allSubtopicsData", response.Text());
    Log::Info("Subtoptics JSON:: " + response.Text());
    subtopic_ID = *subtopics;
    _areSubtopicsSaved = true;
    Notify(onSuccess);
  });
}

std::optional<std::vector<Subtopic_ID>> LegacyPlayerOperations::DeserializeSubtopicIDsFile(const QString& text) {
  Log::Info("DeserializeSubtopicIDsFile to store data  ");
  const auto subtopics = ReadRecord<std::vector<Subtopic_ID>>(text, JsonReader::General);
  if (subtopics) _numberOfSubtopics = static_cast<int>(subtopics->size());
  return subtopics;
}

}  // namespace brenzo

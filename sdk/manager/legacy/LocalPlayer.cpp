#include "sdk/manager/legacy/LocalPlayer.h"

#include "sdk/network/PlayerManager.h"
#include "sdk/network/QuestionManager.h"

namespace brenzo {

std::optional<Player> LocalPlayer::GetPlayer() { return PlayerManager::Instance().GetCurrentPlayer(); }

std::optional<Subtopic> LocalPlayer::GetPlayerSubtopic() { return QuestionManager::GetCurrentSubtopic(GetPlayer()); }

bool LocalPlayer::ChangePlayer(const std::function<void(Player&)>& change) {
  std::optional<Player> player = GetPlayer();
  if (!player) return false;
  change(*player);
  PlayerManager::Instance().SaveCurrentPlayer(*player);
  return true;
}

void LocalPlayer::SetPlayerSubject(SubjectType subject) {
  ChangePlayer([&](Player& player) { player.Subject = subject; });
}

void LocalPlayer::SetPlayerGrade(int grade) {
  ChangePlayer([&](Player& player) { player.Grade = grade; });
}

void LocalPlayer::SetPlayerDeviceLanguage(const QString& language) {
  ChangePlayer([&](Player& player) { player.playerDeviceLang = language; });
}

void LocalPlayer::SavePlayerData(int avatarIndex, const QString& avatarName, const QString& nickname, int grade,
                                 GenderType gender, SubjectType subject, int level) {
  const bool changed = ChangePlayer([&](Player& player) {
    player.avatarIndex = avatarIndex;
    player.avatarName = avatarName;
    player.Nickname = nickname;
    player.Grade = grade;
    player.Gender = gender;
    player.Subject = subject;
    player.Level = level;
  });
  if (changed && subject != SubjectType::PreSchool) SavesubjectPlayer = subject;
}

void LocalPlayer::ClearPlayerIDSAttachToPlayer(const Player& /*player*/, const Action& /*callback*/) {
  Log::Info("<color=green>ClearPlayerIDSAttachToPlayer INITIATED</color>");
}

}  // namespace brenzo

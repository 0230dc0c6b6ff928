#pragma once

#include <optional>

#include "sdk/core/records/LocalRecords.h"
#include "sdk/core/records/ProgressionRecords.h"
#include "sdk/manager/Callbacks.h"

namespace brenzo {

// The player facade's view of the local player of the legacy operations. The app never makes one current, and then
// the getters give empty values and the setters do nothing: screens want the central manager's current player.
class LocalPlayer {
 public:
  static std::optional<Player> GetPlayer();
  static QString GetPlayerId() { return PlayerOrBlank().id; }
  static QString GetPlayerName() { return PlayerOrBlank().Nickname; }
  static int GetPlayerAvatarIndex() { return PlayerOrBlank().avatarIndex; }
  static QString GetPlayerAvatarName() { return PlayerOrBlank().avatarName; }
  static int GetPlayerGrade() { return PlayerOrBlank().Grade; }
  static std::vector<Player> GetUsersPlayers() { return {}; }
  static std::optional<Subtopic> GetPlayerSubtopic();
  static int GetCurrentSubtopicQuestionsCount() { return 0; }

  // Applies a change to the local player; false when there is none.
  static bool ChangePlayer(const std::function<void(Player&)>& change);
  static void SetPlayerSubject(SubjectType subject);
  static void SetPlayerGrade(int grade);
  static void SetPlayerDeviceLanguage(const QString& language);
  void SavePlayerData(int avatarIndex, const QString& avatarName, const QString& nickname, int grade, GenderType gender,
                      SubjectType subject, int level);
  static void ClearPlayerIDSAttachToPlayer(const Player& player, const Action& callback);

  bool MoveToNextSubtopic() const { return _moveToNextSubtopic; }
  bool HasToMoveNextSubtopic(bool value) { return _moveToNextSubtopic = value; }
  bool AllSubtopicIDsAreExhausted() const { return _userExhaustedAllSubtopicID; }
  void SetSubtopicIDAreExhausted(bool value) { _userExhaustedAllSubtopicID = value; }

  // The last subject other than preschool that SavePlayerData was given.
  SubjectType SavesubjectPlayer = SubjectType::Math;

 private:
  static Player PlayerOrBlank() { return GetPlayer().value_or(Player()); }

  bool _moveToNextSubtopic = false;
  bool _userExhaustedAllSubtopicID = false;
};

}  // namespace brenzo

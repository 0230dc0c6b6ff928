#pragma once

#include <optional>

#include "sdk/core/records/ProgressionRecords.h"
#include "sdk/manager/legacy/LegacyCallbacks.h"

namespace brenzo {

// What the legacy profile form holds.
struct PlayerForm {
  QString sdkVersion;
  bool maleToggle = false;
  bool femaleToggle = false;
  QString nickname;
  int grade = 0;
  int avatarIndex = 0;
  QString avatarName;
  QString deviceIdentifier;
  QString token;
  SubjectType subject = SubjectType::Math;
  QString deviceLanguage;
};

// The player facade's legacy requests. The routines are for the caller to start.
class LegacyPlayerOperations {
 public:
  static Routine RegisterPlayer(bool updatePlayer, PlayerForm form, InfoHandler onInfo, ErrorHandler onError,
                                Action registerPlayerSuccess);
  static Routine UpdatePlayer(PlayerForm form, InfoHandler onInfo, ErrorHandler onError, Action registerPlayerSuccess);
  static Routine LoginWithPlayer(QString id, InfoHandler onInfo, Action onLoginWithNewPlayer);
  // A request that fails reports nothing.
  static void GetSelectedPlayerData(const Owner* owner, const QString& userId, TextHandler callback,
                                    TextHandler onError);

  // Waits up to a minute for a connection, and gives way to any later call. Nothing is sent to the backend.
  Routine SetPlayerSubtopic(QString subtopicId, QString deviceIdentifier, QString token, SubjectType subject,
                            QString sdkVersion, QString deviceLanguage, InfoHandler onInfo, ErrorHandler onError);

  // Downloads the subtopic list and keeps a copy. A request that fails reports nothing.
  void FetchSubtopicsProgression(const Owner* owner, const QString& grade, const QString& subject,
                                 const QString& language, TextHandler onError, Action onSuccess);
  std::optional<std::vector<Subtopic_ID>> DeserializeSubtopicIDsFile(const QString& text);
  auto DeserializeSubtopicIDsFileArray(const QString& text) { return DeserializeSubtopicIDsFile(text); }
  int NumbersOfSubtopic() const { return _numberOfSubtopics; }
  bool AreSubtopicsSaved() const { return _areSubtopicsSaved; }

  std::vector<Subtopic_ID> subtopic_ID;

 private:
  int _latestSubtopicRun = 0;
  int _numberOfSubtopics = 0;
  bool _areSubtopicsSaved = false;
};

}  // namespace brenzo

#pragma once

#include <vector>

#include "sdk/core/Enumerations.h"
#include "sdk/core/Record.h"

namespace brenzo {

// The account as the legacy operations see it.
struct User : ADbObject {
  QString Email;
  QString Password;
  QString Language;
  RegistrationStatus anonymous{};
};

// A child's profile as the legacy operations see it.
struct Player : ADbObject {
  QString subtopicId;
  int avatarIndex = 0;
  QString avatarName;
  QString UserId;
  QString Nickname;
  int Grade = 0;
  int Level = 0;
  GenderType Gender{};
  SubjectType Subject{};
  int sequenceOfCurrentSubtopic = 0;
  QString currentSubtopicID;
  QString playerDeviceLang;
  std::vector<TutorialId> TutorialIds;
};

}  // namespace brenzo

#pragma once

#include <vector>

#include <QDateTime>

#include "sdk/core/Enumerations.h"
#include "sdk/core/Record.h"

namespace brenzo {

// The parent's account as the backend has it.
struct User40 {
  int Id = 0;
  QString Email;
  QString Language;
  // Empty while the e-mail is unverified.
  QString EmailVerification;
  int TermsConfirmed = 0;
  QString OnBoardingCollectionId;
  QString ChurnCollectionId;
  QString SDKVersion;
  QDateTime CreateDate;
  QString Locale;
  bool IsEmailUnsubscribed = false;
  QString EmailAccessCode;

  BRENZO_FIELDS(Id, Email, Language, EmailVerification, TermsConfirmed, OnBoardingCollectionId, ChurnCollectionId,
                SDKVersion, CreateDate, Locale, IsEmailUnsubscribed, EmailAccessCode)
};

// A child's profile as the backend has it.
struct Player40 {
  int Id = 0;
  QString Nickname;
  int IdUser = 0;
  QString Gender;
  int Grade = 0;
  QString Subject;
  QString AvatarName;
  int AvatarIndex = 0;
  int Level = 0;
  int QuestionPerSession = 0;
  // Unset for a player that came in the player list.
  QDateTime CreatedDate;
  QString Language;

  BRENZO_FIELDS(Id, Nickname, IdUser, Gender, Grade, Subject, AvatarName, AvatarIndex, Level, QuestionPerSession,
                CreatedDate, Language)
};

// The children of an account.
struct AllPlayers {
  std::vector<Player40> players;

  BRENZO_FIELDS(players)
};

// Where a child stands in the current subject.
struct CurrentSubtopicID {
  QString Subtopic;
  QString topic;
  QString subtopic_name;

  BRENZO_FIELDS(Subtopic, topic, subtopic_name)
};

// What the backend says to a request for a new password.
struct ResetPasswordObj {
  QString Message;

  BRENZO_FIELDS(Message)
};

// The headers of the last reply that could carry tokens.
struct HeadersResponse {
  QString HeaderDateVal;
  QString HeaderContentVal;
  QString HeaderContentLenVal;
  QString HeaderConnectionVal;
  QString HeaderAccessVal;
  QString HeaderAuthVal;
  QString HeaderPassVal;
  QString HeaderRefreshVal;
};

}  // namespace brenzo

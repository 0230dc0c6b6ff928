#pragma once

#include <QStringList>

#include "sdk/core/Enumerations.h"

namespace brenzo {

// What the screens ask about the signed-in account. Every answer is read afresh from the central manager; with no
// child cached they describe its demo player.
class AccountFacts {
 public:
  QString UserEmailID() const;
  int UserID() const;
  QString UserPassWord() const;
  QString UserOnBoardingCollectionId() const;
  QString UserEmailAccessCode() const;
  QString UserCreatedDate() const;
  // "1" or "0".
  QString UserEmailVerfication() const;
  QString UserLang() const;
  // The backend's language code for the device's locale.
  QString ConvertedLang() const;

  int PlayerCount() const;
  // 0 until a list of children has been fetched, even when there is a current one.
  int CurrentPlayerID() const;
  QString CurrentPlayerName() const;
  QString CurrentPlayerGender() const;
  QString CurrentPlayerAvatarName() const;
  int CurrentPlayerGrade() const;
  int CurrentPlayerLevel() const;
  int CurrentPlayerAvatarIndex() const;
  QString CurrentPlayerLang() const;
  QString CurrentPlayerLanguaue() const { return CurrentPlayerLang(); }
  QString CurrentSubject() const;
  brenzo::SubjectType SubjectType() const { return Subject::GetSubjectType(CurrentSubject()); }
  bool IsProgrammingSelected() const { return SubjectType() == brenzo::SubjectType::Programming; }
  bool IsPreschoolSelected() const { return SubjectType() == brenzo::SubjectType::PreSchool; }
  bool IsPreschoolGradeSelected() const { return CurrentPlayerGrade() == kPreschoolGrade; }
  static constexpr int kPreschoolGrade = 100;

  int GameQuestionFrequency() const;
  // The preschool subject's sub-subjects.
  QStringList PreSchoolType() const;
  QString GetGameName() const;
  bool IsASAttributionEnable() const;
  bool IsDynamicLinkEnable() const;

  // The central manager's tokens.
  QString GetAuthorizationToken() const;
  QString GetRefreshToken() const;
  // The shared account record, or this app's own values where it has none. Empty off Android.
  QString GetAuthTokenFromAppsGroup() const;
  QString GetRefreshTokenFromAppsGroup() const;
  QString GetEmailFromAppsGroup() const;
  QString GetPasswordFromAppsGroup() const;
  // The tokens to send: the record's, or off Android the central manager's.
  QString AccessToken() const;
  QString RefreshToken() const;
  bool AndroidUserSignedOut() const;
  bool IsAppsGroupFolderValid() const;
  bool CheckForStoragePermission() const;
};

}  // namespace brenzo

#pragma once

#include "app/frame/account/AccountAnalytics.h"
#include "app/frame/account/AccountFacts.h"
#include "app/frame/account/ReturningUser.h"
#include "app/frame/account/TokenRenewal.h"

namespace brenzo {

// The keeper of the signed-in account. It holds no account data itself: that is in the central manager's cache and
// in the shared account record.
class SdkGameManager : public AccountFacts, public AccountAnalytics, private Owner {
 public:
  // Takes a stored account to the home screen.
  void GetUserProfile() { _returningUser.GetUserProfile(); }
  // Each tells the backend when the device's language is not the one that it has on record.
  void CheckUserLanguage();
  void CheckCurrentPlayerLang();

  // Screens use this through SendAuthorised.
  void RefreshTokenExtenstion(TokenRenewal::Callback onSuccess, TokenRenewal::Callback onFailure) {
    _renewal.Renew(std::move(onSuccess), std::move(onFailure));
  }
  // Logs in with the stored e-mail and password.
  SdkCall SendStoredLogIn();
  // A renewal with no pop-up, followed by GetUserProfile.
  void RefreshTheToken();
  // A log-in with the stored credentials, followed by the list of children.
  void UserLogIN();

  // These write the shared account record, where the device allows one.
  void SaveDataOnAndroidAppsGroupFolder() { SaveAndroidAppsGroupData(UserEmailID(), UserPassWord()); }
  void SaveValueInAppGroupsFolder() { SaveDataOnAndroidAppsGroupFolder(); }
  void SaveAndroidAppsGroupData(const QString& emailID, const QString& passKey = {});
  // The last step of a sign-out: marks the record as signed out and forgets the account.
  void RemoveDataFromAppsGroupFolder();
  // Drops the account's cached data, its captured tokens and whatever was under way for it.
  void Forget();

  void ResetQuestionIndex();

  // The stored account comes from a generation of the app that had no tokens.
  bool BuildUpgraded = false;

 private:
  bool CanWriteRecord() const { return IsAppsGroupFolderValid() && CheckForStoragePermission(); }
  void WriteRecord(const QString& email, const QString& password, bool signout);

  ReturningUser _returningUser;
  TokenRenewal _renewal;
};

SdkGameManager& Account();

}  // namespace brenzo

#pragma once

#include "sdk/storage/BrenzoAndroidAppsGroup.h"

namespace brenzo {

// The central manager's forwards to the account that the maker's apps share, and to its storage permission.
class SharedAccount {
 public:
  QString GetEmailFromAppsGroup() const { return Group().UserEmailFromAppsGroup(); }
  QString GetPassFromAppsGroup() const { return Group().UserPasswordFromAppsGroup(); }
  QString GetAuthFromAppsGroup() const { return Group().UserAuthTokenFromAppsGroup(); }
  QString GetRefreshFromAppsGroup() const { return Group().UserRefTokenFromAppsGroup(); }
  bool IsUserSignedOut() const { return Group().IsUserSignedOut(); }

  bool IsAppsGroupValid() const { return Group().IsAppsGroupValid(); }
  bool IsAppsgroupDirectoryExist() const { return Group().IsDirectoryExist(); }
  bool IsAppsgroupFileExist() const { return Group().IsFileExist(); }
  void WriteDataOnAppsGroupFolder(const BrenzoAndroidAppsGroupBody& record) { Group().CreateDirectory(record); }
  void DeleteAppsGroupFolder() { Group().DeleteAppsGroupFolder(); }

  bool IsPermissionGranted() const { return Group().CheckPermissions(); }
  bool IsPermissionDeniedAndDontAskAgain() const { return Group().IsPermissionDeniedAndDontAskAgain(); }
  void ResetDeniedAndDontAskPermission() { Group().ResetDeniedAndDontAskPermission(); }
  void RequestPermissions(const Owner* owner, PermissionHandler granted, PermissionHandler denied,
                          PermissionHandler deniedForGood) {
    Group().RequestPermissions(owner, std::move(granted), std::move(denied), std::move(deniedForGood));
  }

 private:
  static BrenzoAndroidAppsGroup& Group() { return BrenzoAndroidAppsGroup::GetInstance(); }
};

}  // namespace brenzo

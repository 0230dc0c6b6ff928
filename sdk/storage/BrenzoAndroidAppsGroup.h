#pragma once

#include "sdk/storage/AppsGroupRecord.h"
#include "sdk/storage/BrenzoPermissionManager.h"

namespace brenzo {

class Owner;

// The account that the maker's apps share on Android, in one enciphered file on external storage. Every getter reads
// the file afresh, because another app may have written it. Without a pass phrase the file is never touched.
class BrenzoAndroidAppsGroup {
 public:
  static BrenzoAndroidAppsGroup& GetInstance();

  // Whether the record can be kept here: on Android below API level 29, with a pass phrase set.
  bool IsAppsGroupValid() const;
  int GetAndroidSDKLevel() const;
  QString GetAndroidExternalStoragePath() const;
  QStringList GetAndroidInternalFilesDir() const;
  bool IsDirectoryExist() const;
  bool IsFileExist() const;

  // Writes the record, if the shared folder is usable. A failure is logged.
  void CreateDirectory(const BrenzoAndroidAppsGroupBody& record);
  // Writes it whatever the API level; off Android there is no folder to write to.
  void WriteDataOnFolder(const BrenzoAndroidAppsGroupBody& record);
  // Deletes the file; the folder stays.
  void DeleteAppsGroupFolder();

  QString GetDecryptedDeserializeJson() const;
  void DeserializeAppsGroup();
  // The JSON text that was last read or written.
  const QString& DeserializeJson() const { return _deserializeJson; }
  std::optional<AppsGroupDO> AndroidAppsGroup();

  // The record's members; with no record in force, this app's own values. Empty off Android.
  QString UserEmailFromAppsGroup();
  QString UserPasswordFromAppsGroup();
  QString UserAuthTokenFromAppsGroup();
  QString UserRefTokenFromAppsGroup();
  QString SavedGameNameOnAppsGroupFolder();
  // True off Android.
  bool IsUserSignedOut();

  // This app's own values. Empty off Android.
  QString UserEmailFromPrefs() const;
  QString UserPasswordFromPrefs() const;
  QString UserAuthTokenFromPrefs() const;
  QString UserRefTokenFromPrefs() const;
  bool CheckForEmailID() const { return !UserEmailFromPrefs().isEmpty(); }
  bool CheckForPassword() const { return !UserPasswordFromPrefs().isEmpty(); }
  bool CheckForAuthToken() const { return !UserAuthTokenFromPrefs().isEmpty(); }
  bool CheckForRefreshToken() const { return !UserRefTokenFromPrefs().isEmpty(); }

  // The storage permission. Both queries are true off Android.
  bool CheckPermissions() const;
  bool IsPermissionDeniedAndDontAskAgain() const;
  void ResetDeniedAndDontAskPermission();
  // One of the handlers is called later, unless the owner has ended.
  void RequestPermissions(const Owner* owner, PermissionHandler granted, PermissionHandler denied,
                          PermissionHandler deniedForGood);

 private:
  // Empty when there is no external storage.
  QString RecordPath() const;
  bool CanReachRecord() const;
  std::optional<AppsGroupDO> RecordInForce();

  QString _deserializeJson;
  bool _lastWriteFailed = false;
};

}  // namespace brenzo

#include "sdk/storage/BrenzoAndroidAppsGroup.h"

#include <QDir>

#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStorage.h"
#include "sdk/core/Constants.h"
#include "sdk/storage/BrenzoFileSystem.h"
#include "sdk/storage/BrenzoStringCipher.h"

namespace brenzo {
namespace {

// From this level on, apps cannot write to a common folder.
constexpr int kScopedStorageLevel = 29;
constexpr char kRecordFile[] = "/brenzo/appsgroup.h";
constexpr char kStoragePermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr char kDeniedForGoodKey[] = "PermissionDeniedAndDontAskAgain";

bool IsAndroid() { return ThisDevice().Facts().platform == Platform::Android; }
QString OnAndroid(const QString& value) { return IsAndroid() ? value : QString(); }
QString PassPhrase() { return Setting("AppsGroupPassPhrase").toString(); }

}  // namespace

BrenzoAndroidAppsGroup& BrenzoAndroidAppsGroup::GetInstance() { return PerRun<BrenzoAndroidAppsGroup>(); }

bool BrenzoAndroidAppsGroup::IsAppsGroupValid() const {
  return CanReachRecord() && GetAndroidSDKLevel() < kScopedStorageLevel;
}

int BrenzoAndroidAppsGroup::GetAndroidSDKLevel() const { return ThisDevice().Facts().apiLevel; }

QString BrenzoAndroidAppsGroup::GetAndroidExternalStoragePath() const {
  return OnAndroid(ThisDevice().Facts().externalStorageDir);
}

QStringList BrenzoAndroidAppsGroup::GetAndroidInternalFilesDir() const {
  QStringList folders{"/mnt/sdcard", "/sdcard", "/storage/sdcard0", "/storage/sdcard1"};
  folders.removeIf([](const QString& folder) { return !IsAndroid() || !QDir(folder).exists(); });
  return folders;
}

bool BrenzoAndroidAppsGroup::IsDirectoryExist() const {
  return !RecordPath().isEmpty() && BrenzoFileSystem::IsDirectoryExist(RecordPath());
}

bool BrenzoAndroidAppsGroup::IsFileExist() const { return BrenzoFileSystem::IsFileExist(RecordPath()); }

QString BrenzoAndroidAppsGroup::RecordPath() const {
  const QString storage = GetAndroidExternalStoragePath();
  return storage.isEmpty() ? QString() : storage + kRecordFile;
}

bool BrenzoAndroidAppsGroup::CanReachRecord() const { return !RecordPath().isEmpty() && !PassPhrase().isEmpty(); }

void BrenzoAndroidAppsGroup::CreateDirectory(const BrenzoAndroidAppsGroupBody& record) {
  if (IsAppsGroupValid()) WriteDataOnFolder(record);
}

void BrenzoAndroidAppsGroup::WriteDataOnFolder(const BrenzoAndroidAppsGroupBody& record) {
  if (!CanReachRecord()) return;
  _deserializeJson = record.ToJson(GetDecryptedDeserializeJson());
  const QString cipherText = BrenzoStringCipher::Encrypt(_deserializeJson, PassPhrase());
  _lastWriteFailed = !Files::Write(RecordPath(), cipherText.toLatin1());
}

void BrenzoAndroidAppsGroup::DeleteAppsGroupFolder() {
  if (!CanReachRecord() || !IsFileExist()) return;
  if (QFile file(RecordPath()); !file.remove()) Log::Error("DeleteAppsGroupFolder:: " + file.errorString());
}

QString BrenzoAndroidAppsGroup::GetDecryptedDeserializeJson() const {
  const auto content = CanReachRecord() ? Files::Read(RecordPath()) : std::nullopt;
  return content ? BrenzoStringCipher::Decrypt(QString::fromUtf8(*content), PassPhrase()) : QString();
}

void BrenzoAndroidAppsGroup::DeserializeAppsGroup() { _deserializeJson = GetDecryptedDeserializeJson(); }

std::optional<AppsGroupDO> BrenzoAndroidAppsGroup::AndroidAppsGroup() {
  DeserializeAppsGroup();
  return AppsGroupDO::FromJson(_deserializeJson);
}

std::optional<AppsGroupDO> BrenzoAndroidAppsGroup::RecordInForce() {
  // A record that this app cannot keep up to date would hand out its expired tokens for ever.
  const bool canWrite = IsAppsGroupValid() && CheckPermissions() && !_lastWriteFailed;
  if (!canWrite && CheckForAuthToken()) return std::nullopt;
  return AndroidAppsGroup();
}

QString BrenzoAndroidAppsGroup::UserEmailFromAppsGroup() {
  const auto record = RecordInForce();
  return record ? record->email : UserEmailFromPrefs();
}

QString BrenzoAndroidAppsGroup::UserPasswordFromAppsGroup() {
  const auto record = RecordInForce();
  return record ? record->password : UserPasswordFromPrefs();
}

QString BrenzoAndroidAppsGroup::UserAuthTokenFromAppsGroup() {
  const auto record = RecordInForce();
  return record ? record->authToken : UserAuthTokenFromPrefs();
}

QString BrenzoAndroidAppsGroup::UserRefTokenFromAppsGroup() {
  const auto record = RecordInForce();
  return record ? record->refreshToken : UserRefTokenFromPrefs();
}

QString BrenzoAndroidAppsGroup::SavedGameNameOnAppsGroupFolder() {
  return AndroidAppsGroup().value_or(AppsGroupDO()).gameName;
}

bool BrenzoAndroidAppsGroup::IsUserSignedOut() {
  return !IsAndroid() || RecordInForce().value_or(AppsGroupDO()).signout;
}

QString BrenzoAndroidAppsGroup::UserEmailFromPrefs() const { return OnAndroid(Prefs().GetString(Constants::EmailID)); }
QString BrenzoAndroidAppsGroup::UserPasswordFromPrefs() const { return OnAndroid(Secrets().Get(Constants::Passkey)); }
QString BrenzoAndroidAppsGroup::UserAuthTokenFromPrefs() const {
  return OnAndroid(Secrets().Get(Constants::Auth_token));
}
QString BrenzoAndroidAppsGroup::UserRefTokenFromPrefs() const {
  return OnAndroid(Secrets().Get(Constants::Refresh_token));
}

bool BrenzoAndroidAppsGroup::CheckPermissions() const {
  return !IsAndroid() || BrenzoPermissionManager::IsPermissionGranted(kStoragePermission);
}

bool BrenzoAndroidAppsGroup::IsPermissionDeniedAndDontAskAgain() const {
  return !IsAndroid() || Prefs().GetInt(kDeniedForGoodKey) == 1;
}

void BrenzoAndroidAppsGroup::ResetDeniedAndDontAskPermission() { Prefs().SetInt(kDeniedForGoodKey, 0); }

void BrenzoAndroidAppsGroup::RequestPermissions(const Owner* owner, PermissionHandler granted, PermissionHandler denied,
                                                PermissionHandler deniedForGood) {
  const auto telling = [owner](PermissionHandler handler, QString text) {
    return [handler = owner->Guard(std::move(handler)), text](const QString&) {
      Log::Info(text);
      handler(text);
    };
  };
  const auto onDeniedForGood = [tell = telling(std::move(deniedForGood), "DeniedPermissionAndDontAskAgain permisiion")](
                                   const QString& permission) {
    Prefs().SetInt(kDeniedForGoodKey, 1);
    tell(permission);
  };
  const BrenzoPermissionCallback callback(telling(std::move(granted), "Granted permisiion"),
                                          telling(std::move(denied), "Denied permisiion"), onDeniedForGood);
  BrenzoPermissionManager::RequestPermission(QString(kStoragePermission), callback);
}

}  // namespace brenzo

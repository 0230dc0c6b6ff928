#pragma once

#include <functional>

#include <QStringList>

namespace brenzo {

using PermissionHandler = std::function<void(const QString&)>;

// Receives the answers to one permission request. Any of its handlers may be absent.
class BrenzoPermissionCallback {
 public:
  BrenzoPermissionCallback(PermissionHandler granted, PermissionHandler denied, PermissionHandler dontAskAgain);

  void OnPermissionGranted(const QString& permission) const;
  void OnPermissionDenied(const QString& permission) const;
  // Counts as a plain denial when there is no handler for it.
  void OnPermissionDeniedAndDontAskAgain(const QString& permission) const;

 private:
  PermissionHandler _granted;
  PermissionHandler _denied;
  PermissionHandler _dontAskAgain;
};

// The bridge to the device's runtime permissions. A device call that fails counts as a denial.
namespace BrenzoPermissionManager {

bool IsPermissionGranted(const QString& permission);
// The answers arrive later, on the main loop.
void RequestPermission(const QString& permission, const BrenzoPermissionCallback& callback);
void RequestPermission(const QStringList& permissions, const BrenzoPermissionCallback& callback);

}  // namespace BrenzoPermissionManager
}  // namespace brenzo

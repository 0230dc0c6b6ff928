#include "sdk/storage/BrenzoPermissionManager.h"

#include "engine/core/PerRun.h"
#include "engine/device/Device.h"

namespace brenzo {
namespace {

struct OpenRequests : Owner {};

void Answer(const BrenzoPermissionCallback& callback, const QString& permission, PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::Granted:
      return callback.OnPermissionGranted(permission);
    case PermissionAnswer::Denied:
      return callback.OnPermissionDenied(permission);
    case PermissionAnswer::DeniedAndDontAskAgain:
      return callback.OnPermissionDeniedAndDontAskAgain(permission);
  }
}

}  // namespace

BrenzoPermissionCallback::BrenzoPermissionCallback(PermissionHandler granted, PermissionHandler denied,
                                                   PermissionHandler dontAskAgain)
    : _granted(std::move(granted)), _denied(std::move(denied)), _dontAskAgain(std::move(dontAskAgain)) {}

void BrenzoPermissionCallback::OnPermissionGranted(const QString& permission) const {
  Log::Info("Permission " + permission + " GRANTED");
  if (_granted) _granted(permission);
}

void BrenzoPermissionCallback::OnPermissionDenied(const QString& permission) const {
  Log::Info("Permission " + permission + " DENIED!");
  if (_denied) _denied(permission);
}

void BrenzoPermissionCallback::OnPermissionDeniedAndDontAskAgain(const QString& permission) const {
  Log::Info("Permission " + permission + " DENIED and 'Dont ask again' was selected!");
  if (const auto& handler = _dontAskAgain ? _dontAskAgain : _denied) handler(permission);
}

bool BrenzoPermissionManager::IsPermissionGranted(const QString& permission) {
  try {
    return ThisDevice().IsPermissionGranted(permission);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return false;
  }
}

void BrenzoPermissionManager::RequestPermission(const QString& permission, const BrenzoPermissionCallback& callback) {
  Owner& requests = PerRun<OpenRequests>();
  const auto answer = [=](PermissionAnswer given) { Answer(callback, permission, given); };
  try {
    ThisDevice().RequestPermission(permission).Then(&requests, answer);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    requests.After(0, [=] { answer(PermissionAnswer::Denied); });
  }
}

void BrenzoPermissionManager::RequestPermission(const QStringList& permissions,
                                                const BrenzoPermissionCallback& callback) {
  for (const QString& permission : permissions) RequestPermission(permission, callback);
}

}  // namespace brenzo

#pragma once

#include <QJsonObject>

#include "engine/device/Device.h"

namespace brenzo {

// The desktop, presenting itself as the platform that the settings "DevicePlatform", "DeviceApiLevel" and
// "DeviceLocale" name. What a phone would hand to an outside service is written to files in the data folder:
// analytics.jsonl, and device.jsonl for opened addresses, reviews and vibrations.
class DesktopDevice : public Device, private Owner {
 public:
  DesktopDevice(QString dataDir, const QJsonObject& settings, const QString& launchLink);

  const DeviceFacts& Facts() const override { return _facts; }
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
  bool IsReachable() const override;
  bool IsPermissionGranted(const QString& permission) const override;
  Future<PermissionAnswer> RequestPermission(const QString& permission) override;
  void OpenUrl(const QString& url) override;
  void SetClipboardText(const QString& text) override;
  void Vibrate() override;
  Future<bool> RequestReviewInfo() override { return Soon(true); }
  Future<bool> LaunchReview() override;
  void LogAnalyticsEvent(const QString& name, const AnalyticsParameters& parameters) override;
  void SetAnalyticsProperty(const QString& name, const QString& value) override;

 private:
  QString GrantFile(const QString& permission) const;
  void Append(const QString& fileName, QJsonObject line) const;

  QString _dataDir;
  DeviceFacts _facts;
  bool _serverIsLocal;
  QObject _connections;
};

}  // namespace brenzo

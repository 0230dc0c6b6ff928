/*
 * Answers the Device interface from plain public fields: a test assigns the answers beforehand and
 * reads the counters and lists afterwards. Reachability is private instead, because a change has
 * to go through SetReachable to be announced. The class never clears its records, so they add up
 * over the object's life.
 */
#pragma once

#include <map>
#include <optional>

#include <QStringList>

#include "engine/device/Device.h"

namespace brenzo {

struct RecordedEvent {
  QString name;
  AnalyticsParameters parameters;

  // Nothing when the key is absent, which differs from a key with an empty value.
  std::optional<QString> Parameter(const QString& key) const;
};

// A device whose every answer a test sets, and which records all that is asked of it.
class FakeDevice : public Device {
 public:
  DeviceFacts facts{.operatingSystem = "Test OS 1.0", .model = "Test Model", .uniqueId = "test-device"};
  // The real calendar unless set.
  std::optional<QDateTime> now;
  bool permissionGranted = false;
  // Takes effect on permissionGranted only once a request is made.
  PermissionAnswer permissionAnswer = PermissionAnswer::Granted;
  // Shared by RequestReviewInfo and LaunchReview, of which only the launch is counted.
  bool reviewWorks = true;

  int permissionRequests = 0;
  int reviewsLaunched = 0;
  int vibrations = 0;
  QStringList openedUrls;
  QString clipboard;
  std::vector<RecordedEvent> events;
  std::map<QString, QString> properties;

  void SetReachable(bool reachable);
  QStringList EventNames() const;
  std::optional<RecordedEvent> LastEvent(const QString& name) const;

  const DeviceFacts& Facts() const override { return facts; }
  // Once set, the time stands still until the test changes it.
  QDateTime Now() const override { return now.value_or(QDateTime::currentDateTime()); }
  bool IsReachable() const override { return _reachable; }
  // One flag answers for every permission, whatever its name.
  bool IsPermissionGranted(const QString&) const override { return permissionGranted; }
  Future<PermissionAnswer> RequestPermission(const QString& permission) override;
  void OpenUrl(const QString& url) override { openedUrls.append(url); }
  void SetClipboardText(const QString& text) override { clipboard = text; }
  void Vibrate() override { ++vibrations; }
  Future<bool> RequestReviewInfo() override { return Soon(reviewWorks); }
  Future<bool> LaunchReview() override;
  void LogAnalyticsEvent(const QString& name, const AnalyticsParameters& parameters) override;
  // Keeps only the last value for a name, whereas events keeps repeats.
  void SetAnalyticsProperty(const QString& name, const QString& value) override { properties[name] = value; }

 private:
  bool _reachable = true;
};

}  // namespace brenzo

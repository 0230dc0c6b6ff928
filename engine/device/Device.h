#pragma once

#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>

#include "engine/core/Event.h"
#include "engine/core/Future.h"

namespace brenzo {

enum class Platform { Android, IOS };
enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// What a device says of itself. None of it changes during a run.
struct DeviceFacts {
  Platform platform = Platform::Android;
  int apiLevel = 29;
  // Language and country, such as "en-US".
  QString locale = "en-US";
  QString operatingSystem;
  QString model;
  // May be empty.
  QString uniqueId;
  // The storage that Android apps share.
  QString externalStorageDir;
  // From the platform's ad-attribution service; empty where there is none.
  QString attributionToken;
  // The dynamic link with which the app was opened, if any.
  QString launchLink;
};

using AnalyticsParameters = std::vector<std::pair<QString, QString>>;

// Everything that the app needs of the phone, tablet or desktop that it runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  // The calendar's local date and time. Durations come from the loop's clock.
  virtual QDateTime Now() const = 0;

  virtual bool IsReachable() const = 0;
  Event<bool> ReachabilityChanged;

  virtual bool IsPermissionGranted(const QString& permission) const = 0;
  // The answer arrives later, on the main loop.
  virtual Future<PermissionAnswer> RequestPermission(const QString& permission) = 0;

  virtual void OpenUrl(const QString& url) = 0;
  virtual void SetClipboardText(const QString& text) = 0;
  virtual void Vibrate() = 0;

  // The two steps of the store's in-app review. Each tells later whether it worked.
  virtual Future<bool> RequestReviewInfo() = 0;
  virtual Future<bool> LaunchReview() = 0;

  virtual void LogAnalyticsEvent(const QString& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetAnalyticsProperty(const QString& name, const QString& value) = 0;

 protected:
  // A future that gets this value a moment later, as a platform's service would answer.
  template <class T>
  static Future<T> Soon(T value) {
    const Future<T> future;
    PostToMainLoop([future, value] { future.Resolve(value); });
    return future;
  }

 private:
  static void PostToMainLoop(std::function<void()> call);
};

// The device of the running app.
Device& ThisDevice();

}  // namespace brenzo

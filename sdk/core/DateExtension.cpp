/*
 * Converts between date-times, Unix seconds and text. The Unix conversions work in UTC, and
 * ToGeneralText follows the device's locale.
 */
#include "sdk/core/DateExtension.h"

#include <cmath>

#include <QLocale>

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace brenzo::DateExtension {
namespace {
constexpr double kMillisecondsPerSecond = 1000;
}

double ToUnixTimestamp(const QDateTime& time) {
  // Relabels the date and clock time as UTC without shifting them. The division is by a double, so
  // milliseconds survive as a fraction: 1500 gives 1.5.
  return QDateTime(time.date(), time.time(), Qt::UTC).toMSecsSinceEpoch() / kMillisecondsPerSecond;
}

QDateTime ConvertUnixtimeToDatetime(double seconds) {
  return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * kMillisecondsPerSecond), Qt::UTC);
}

std::optional<QDateTime> ConvertStringTodateTime(const QString& text) {
  const QDateTime time = QDateTime::fromString(QString(text).replace('-', '/'), "MM/dd/yyyy HH:mm:ss");
  if (time.isValid()) return time;
  Log::Warning("Not a date and time: " + text);
  return std::nullopt;
}

QString ToGeneralText(const QDateTime& time) {
  const QLocale locale(ThisDevice().Facts().locale);
  // A locale's short forms cut the year and leave the seconds out.
  QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
  // Without the check, a four-digit "yyyy" would be doubled to eight letters.
  if (!dateFormat.contains("yyyy")) dateFormat.replace("yy", "yyyy");
  const QString timeFormat = locale.timeFormat(QLocale::ShortFormat).replace("mm", "mm:ss");
  return locale.toString(time, dateFormat + ' ' + timeFormat);
}

QString TimeZoneText(const QDateTime& time) {
  constexpr double kSecondsPerHour = 3600;
  // An offset of 19800 seconds is 5.5 hours and gives "6"; 4.5 hours gives "4".
  return QString::number(std::lrint(time.offsetFromUtc() / kSecondsPerHour));
}

}  // namespace brenzo::DateExtension

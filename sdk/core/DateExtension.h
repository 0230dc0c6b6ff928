#pragma once

#include <optional>

#include <QDateTime>

// Dates as Unix time and as text.
namespace brenzo::DateExtension {

// Reads the clock time as it stands, whatever its time zone: pass a UTC time.
double ToUnixTimestamp(const QDateTime& time);
QDateTime ConvertUnixtimeToDatetime(double seconds);
// Takes "MM/dd/yyyy HH:mm:ss", also with dashes. Any other text is logged and gives nothing.
std::optional<QDateTime> ConvertStringTodateTime(const QString& text);
// The short date and the time with seconds, as the device's locale writes them.
QString ToGeneralText(const QDateTime& time);
// The offset from UTC in whole hours, with a half going to the even number.
QString TimeZoneText(const QDateTime& time);

}  // namespace brenzo::DateExtension

/*
 * Formats log lines and hands them to the engine's log. Only plain text is held against the
 * current level, which is kept per run; exceptions and BrenzoErrors are written whatever the level
 * is. The DictToString functions just build text for callers to log.
 */
#include "sdk/core/BrenzoLog.h"

#include <array>
#include <atomic>

#include <QStringList>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/core/DateExtension.h"

namespace brenzo::BrenzoLog {
namespace {

// Indexed by BrenzoLogType, so the order must follow the enumeration.
constexpr std::array kLevelNames{"Error", "Warning", "Debug", "Verbose"};

struct Threshold {
  // Atomic, so that one thread can log while another sets the level.
  std::atomic<BrenzoLogType> level = BrenzoLogType::Error;
};

QString Now() { return DateExtension::ToGeneralText(ThisDevice().Now()); }

}  // namespace

BrenzoLogType CurrentLogLevel() { return PerRun<Threshold>().level; }

void SetLogLevel(const QString& name) {
  // An empty name matches nothing in the loop below, so Debug stands.
  if (name.isEmpty()) PerRun<Threshold>().level = BrenzoLogType::Debug;
  for (std::size_t level = 0; level < kLevelNames.size(); ++level) {
    if (name.compare(kLevelNames[level], Qt::CaseInsensitive) == 0) PerRun<Threshold>().level = BrenzoLogType(level);
  }
}

void write(const QString& text, BrenzoLogType level) {
  // Lower values are more severe: at Warning (1), Error (0) passes and Debug (2) is dropped.
  if (CurrentLogLevel() < level) return;
  // One arg call fills all three places, so a "%1" inside the text is left alone.
  const QString line = QString("Brenzo SDK | %1 | %2 | %3 \n").arg(kLevelNames[std::size_t(level)], Now(), text);
  if (level == BrenzoLogType::Error) {
    Log::Error(line);
  } else if (level == BrenzoLogType::Warning) {
    Log::Warning(line);
  } else {
    Log::Info(line);
  }
}

void write(const std::exception& exception) { Log::Error(exception.what()); }

void write(const BrenzoError& error) {
  Log::Error(QString("BrenzoError| %1 | %2 | %3 | %4")
                 .arg(Now(), error.ErrorMessage, error.ErrorDetails, error.ErrorStackTrace));
}

QString DictToString(const JsonValue& table) {
  QStringList entries;
  // Nested tables and lists appear as their JSON text.
  for (const auto& [key, value] : table.items()) entries.append(QString::fromStdString(key) + '=' + Json::Text(value));
  return '{' + entries.join(',') + '}';
}

QString DictToString(const std::vector<std::pair<QString, QString>>& texts) {
  QStringList entries;
  // Each entry lacks its opening quote, which the separator or the opening brace's text supplies
  // below.
  for (const auto& [key, value] : texts) entries.append(key + "\" = \"" + value + '"');
  return "{ \"" + entries.join(", \"") + " }";
}

}  // namespace brenzo::BrenzoLog
